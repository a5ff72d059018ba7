// Without a display the window backend refuses with one clear line; the program exits 2.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/Log.h"
#include "support/TempDir.h"

namespace engine::test {
namespace {

// Runs in a fresh process of its own, so the missing display touches no other test.
void OpenWithoutDisplay() {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // Only the desktop drivers: a console graphics device must not turn this into a screen.
  setenv("SDL_VIDEODRIVER", "x11", 1);
  LogCapture log;
  SdlBackend backend;
  const bool opened = backend.Open(BackendConfig{});
  const bool oneLine = log.Lines().size() == 1 && log.Lines()[0].text == SdlBackend::kNoDisplayText;
  std::_Exit(opened ? 3 : oneLine ? 0 : 4);
}

TEST(NoDisplay, OpenReturnsFalseWithExactlyTheOneLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(OpenWithoutDisplay(), ::testing::ExitedWithCode(0), "no display found; run with --headless");
}

TEST(NoDisplay, TheProgramSaysSoAndExitsWithCode2) {
  lapyard::test::TempDir profile;
  const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + std::string(LAPYARD_BINARY) +
                          " --profile " + profile.Path().string() + " 2>&1";
  std::FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string output;
  std::array<char, 256> buffer;
  while (std::fgets(buffer.data(), buffer.size(), p)) output += buffer.data();
  const int status = pclose(p);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2) << output;
  EXPECT_NE(output.find("no display found; run with --headless"), std::string::npos) << output;
}

}  // namespace
}  // namespace engine::test
