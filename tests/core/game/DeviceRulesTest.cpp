/*
 * Checks the rules that fit the game to a device from plain numbers: the render size, the target
 * frame rate, and the device class chosen from width divided by height.
 */
#include "game/DeviceRules.h"

#include <gtest/gtest.h>

namespace lapyard {
namespace {

TEST(DeviceRules, RenderResolutionScalesBySevenTenthsButNotBelowTheMinimumWidth) {
  struct Case {
    int w, h, min;
    int outW, outH;
    bool changed;
  };
  const Case cases[] = {
      {1080, 2400, 800, 800, 1777, true},   // 756 would be below 800: keep the aspect instead
      {1440, 3200, 800, 1008, 2240, true},  // single-precision products, truncated
      {800, 1280, 800, 800, 1280, false},   // at the minimum: untouched
      {720, 1280, 800, 720, 1280, false},   // narrower: untouched
      {2048, 2732, 800, 1433, 1912, true},
  };
  for (const Case& c : cases) {
    // Both sides are cut, not rounded: 2048 x 0.7 = 1433.6 gives 1433. At the minimum width, 800 x
    // 2400 / 1080 = 1777.8 gives 1777.
    const RenderSize r = ComputeRenderResolution(c.w, c.h, c.min);
    EXPECT_EQ(r.width, c.outW) << c.w << "x" << c.h;
    EXPECT_EQ(r.height, c.outH) << c.w << "x" << c.h;
    EXPECT_EQ(r.changed, c.changed) << c.w << "x" << c.h;
  }
}

TEST(DeviceRules, FrameRateIsCappedByTheDisplay) {
  EXPECT_EQ(ComputeTargetFrameRate(60, 120), 60);
  EXPECT_EQ(ComputeTargetFrameRate(60, 30), 30);
  EXPECT_EQ(ComputeTargetFrameRate(60, 0), 60);  // unknown refresh rate
}

TEST(DeviceRules, DeviceClassBoundariesBelongToTheNarrowerClass) {
  // A ratio of exactly 0.7 is still Phone and exactly 0.5 still PhoneX, so both limits are
  // inclusive.
  EXPECT_EQ(ClassifyDevice(700.0f / 1000.0f), DeviceType::Phone);
  EXPECT_EQ(ClassifyDevice(0.71f), DeviceType::Ipad);
  EXPECT_EQ(ClassifyDevice(3.0f / 4.0f), DeviceType::Ipad);
  EXPECT_EQ(ClassifyDevice(720.0f / 1280.0f), DeviceType::Phone);
  EXPECT_EQ(ClassifyDevice(0.5f), DeviceType::PhoneX);
  EXPECT_EQ(ClassifyDevice(1080.0f / 2400.0f), DeviceType::PhoneX);
}

}  // namespace
}  // namespace lapyard
