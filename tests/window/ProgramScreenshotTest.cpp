// The game itself in the window: `lapyard --screenshot` shows the Main state.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/RunProgram.h"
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

// A desktop player who asks for a device gets its shape, the device class it names, and a
// picture as sharp as that device's screen would have it.
TEST(ProgramScreenshot, ADeviceOpensTheWindowInItsShape) {
  struct Case {
    const char* device;
    int width, height;
    const char* logged;
    const char* resolution;  // measured against the game area, not the desktop
  };
  for (const Case& c : {Case{"phone", 720, 1280, "device class: Phone", nullptr},
                        Case{"phonex", 590, 1280, "device class: PhoneX", nullptr},
                        Case{"ipad", 960, 1280, "device class: Ipad", "render resolution set to 800x1066"}}) {
    SCOPED_TRACE(c.device);
    lapyard::test::TempDir profile;
    const auto shot = profile / "shot.png";
    const auto run = lapyard::testing::RunProgram("--device " + std::string(c.device) + " --profile " + profile.Path().string() +
                                                  " --screenshot " + shot.string() + " --frames 5");
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find(c.logged), std::string::npos) << run.out;
    if (c.resolution) {
      EXPECT_NE(run.out.find(c.resolution), std::string::npos) << run.out;
    } else {
      EXPECT_EQ(run.out.find("render resolution set to"), std::string::npos) << run.out;
    }
    PngImage image;
    ASSERT_TRUE(image.Load(shot));
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
  }
}

// The benchmark's run on a fresh profile and its "per frame median" line: the 3D
// picture's draw calls and triangles and the UI's draw calls.
struct BenchCounts {
  lapyard::testing::ProgramRun run;
  unsigned long long draws = 0, triangles = 0, ui = 0;
  bool read = false;
};

BenchCounts RunBench(const std::string& options) {
  lapyard::test::TempDir profile;
  BenchCounts c{lapyard::testing::RunProgram("--profile " + profile.Path().string() + " " + options,
                                             lapyard::testing::Stderr::Dropped)};
  const size_t at = c.run.out.find("per frame median: ");
  c.read = at != std::string::npos &&
           std::sscanf(c.run.out.c_str() + at, "per frame median: 3D draw calls %llu, triangles %llu; UI draw calls %llu",
                       &c.draws, &c.triangles, &c.ui) == 3;
  return c;
}

TEST(ProgramBenchFrames, PrintsFrameTimesAndWhatAFrameDrew) {
  const BenchCounts c = RunBench("--bench-frames 20");
  const auto& run = c.run;
  ASSERT_EQ(run.code, 0) << run.out;
  EXPECT_NE(run.out.find("frames 20: frame time median "), std::string::npos) << run.out;
  ASSERT_TRUE(c.read) << run.out;
  const unsigned long long draws = c.draws, triangles = c.triangles;
  // The station in view: many things, each of many triangles. What the UI shows in these
  // first frames of play depends on how far the loading's fade has gone.
  EXPECT_GT(draws, 10u);
  EXPECT_GT(triangles, draws * 10);
  unsigned long long passes = 0, copies = 0, glows = 0, layers = 0;
  double cover = -1.0;
  const size_t full = run.out.find("full-screen passes per frame median: ");
  ASSERT_NE(full, std::string::npos) << run.out;
  ASSERT_EQ(std::sscanf(run.out.c_str() + full,
                        "full-screen passes per frame median: %llu (3D copy %llu, glow %llu at a sixteenth, UI layers %llu); "
                        "UI sprites cover %lf game areas",
                        &passes, &copies, &glows, &layers, &cover), 5) << run.out;
  EXPECT_EQ(passes, copies + glows + layers);
  // A phone-sized window draws world 0 straight into the window, without glow.
  EXPECT_EQ(copies, 0u);
  EXPECT_EQ(glows, 0u);
  EXPECT_GT(cover, 0.0) << "the panels are drawn";
}

TEST(ProgramBenchFrames, LeavesOutThePartsItIsToldTo) {
  const BenchCounts c = RunBench("--bench-frames 10 --bench-skip scene,ui");
  ASSERT_EQ(c.run.code, 0) << c.run.out;
  ASSERT_TRUE(c.read) << c.run.out;
  EXPECT_EQ(c.draws, 0u);
  EXPECT_EQ(c.triangles, 0u);
  EXPECT_EQ(c.ui, 0u);
}

}  // namespace
}  // namespace engine::test
