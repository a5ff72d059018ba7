// When tweens start and end: durations and delays at fixed steps, time scales, real time.

#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace {

using engine::Ease;
using engine::Tween;
using tweentest::kStep;
using tweentest::TweenTest;

TEST_F(TweenTest, DurationAndDelayEndOnTheExpectedFrameWithTheExactEndValue) {
  struct Case {
    float duration, delay, dt;
    int frames;  // the frame on which it completes
  };
  // The frame count is delay plus duration over the step, rounded up: 0.55 / 0.05 gives 11. A zero
  // duration still needs one frame. In the last row 50 steps add up to slightly less than a
  // second, so the comparison needs some slack or it would take 51.
  const Case cases[] = {
      {1.0f, 0.0f, kStep, 60},       {0.3f, 0.0f, kStep, 18},  {0.25f, 0.75f, kStep, 60},
      {0.65f, 0.0f, 1.0f / 30, 20},  // 19.5 steps: the 20th ends it
      {0.45f, 0.1f, 0.05f, 11},      {2.5f, 0.5f, 0.1f, 30},   {0.7f, 0.0f, 0.35f, 2},
      {0.0f, 0.0f, kStep, 1},        {0.0f, 0.5f, kStep, 30},
      {1.0f, 0.0f, 0.02f, 50},       // 0.02 is a hair under 1/50 as a float
  };
  for (const Case& c : cases) {
    float value = 3.0f;
    int completions = 0;
    Tween t = tw.To(&value, 11.7f, c.duration).SetDelay(c.delay).OnComplete([&] { ++completions; });
    int frame = 0;
    bool startHeld = true;
    // The limit makes a tween that never completes fail the frame check instead of hanging the
    // test.
    while (completions == 0 && frame < 1000) {
      tw.Advance(c.dt, c.dt);
      ++frame;
      // Elapsed time is multiplied out in double, so rounding does not pile up over the frames.
      // The margin leaves out the frame on which the delay ends, where movement is allowed.
      if (static_cast<double>(frame) * c.dt < c.delay - 1e-4 && value != 3.0f) startHeld = false;
    }
    EXPECT_EQ(frame, c.frames) << c.duration << " s after " << c.delay << " s at " << c.dt;
    EXPECT_EQ(value, 11.7f);
    EXPECT_TRUE(startHeld) << "moved during its delay";
    EXPECT_FALSE(t.IsActive());
    // More frames must not run the completion again.
    Frames(3);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, ValueFollowsTheEaseOverTime) {
  float linear = 0.0f, outCubic = 0.0f;
  tw.To(&linear, 10.0f, 1.0f).SetEase(Ease::Linear);
  tw.To(&outCubic, 10.0f, 1.0f).SetEase(Ease::OutCubic);
  // At half time OutCubic is 1 - 0.5^3 = 0.875, hence 8.75. After 45 frames it is 1 - 0.25^3,
  // about 9.84.
  Frames(30);
  EXPECT_NEAR(linear, 5.0f, 1e-4f);
  EXPECT_NEAR(outCubic, 8.75f, 1e-4f);
  Frames(15);
  EXPECT_NEAR(linear, 7.5f, 1e-4f);
  EXPECT_NEAR(outCubic, 10.0f * (1.0f - 0.25f * 0.25f * 0.25f), 1e-4f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  float value = 0.0f;
  tw.To(&value, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Frames(15);
  value = 4.0f;  // changed by someone else while the tween waits
  // The remaining 15 frames of delay, then half of the tween: 4 + (10 - 4) / 2 = 7. A start value
  // read at creation would give 5.
  Frames(15 + 30);
  EXPECT_NEAR(value, 7.0f, 1e-4f);
}

TEST_F(TweenTest, TimeScaleChangedMidTweenTakesEffectFromTheNextFrame) {
  float value = 0.0f;
  Tween t = tw.To(&value, 1.0f, 1.0f).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(value, 0.5f, 1e-5f);
  t.SetTimeScale(0.0f);  // stands still
  Frames(20);
  EXPECT_NEAR(value, 0.5f, 1e-5f);
  t.SetTimeScale(2.0f);
  EXPECT_EQ(t.TimeScale(), 2.0f);
  // Seven frames at double speed count as 14 steps. The 20 frames at scale 0 add nothing and must
  // not be caught up.
  Frames(7);
  EXPECT_NEAR(value, 0.5f + 14 * kStep, 1e-5f);
  EXPECT_TRUE(t.IsActive());
  Frames(8);  // 15 frames at double speed are the remaining half second
  EXPECT_EQ(value, 1.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileGameTimeIsStopped) {
  float scaled = 0.0f, unscaled = 0.0f;
  tw.To(&scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
  Tween u = tw.To(&unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
  Frames(30, 0.0f, kStep);  // game paused
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
  // The two clocks part here: game time gains 30 steps and real time 15, so one tween goes from 0
  // to 0.5 and the other from 0.5 to 0.75.
  Frames(15, 2 * kStep, kStep);  // game at double speed
  EXPECT_NEAR(scaled, 0.5f, 1e-5f);
  EXPECT_NEAR(unscaled, 0.75f, 1e-5f);
  // Its own time scale applies on top of real time.
  u.SetTimeScale(0.5f);
  // Thirty real frames at half speed are the missing quarter second.
  Frames(30, 0.0f, kStep);
  EXPECT_NEAR(unscaled, 1.0f, 1e-5f);
}

TEST_F(TweenTest, BadNumbersAreLoggedAndReplacedBySafeOnes) {
  engine::LogCapture log;
  float a = 0.0f, b = 0.0f, c = 0.0f;
  Tween negative = tw.To(&a, 1.0f, -2.0f);               // ends at once
  Tween badScale = tw.To(&b, 1.0f, 1.0f).SetEase(Ease::Linear).SetTimeScale(-3.0f);  // plays at 1
  Tween badDelay = tw.To(&c, 1.0f, 0.5f).SetDelay(std::nanf("")).SetEase(Ease::Linear);  // no delay
  // One error for each bad number, logged when it is set and before any frame is played.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
  EXPECT_EQ(badScale.TimeScale(), 1.0f);
  tw.Advance(std::nanf(""), -1.0f);  // a broken frame delta plays nothing
  EXPECT_EQ(b, 0.0f);
  // A duration replaced by zero still takes one valid frame to write its end value.
  Frames(1);
  EXPECT_EQ(a, 1.0f);
  EXPECT_FALSE(negative.IsActive());
  // Thirty valid frames in all: half of `b`, and the whole of `c` if its delay was dropped.
  Frames(29);
  EXPECT_NEAR(b, 0.5f, 1e-5f);
  EXPECT_EQ(c, 1.0f);
  EXPECT_FALSE(badDelay.IsActive());
}

TEST_F(TweenTest, ATweenStartedByACompletionBeginsNextFrameFromWhereTheFirstEnded) {
  engine::GameObject* o = engine::GameObject::Create("o");
  int secondDone = 0;
  tw.MoveAxis(o, engine::Axis::X, 5.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
    // Created while frame 30 is being played. Both lambdas hold references to the test's locals,
    // which outlive the frames below.
    tw.MoveAxis(o, engine::Axis::X, 15.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++secondDone; });
  });
  Frames(30);
  // Exactly 5 shows that the second move did not use the rest of this frame.
  EXPECT_EQ(o->LocalPosition().x, 5.0f);
  // Half of the way from 5 to 15. A start read anywhere else would miss 10.
  Frames(15);
  EXPECT_NEAR(o->LocalPosition().x, 10.0f, 1e-4f);
  Frames(15);
  EXPECT_EQ(secondDone, 1);
  EXPECT_EQ(o->LocalPosition().x, 15.0f);
  EXPECT_EQ(tw.ActiveCount(), 0u);
}

}  // namespace
