// The game's screens as the window draws them: the loading screen (its bar part filled in
// the bar's colour, the title's white letters, the tip line) and the main window over the
// station a few seconds into a new game (the tutorial's hand where the template puts it,
// the station dimmed behind it).

#include <gtest/gtest.h>

#include <string>

#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "window/PngImage.h"

namespace engine::test {
namespace {

// The 720 × 1280 window's game area is the whole window: 0.96 pixels per canvas unit, a
// canvas 1333.33 units tall with y up.
constexpr float kScale = 720.0f / 750.0f;
constexpr float kCanvasHeight = 1280.0f / kScale;
int Px(float canvasX) { return static_cast<int>(canvasX * kScale); }
int Py(float canvasY) { return static_cast<int>((kCanvasHeight - canvasY) * kScale); }

int Count(const PngImage& img, float x0, float y0, float x1, float y1, bool (*test)(const Rgb&)) {
  int n = 0;
  for (int y = Py(y1); y < Py(y0); ++y) {
    for (int x = Px(x0); x < Px(x1); ++x) n += test(img.At(x, y));
  }
  return n;
}

bool BarFill(const Rgb& c) { return c[0] > 200 && c[1] > 120 && c[1] < 235 && c[2] < 120; }
bool BarEmpty(const Rgb& c) { return c[0] < 60 && c[1] < 70 && c[2] < 60; }
bool White(const Rgb& c) { return c[0] > 235 && c[1] > 235 && c[2] > 235; }
bool Light(const Rgb& c) { return c[0] > 170 && c[1] > 170 && c[2] > 170; }
bool Skin(const Rgb& c) { return c[0] > 225 && c[1] > 180 && c[2] > 130 && c[0] > c[2] + 20; }

PngImage Shot(const std::string& args) {
  lapyard::test::TempDir profile;
  const auto shot = profile / "shot.png";
  const auto run = lapyard::testing::RunProgram("--profile " + profile.Path().string() + " --screenshot " +
                                                shot.string() + " " + args, lapyard::testing::Stderr::Dropped);
  EXPECT_EQ(run.code, 0) << run.out;
  PngImage image;
  EXPECT_TRUE(image.Load(shot));
  EXPECT_EQ(image.width, 720);
  EXPECT_EQ(image.height, 1280);
  return image;
}

TEST(UiScreensShot, TheLoadingScreenShowsItsTitleBarAndTip) {
  const PngImage img = Shot("--loading --frames 5");
  ASSERT_EQ(img.width, 720);
  // The bar (canvas x 111 to 639, y 322 to 354): filled from the left, empty at the right
  // end while tables are still loading.
  EXPECT_GT(Count(img, 115, 326, 150, 350, BarFill), 400) << "the fill at the bar's left end";
  EXPECT_GT(Count(img, 600, 326, 632, 350, BarEmpty), 400) << "the empty bar at its right end";
  int filled = 0;
  const int row = Py(338);
  for (int x = Px(115); x < Px(635); ++x) filled += BarFill(img.At(x, row));
  const float share = static_cast<float>(filled) / static_cast<float>(Px(635) - Px(115));
  EXPECT_GT(share, 0.08f);
  EXPECT_LT(share, 0.95f);
  // "Lapyard" in white letters across the title's box, and nothing white above it.
  EXPECT_GT(Count(img, 60, 970, 690, 1100, White), 1500);
  EXPECT_EQ(Count(img, 0, 1200, 750, 1330, White), 0);
  // The tip line near the bottom.
  EXPECT_GT(Count(img, 60, 110, 690, 190, Light), 300);
}

TEST(UiScreensShot, TheTutorialHandShowsOverTheDimmedStation) {
  const PngImage img = Shot("--seconds 5");
  ASSERT_EQ(img.width, 720);
  // The hand (canvas 385 to 485 across, 567 to 687 up).
  EXPECT_GT(Count(img, 385, 567, 485, 687, Skin), 1500);
  // Elsewhere the mask dims the station: no bright grass, no skin.
  int bright = 0;
  for (int y = 0; y < Py(1000); y += 4) {
    for (int x = 0; x < img.width; x += 4) bright += img.At(x, y)[1] > 150;
  }
  EXPECT_LT(bright, 50) << "the grass is dimmed behind the hand";
  EXPECT_EQ(Count(img, 0, 1000, 750, 1330, Skin), 0);
}

}  // namespace
}  // namespace engine::test
