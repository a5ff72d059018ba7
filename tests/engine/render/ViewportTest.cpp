// The game's area of the window and the size of the 3D picture.

#include <gtest/gtest.h>

#include "engine/render/Viewport.h"

namespace engine {
namespace {

TEST(GameViewport, KeepsAPortraitShapeWithBarsOutside) {
  struct Case {
    int w, h;
    PixelArea area;
  };
  const Case cases[] = {
      {720, 1280, {0, 0, 720, 1280}},    // a phone's shape fits as it is
      {900, 1200, {0, 0, 900, 1200}},    // 0.75, the widest allowed
      {1920, 1080, {555, 0, 810, 1080}}, // landscape: bars left and right
      {1000, 700, {237, 0, 525, 700}},
      {450, 1300, {0, 150, 450, 1000}},  // taller than 0.45: bars above and below
      {0, 0, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    const PixelArea a = FitGameViewport(c.w, c.h);
    EXPECT_EQ(a.x, c.area.x) << c.w << "x" << c.h;
    EXPECT_EQ(a.y, c.area.y) << c.w << "x" << c.h;
    EXPECT_EQ(a.width, c.area.width) << c.w << "x" << c.h;
    EXPECT_EQ(a.height, c.area.height) << c.w << "x" << c.h;
  }
}

TEST(GameViewport, TheRenderResolutionScalesTheScenePicture) {
  const PixelArea phone{0, 0, 1080, 2400};
  // 1080 × 2400 renders at 800 × 1777: the 3D pass gets that share of the area.
  const TargetSize s = SceneTargetSize(phone, 800, 1080);
  EXPECT_EQ(s.width, 800);
  EXPECT_EQ(s.height, 1778);
  const TargetSize none = SceneTargetSize(phone, 0, 1080);
  EXPECT_EQ(none.width, 1080) << "no render resolution: the area as it is";
  const TargetSize bigger = SceneTargetSize({0, 0, 720, 1280}, 4000, 1280);
  EXPECT_EQ(bigger.width, 720) << "never more pixels than the area shows";
}

}  // namespace
}  // namespace engine
