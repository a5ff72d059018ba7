// What the window draws, read back from real screenshots.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/backend/sdl/BlockText.h"
#include "engine/base/Log.h"
#include "support/TempDir.h"
#include "window/PngImage.h"
#include "window/WindowFixture.h"

namespace engine::test {
namespace {

using lapyard::test::TempDir;

// Starts inside out, so the first ink pixel sets all four edges through min and max. With no ink
// the edges keep these start values and mean nothing, so check pixels before using them.
struct InkBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
  long pixels = 0;
};

// Every pixel that is not the background.
InkBox FindInk(const PngImage& image, const Rgb& background) {
  InkBox box;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Two steps per channel are forgiven, so rounding in the drawn background does not count as
      // ink.
      if (Near(image.At(x, y), background, 2)) continue;
      ++box.pixels;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

class RenderTest : public WindowTest {
 protected:
  // Draws one frame, saves it and reads the file back. The state name is also the file name, so a
  // second shot with the same name in one test overwrites the first.
  PngImage Shoot(const char* state, const float colour[3]) {
    FrameView view;
    view.stateName = state;
    std::copy(colour, colour + 3, view.clearColour);
    backend.Render(view);
    const auto path = dir / (std::string(state) + ".png");
    EXPECT_TRUE(backend.SaveScreenshot(path));
    PngImage image;
    EXPECT_TRUE(image.Load(path)) << IMG_GetError();
    return image;
  }

  TempDir dir;
  const float blue[3] = {0.2f, 0.4f, 0.6f};
};

TEST_F(RenderTest, ScreenshotShowsTheClearColourAndTheStateNameCentred) {
  const PngImage image = Shoot("Loading", blue);
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(backend.window(), &dw, &dh);
  ASSERT_EQ(image.width, dw);
  ASSERT_EQ(image.height, dh);

  // The blue was 0.2, 0.4, 0.6, which lands on the whole values 51, 102, 153, so the corners can
  // be compared exactly.
  const Rgb background = Bytes(blue);
  EXPECT_EQ(image.At(0, 0), background);
  EXPECT_EQ(image.At(image.width - 1, 0), background);
  EXPECT_EQ(image.At(0, image.height - 1), background);
  EXPECT_EQ(image.At(image.width - 1, image.height - 1), background);

  const InkBox ink = FindInk(image, background);
  // Stops the test here when there is no ink, because the edge checks below would work on an empty
  // box.
  ASSERT_GT(ink.pixels, 0) << "the state name left no mark";
  // Large, and in the middle both ways (an upside-down or shifted text fails here).
  EXPECT_GT(ink.right - ink.left, image.width / 2);
  EXPECT_GT(ink.bottom - ink.top, image.height / 30);
  // Compares the left margin with the right one: in a 720 wide picture, ink from 100 to 619 leaves
  // 100 on both sides. One pixel of difference is allowed for an odd remainder.
  EXPECT_LE(std::abs(ink.left - (image.width - 1 - ink.right)), 1);
  EXPECT_LE(std::abs(ink.top - (image.height - 1 - ink.bottom)), 1);
  // Light letters on the dark blue.
  const Rgb centreOfL = image.At(ink.left + 1, ink.top + (ink.bottom - ink.top) / 2);
  // Red is enough to tell letter from background, which has only 51 there.
  EXPECT_GT(centreOfL[0], 200) << "the first letter's stem should be lit";
}

TEST_F(RenderTest, EveryPixelOfTheTextMatchesTheGlyphs) {
  const PngImage image = Shoot("Main", blue);
  PixelRect rects[kBlockTextMaxRects];
  // Laid out for the size of the picture itself, so the rectangles are in the same pixels that are
  // read back.
  const BlockTextLayout layout = LayoutBlockText("Main", image.width, image.height, rects);
  ASSERT_GT(layout.rectCount, 0u);

  const Rgb background = Bytes(blue);
  int wrong = 0;
  // Goes two pixels beyond the layout on each side, so ink spilling over its edges is caught as
  // well.
  for (int y = layout.top - 2; y < layout.top + layout.height + 2; ++y) {
    for (int x = layout.left - 2; x < layout.left + layout.width + 2; ++x) {
      // A pixel counts as lit when its centre lies inside a rectangle: one from 10 to 12 covers
      // pixels 10 and 11, with centres 10.5 and 11.5.
      const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
      const bool lit = std::any_of(rects, rects + layout.rectCount,
                                   [&](const PixelRect& r) { return cx > r.x0 && cx < r.x1 && cy > r.y0 && cy < r.y1; });
      const bool drawn = !Near(image.At(x, y), background, 2);
      // Only the first five mismatches are reported one by one; the rest are still counted for the
      // check after the loop.
      if (lit != drawn && ++wrong <= 5) ADD_FAILURE() << "pixel " << x << "," << y << (lit ? " not drawn" : " drawn");
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(RenderTest, TheNameFollowsTheStateAndTheTitleToo) {
  const PngImage loading = Shoot("Loading", blue);
  // Read before the next Shoot, which changes the title again.
  EXPECT_STREQ(SDL_GetWindowTitle(backend.window()), "Lapyard — Loading");
  const PngImage main = Shoot("Main", blue);
  EXPECT_STREQ(SDL_GetWindowTitle(backend.window()), "Lapyard — Main");

  const InkBox a = FindInk(loading, Bytes(blue));
  const InkBox b = FindInk(main, Bytes(blue));
  ASSERT_GT(a.pixels, 0);
  ASSERT_GT(b.pixels, 0);
  EXPECT_NE(loading.rgb, main.rgb);
  EXPECT_GT(a.right - a.left, b.right - b.left) << "seven letters should be wider than four";
}

TEST_F(RenderTest, DarkLettersOnALightBackgroundAndColoursOutOfRangeAreClamped) {
  const float light[3] = {0.9f, 0.85f, 0.8f};
  const PngImage image = Shoot("Game", light);
  const InkBox ink = FindInk(image, Bytes(light));
  ASSERT_GT(ink.pixels, 0);
  const Rgb stem = image.At(ink.left + 1, ink.top + (ink.bottom - ink.top) / 2);  // G's left side
  // The background's red is about 230, so a value below 60 can only come from a dark letter.
  EXPECT_LT(stem[0], 60);

  const float wild[3] = {2.0f, -1.0f, 0.5f};
  const PngImage clamped = Shoot("None", wild);
  // Expected values are written out because Bytes does not clamp: it would turn 2.0 into 510.
  // Clamped, 2.0 gives 255, -1.0 gives 0 and 0.5 gives 127 or 128, both within the default
  // tolerance of 1.
  EXPECT_TRUE(Near(clamped.At(0, 0), {255, 0, 128}));
}

TEST_F(RenderTest, AnEmptyStateNameIsJustTheColour) {
  const float green[3] = {0.1f, 0.5f, 0.2f};
  const PngImage image = Shoot("", green);
  EXPECT_EQ(FindInk(image, Bytes(green)).pixels, 0);
  // With no state name the title also drops the dash.
  EXPECT_STREQ(SDL_GetWindowTitle(backend.window()), "Lapyard");
}

TEST_F(RenderTest, AScreenshotThatCannotBeWrittenFailsWithOneLine) {
  backend.Render(FrameView{});
  // Capturing starts after the frame is drawn, so the count below covers only what the failed save
  // logs.
  LogCapture log;
  EXPECT_FALSE(backend.SaveScreenshot(dir / "no-such-folder" / "shot.png"));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_TRUE(log.Contains("screenshot failed"));
}

// Uses a bare backend instead of the fixture, and Open is never called on it. Render has to return
// quietly, and the save has to report failure and log the reason.
TEST(RenderWithoutWindow, ScreenshotAndRenderBeforeOpenAreHarmless) {
  SdlBackend backend;
  backend.Render(FrameView{});
  LogCapture log;
  EXPECT_FALSE(backend.SaveScreenshot("/tmp/never-written.png"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no window is open"));
}

}  // namespace
}  // namespace engine::test
