/*
 * Calls EaseValue directly, with no tween runner involved, and compares the curves in three ways
 * that back each other up. A table pins single points, a loop over the whole enum checks the ends
 * and out-of-range input, and the last test compares the In, Out and InOut forms of a family with
 * each other. A pinned point proves that one spot is right, while the mirror checks carry that
 * result over to the sibling curves at ten more places.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Ease;
using engine::EaseValue;

// Values worked out by hand from the curves' formulas.
TEST(Ease, KeyPointsMatchTheirFormulas) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // InOut curves are sampled at a quarter or three quarters because all of them pass through 0.5
  // at the middle, where a wrong shape would go unnoticed. For many families the quarter point is
  // half of In at 0.5: InQuad gives 0.25, so InOutQuad gives 0.125. Back and Elastic don't follow
  // that shortcut, so their InOut values need working out separately.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InSine, 0.5f, 0.29289322f},       // 1 - cos(pi/4)
      {Ease::OutSine, 0.5f, 0.70710678f},      // sin(pi/4)
      {Ease::InOutSine, 0.25f, 0.14644661f},   // (1 - cos(pi/4)) / 2
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InOutQuart, 0.75f, 0.96875f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.25f, 0.015625f},
      {Ease::InExpo, 0.5f, 0.03125f},          // 2^-5
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 0.13397460f},       // 1 - sqrt(3/4)
      {Ease::OutCirc, 0.5f, 0.86602540f},
      {Ease::InOutCirc, 0.25f, 0.06698730f},
      {Ease::InBack, 0.5f, -0.08769750f},      // dips below the start
      {Ease::OutBack, 0.5f, 1.08769750f},      // overshoots the end
      {Ease::InOutBack, 0.25f, -0.09968184f},
      {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InOutElastic, 0.25f, 0.01196944f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 1.0f / 2.75f, 1.0f},   // the first hop touches the floor
      {Ease::InOutBounce, 0.25f, 0.1171875f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 2e-6f) << engine::EaseName(c.ease) << " at " << c.t;
  }
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
  // The cast relies on the enumerators running from 0 to kEaseCount - 1 without gaps.
  for (int i = 0; i < engine::kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    // The ends are compared exactly, not within a tolerance. A bare 2^(10t - 10) would leave
    // InExpo at about 0.001 for t = 0, so such a curve needs its ends handled apart.
    EXPECT_EQ(EaseValue(e, 0.0f), 0.0f) << engine::EaseName(e);
    EXPECT_EQ(EaseValue(e, 1.0f), 1.0f) << engine::EaseName(e);
    EXPECT_EQ(EaseValue(e, -0.5f), 0.0f) << engine::EaseName(e);
    EXPECT_EQ(EaseValue(e, 3.0f), 1.0f) << engine::EaseName(e);
    // NaN fails every ordered comparison, so a clamp made of plain "below 0" and "above 1" tests
    // would let it through to the result.
    EXPECT_EQ(EaseValue(e, std::nanf("")), 0.0f) << engine::EaseName(e);
  }
}

// Out mirrors In, and InOut is point-symmetric about (0.5, 0.5): catches a sign or a branch
// swapped in any family.
TEST(Ease, OutMirrorsInAndInOutIsSymmetric) {
  // The order in a row matters: f[0] is In, f[1] is Out and f[2] is InOut. Linear is its own
  // mirror and has no row.
  const Ease families[][3] = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},       {Ease::InBack, Ease::OutBack, Ease::InOutBack},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}, {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
  };
  for (const auto& f : families) {
    // The samples run 0.05, 0.15 and so on to 0.95, on both sides of 0.5 but not on it, which is
    // why the middle gets its own checks below.
    for (float t = 0.05f; t < 1.0f; t += 0.1f) {
      // With Quad at t = 0.25, Out is 1 - 0.75 * 0.75 = 0.4375, and 1 - In(0.75) is 1 - 0.5625,
      // the same.
      EXPECT_NEAR(EaseValue(f[1], t), 1.0f - EaseValue(f[0], 1.0f - t), 1e-5f) << engine::EaseName(f[1]) << " " << t;
      EXPECT_NEAR(EaseValue(f[2], t) + EaseValue(f[2], 1.0f - t), 1.0f, 1e-5f) << engine::EaseName(f[2]) << " " << t;
    }
    // The next check is looser because InOutCirc is vertical at the middle: 1e-6 before it, the
    // curve is already about 0.001 below 0.5.
    EXPECT_NEAR(EaseValue(f[2], 0.5f), 0.5f, 1e-6f) << engine::EaseName(f[2]);
    // The two halves meet: no jump at the middle.
    EXPECT_NEAR(EaseValue(f[2], 0.5f - 1e-6f), 0.5f, 2e-3f) << engine::EaseName(f[2]);
  }
}

}  // namespace
