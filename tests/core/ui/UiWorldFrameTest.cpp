// The flyer's space laid over the free band of the screen: its roaming targets keep the whole
// flyer on screen, its entry and exit point lies beyond the edge, and the highest and lowest
// points a flight reaches stay inside the band, on every shape of screen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui/UiWorldFrame.h"

namespace lapyard {
namespace {

struct Shape {
  const char* name;
  float width, bandBottom, bandTop, margin;
};

TEST(UiWorldFrame, TargetsStayOnScreenAndTheEntryLiesBeyondTheEdge) {
  const Shape shapes[] = {{"phone", 750, 180, 1222, 85},
                          {"tall phone", 750, 180, 1562, 85},
                          {"tablet", 750, 180, 880, 85},
                          {"flat window", 750, 180, 420, 85}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    const UiWorldFrame f = UiWorldFrame::Fit(s.width, s.bandBottom, s.bandTop, s.margin);
    for (float x : {-UiWorldFrame::kReachX, UiWorldFrame::kReachX}) {
      const float c = f.ToCanvas({x, 0}).x;
      EXPECT_GE(c - s.margin, -0.01f);
      EXPECT_LE(c + s.margin, s.width + 0.01f);
    }
    EXPECT_GT(f.ToCanvas({4, 0}).x - s.margin, s.width) << "the entry is off screen";
    EXPECT_LT(f.ToCanvas({-4, 0}).x + s.margin, 0.0f);
    const float band = s.bandTop - s.bandBottom;
    if (band * 0.5f - s.margin > UiWorldFrame::kReachY * s.width / 100.0f) {
      EXPECT_LE(f.ToCanvas({0, UiWorldFrame::kReachY}).y + s.margin, s.bandTop + 0.01f);
      EXPECT_GE(f.ToCanvas({0, -UiWorldFrame::kReachY}).y - s.margin, s.bandBottom - 0.01f);
    }
    EXPECT_LE(f.unit.y, f.unit.x) << "never stretched taller than wide";
    const glm::vec2 back = f.FromCanvas(f.ToCanvas({1.5f, -2.0f}));
    EXPECT_NEAR(back.x, 1.5f, 1e-4f);
    EXPECT_NEAR(back.y, -2.0f, 1e-4f);
  }
}

TEST(UiWorldFrame, ABrokenLayoutStillGivesAFrameThatMapsBack) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Shape shapes[] = {{"no width", 0, 0, 100, 10},  {"band upside down", 750, 900, 200, 10},
                          {"not a number", 750, nan, nan, nan}, {"flyer wider than the screen", 750, 0, 100, 900}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    const UiWorldFrame f = UiWorldFrame::Fit(s.width, s.bandBottom, s.bandTop, s.margin);
    EXPECT_TRUE(std::isfinite(f.unit.x) && std::isfinite(f.unit.y) && f.unit.x > 0 && f.unit.y > 0);
    EXPECT_TRUE(std::isfinite(f.origin.x) && std::isfinite(f.origin.y));
    const glm::vec2 back = f.FromCanvas(f.ToCanvas({2, 3}));
    EXPECT_NEAR(back.x, 2.0f, 1e-3f);
    EXPECT_NEAR(back.y, 3.0f, 1e-3f);
  }
}

}  // namespace
}  // namespace lapyard
