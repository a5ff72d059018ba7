// The game itself in the window: `lapyard --screenshot` shows the Main state.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/TempDir.h"
#include "window/PngImage.h"

namespace engine::test {
namespace {

TEST(ProgramScreenshot, TheGameReachesMainAndSavesAPicture) {
  lapyard::test::TempDir profile;
  const auto shot = profile / "shot.png";
  const std::string cmd = std::string(LAPYARD_BINARY) + " --profile " + profile.Path().string() + " --screenshot " +
                          shot.string() + " >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  PngImage image;
  ASSERT_TRUE(image.Load(shot));
  EXPECT_EQ(image.width, 720);
  EXPECT_EQ(image.height, 1280);
  const Rgb corner = image.At(0, 0);
  int marked = 0;
  for (int x = 0; x < image.width; ++x) marked += !Near(image.At(x, image.height / 2), corner, 2);
  EXPECT_GT(marked, 0) << "a flat picture: nothing drawn across the middle";
}

}  // namespace
}  // namespace engine::test
