/*
 * Ends tweens early, through their own handle, by target or all at once, and checks what is left
 * behind. The complete flag decides the outcome: without it values stay where they are and no
 * completion runs, with it they jump to the end and the completion runs once. Tests start tweens
 * on the fixture's runner, advance some frames, kill, and often play on to show that nothing more
 * is written. Handles that outlive their tween and kills made from inside a callback are covered
 * too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/scene/GameObject.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Tween;
using tweentest::TweenTest;

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEndWithItsCompletion) {
  struct Case {
    bool complete;
    float expected;
    int completions;
  };
  // Fifteen frames are a quarter of the second, so the linear tween stands at 2.5 when it is
  // killed.
  for (const Case c : {Case{false, 2.5f, 0}, Case{true, 10.0f, 1}}) {
    float v = 0.0f;
    int completions = 0;
    Tween t = tw.To(&v, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Frames(15);
    t.Kill(c.complete);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);  // a second kill of any kind does nothing
    // Only 45 frames were left, so a tween that survived the kill would reach 10 and raise the
    // count here.
    Frames(60);
    EXPECT_NEAR(v, c.expected, 1e-4f);
    EXPECT_EQ(completions, c.completions);
  }
}

TEST_F(TweenTest, KillingATweenStillInItsDelayCompletesFromTheCurrentValue) {
  GameObject* o = GameObject::Create("o");
  o->SetLocalPosition({1, 1, 1});
  int completions = 0;
  Tween t = tw.Move(o, {4, 5, 6}, 1.0f).SetDelay(2.0f).OnComplete([&] { ++completions; });
  Frames(10);
  // Only 10 of the 120 delay frames have passed, so the tween has not yet read its start value.
  // Completing it must still reach the target.
  t.Kill(true);
  EXPECT_EQ(o->LocalPosition(), glm::vec3(4, 5, 6));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillTargetEndsEveryTweenOfThatTargetAndNoOther) {
  for (bool complete : {false, true}) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    struct Owner {
      float drift = 0;
    } car;
    int completions = 0;
    auto count = [&] { ++completions; };
    tw.Move(a, {10, 0, 0}, 1.0f).OnComplete(count);
    tw.Scale(a, 3.0f, 1.0f).OnComplete(count);
    // Named after its owner, not the field it writes.
    tw.To(&car.drift, 40.0f, 1.0f).SetTarget(&car).OnComplete(count);
    // A sequence holding a tween of `a` is one of a's tweens.
    Tween seq = tw.NewSequence().Append(tw.Scale(b, 0.5f, 1.0f)).Append(tw.Move(a, {0, 9, 0}, 1.0f));
    // This tween shares a target with the first part of the sequence, yet killing by `a` must
    // leave it running.
    Tween other = tw.Move(b, {0, 0, 7}, 1.0f).OnComplete(count);
    Frames(6);
    EXPECT_TRUE(tw.IsTweening(a));
    EXPECT_TRUE(tw.IsTweening(&car));
    tw.KillTarget(a, complete);
    tw.KillTarget(&car, complete);
    EXPECT_FALSE(tw.IsTweening(a));
    EXPECT_FALSE(tw.IsTweening(&car));
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(other.IsActive());
    // The three are the move and scale of `a` and the tween of `car`. The sequence has no
    // completion, and `other` is still playing.
    EXPECT_EQ(completions, complete ? 3 : 0);
    EXPECT_EQ(car.drift == 40.0f, complete);
    // The sequence's move was due to start after one second, so completing has to play a part that
    // had not begun, and its result must land after that of the plain move to (10, 0, 0).
    EXPECT_EQ(a->LocalPosition() == glm::vec3(0, 9, 0), complete);  // the sequence's last word
    // Its callback refers to this round's `completions`, so it must not live on into the next
    // round.
    other.Kill();
  }
}

TEST_F(TweenTest, StaleHandlesNeverReachTheTweenThatReusedTheirRecord) {
  float first = 0.0f, second = 0.0f;
  Tween old = tw.To(&first, 1.0f, 0.1f);
  Frames(10);  // finished and released
  EXPECT_FALSE(old.IsActive());
  Tween fresh = tw.To(&second, 1.0f, 1.0f).SetEase(Ease::Linear);
  // Each call in the chain has to find that `old` is over. Otherwise `fresh` would stand still,
  // wait five seconds or die.
  old.SetTimeScale(0.0f).SetDelay(5.0f).Kill();
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_EQ(fresh.TimeScale(), 1.0f);
  Frames(30);
  EXPECT_NEAR(second, 0.5f, 1e-5f);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensDuringAFrame) {
  GameObject* o = GameObject::Create("o");
  float a = 0.0f, b = 0.0f, c = 0.0f;
  std::vector<Tween> started;
  Tween victim = tw.To(&b, 1.0f, 2.0f);
  // Runs on frame 30, in the middle of Advance, so every call in here changes the set of tweens
  // being played.
  tw.To(&a, 1.0f, 0.5f).OnComplete([&] {
    victim.Kill();
    tw.KillTarget(o, true);
    // Enough new tweens to grow the pool while the frame is being played.
    for (int i = 0; i < 600; ++i) started.push_back(tw.To(&c, 1.0f, 0.1f));
  });
  int moved = 0;
  // Would last 180 frames by itself. The kill on frame 30 completes it early, and the same frame
  // must not complete it a second time.
  tw.Move(o, {1, 0, 0}, 3.0f).OnComplete([&] { ++moved; });
  Frames(30);
  EXPECT_FALSE(victim.IsActive());
  EXPECT_EQ(moved, 1);
  EXPECT_EQ(o->LocalPosition(), glm::vec3(1, 0, 0));
  EXPECT_EQ(c, 0.0f);  // what a frame starts plays from the next one
  Frames(6);
  EXPECT_EQ(c, 1.0f);
  for (const Tween& t : started) EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(tw.ActiveCount(), 0u);
}

TEST_F(TweenTest, KillAllWithCompleteRunsEachCompletionOnce) {
  int completions = 0;
  float v[3] = {};
  for (float& x : v) tw.To(&x, 2.0f, 1.0f).OnComplete([&] { ++completions; });
  // No frame has been played, so completing has to work for tweens that never started.
  tw.KillAll(true);
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(v[0] + v[1] + v[2], 6.0f);
  EXPECT_EQ(tw.ActiveCount(), 0u);
}

}  // namespace
