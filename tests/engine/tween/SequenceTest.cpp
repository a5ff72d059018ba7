/*
 * Puts tweens, pauses and callbacks on one timeline and checks that a single clock drives them in
 * time order. Timeline builds a 1.3 s example whose callbacks write to a log, so several tests can
 * compare the order of events as well as the values. The others build small sequences for one rule
 * each: where a part starts from, what stops the whole, which parts are refused and what a
 * callback may change. Parts are handed over before they have played, and from then on the
 * sequence decides when they run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Sequence;
using engine::Tween;
using tweentest::kStep;
using tweentest::TweenTest;

// A: 0-0.5, then a callback, B: 0.5-1.0 with C joined (0.5-0.75), D inserted at 0.1-0.2, a
// callback inserted at 0.2, a 0.3 s interval and a last callback at 1.3.
struct Timeline {
  // The tweens write to these floats and the callbacks to this log by address, so a Timeline has
  // to stay in place for as long as its sequence can play.
  std::vector<std::string> log;
  float a = 0, b = 0, c = 0, d = 0;

  Sequence Build(engine::Tweens& tw) {
    // `part` is used only during Build and can capture by reference. The completion runs later, so
    // it copies `this` and the name pointer.
    auto part = [&](float* v, float seconds, const char* name) {
      return tw.To(v, 1.0f, seconds).SetEase(Ease::Linear).OnComplete([this, name] { log.emplace_back(name); });
    };
    // Append and AppendInterval move the end of the sequence: 0.5 + 0.5 + 0.3 = 1.3. Join starts C
    // together with B, and Insert takes an absolute time; C and D end before 1.0, so neither makes
    // it longer.
    return tw.NewSequence()
        .Append(part(&a, 0.5f, "A"))
        .AppendCallback([this] { log.emplace_back("afterA"); })
        .Append(part(&b, 0.5f, "B"))
        .Join(part(&c, 0.25f, "C"))
        .Insert(0.1f, part(&d, 0.1f, "D"))
        .InsertCallback(0.2f, [this] { log.emplace_back("at0.2"); })
        .AppendInterval(0.3f)
        .AppendCallback([this] { log.emplace_back("end"); });
  }
};

TEST_F(TweenTest, SequencePlaysPartsAndCallbacksInTimeOrderAtAnyStep) {
  // Order follows end times, not the order of building: D was added late but ends at 0.2. At equal
  // times a part's completion comes before the callback, as with D and at0.2, or A and afterA.
  const std::vector<std::string> expected = {"D", "at0.2", "A", "afterA", "C", "B", "end", "complete"};
  // The 10 s step crosses the whole timeline in one frame, and the log must still come out the
  // same.
  for (float dt : {kStep, 0.25f, 10.0f}) {
    Timeline t;
    Sequence s = t.Build(tw);
    s.OnComplete([&] { t.log.emplace_back("complete"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.3f);
    const int frames = FramesUntil([&] { return !s.IsActive(); }, dt);
    EXPECT_EQ(t.log, expected) << "step " << dt;
    // 1.3 s is 78 steps of 1/60, and 5.2 steps of 0.25, so the sixth ends it.
    EXPECT_EQ(frames, dt == kStep ? 78 : dt == 0.25f ? 6 : 1);
    EXPECT_EQ(t.a + t.b + t.c + t.d, 4.0f);
  }
}

TEST_F(TweenTest, SequencePartsRunOnTheSequenceClock) {
  Timeline t;
  Sequence s = t.Build(tw);
  Frames(15);  // 0.25 s
  EXPECT_NEAR(t.a, 0.5f, 1e-5f);
  EXPECT_EQ(t.d, 1.0f);
  EXPECT_EQ(t.b, 0.0f);
  EXPECT_EQ(t.log, (std::vector<std::string>{"D", "at0.2"}));
  // Set on the sequence alone, yet it has to reach the parts. The frames below pass 0 as game
  // time, so any progress comes from the real clock.
  s.SetTimeScale(2.0f).SetUnscaled();
  Frames(15, 0.0f, kStep);  // 0.5 s more on real time at double speed: 0.75 s in
  EXPECT_EQ(t.a, 1.0f);
  EXPECT_NEAR(t.b, 0.5f, 1e-5f);
  EXPECT_EQ(t.c, 1.0f);
}

// The flying tip: pop in, fly, pop out, then go back to the pool.
TEST_F(TweenTest, EachPartStartsFromWhereThePreviousLeftItAndZeroLengthPartsJump) {
  GameObject* tip = GameObject::Create("tip");
  tip->SetLocalScale(glm::vec3(0.0f));
  bool recycled = false;
  Tween grow = tw.Scale(tip, 1.0f, 0.1f).SetEase(Ease::Linear);
  Sequence s = tw.NewSequence()
                   .Append(grow)
                   .Append(tw.Move(tip, {30, 40, 0}, 0.0f))
                   .Append(tw.Scale(tip, 0.0f, 0.1f).SetEase(Ease::Linear))
                   .AppendCallback([&] { recycled = true; });
  // Half of the grow part. The move is due at 0.1 s and must not have touched the position yet.
  Frames(3);
  EXPECT_NEAR(tip->LocalScale().x, 0.5f, 1e-4f);
  EXPECT_EQ(tip->LocalPosition(), glm::vec3(0.0f));
  // The sequence reaches 0.1 s: `grow` ends and the zero-length move jumps within the same frame.
  Frames(3);
  EXPECT_FALSE(grow.IsActive());
  EXPECT_EQ(tip->LocalPosition(), glm::vec3(30, 40, 0));
  // The shrink part was built while the scale was 0. Had it read its start then, it would run from
  // 0 to 0.
  Frames(3);
  EXPECT_NEAR(tip->LocalScale().x, 0.5f, 1e-4f);  // shrinking from 1, not from 0
  EXPECT_FALSE(recycled);
  Frames(3);
  EXPECT_TRUE(recycled);
  EXPECT_EQ(tip->LocalScale(), glm::vec3(0.0f));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, ADestroyedPartObjectStopsTheWholeSequence) {
  GameObject* tip = GameObject::Create("tip");
  GameObject* other = GameObject::Create("other");
  int callbacks = 0;
  Sequence s = tw.NewSequence()
                   .Append(tw.Scale(tip, 2.0f, 0.5f))
                   .Join(tw.Scale(other, 2.0f, 1.0f))
                   .AppendCallback([&] { ++callbacks; });
  s.OnComplete([&] { ++callbacks; });
  Frames(10);
  GameObject::Destroy(tip);
  engine::Scene::Get().EndFrame();
  // Well past the one second at which the callback and the completion were due.
  Frames(90);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(callbacks, 0);
  EXPECT_LT(other->LocalScale().x, 2.0f);  // its part stopped with the sequence
}

TEST_F(TweenTest, KillingASequenceWithCompleteFinishesEveryPartInOrder) {
  Timeline t;
  Sequence s = t.Build(tw);
  int completions = 0;
  s.OnComplete([&] { ++completions; });
  // At 0.05 s not even D has begun, so the kill has to play nearly the whole timeline, in the
  // order of normal play.
  Frames(3);
  s.Kill(true);
  EXPECT_EQ(t.log, (std::vector<std::string>{"D", "at0.2", "A", "afterA", "C", "B", "end"}));
  EXPECT_EQ(t.a + t.b + t.c + t.d, 4.0f);
  EXPECT_EQ(completions, 1);
  s.Kill(true);
  Frames(100);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, SequenceRefusesPartsItCannotDrive) {
  engine::LogCapture log;
  float v = 0.0f, w = 0.0f;
  Tween playing = tw.To(&v, 1.0f, 1.0f);
  Frames(1);
  Tween fresh = tw.To(&w, 1.0f, 0.5f);
  Sequence inner = tw.NewSequence();
  // Refused are `playing`, which has already played a frame, the second `fresh`, which already
  // belongs to this sequence, and `inner`, which is a sequence itself.
  Sequence s = tw.NewSequence().Append(playing).Append(fresh).Append(fresh).Append(inner);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);  // only `fresh` made it
  // With the earlier frame this makes one second, the full length of the refused tween.
  Frames(59);
  EXPECT_EQ(v, 1.0f);  // the refused tween played on by itself
  EXPECT_EQ(w, 1.0f);
}

TEST_F(TweenTest, CallbacksMayChangeTheSequenceTheyRunIn) {
  float a = 0.0f, b = 0.0f;
  int stopped = 0;
  Sequence s = tw.NewSequence();
  // The callback runs at 0.5 s, just where the sequence would end. The appended part moves the end
  // to 1.0 s, so completion has to wait for it. The lambda holds `s` by reference, so the handle
  // must outlive the sequence's play.
  s.Append(tw.To(&a, 1.0f, 0.5f)).AppendCallback([&] { s.Append(tw.To(&b, 1.0f, 0.5f)); });
  s.OnComplete([&] { ++stopped; });
  Frames(45);
  EXPECT_EQ(a, 1.0f);
  EXPECT_GT(b, 0.0f);
  EXPECT_TRUE(s.IsActive());
  Frames(15);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(stopped, 1);

  // A callback that kills its own sequence ends it there.
  float c = 0.0f;
  Sequence k = tw.NewSequence();
  // The callback sits at time 0, ahead of the tween, so the kill must take effect before that part
  // writes anything.
  k.AppendCallback([&] { k.Kill(); }).Append(tw.To(&c, 1.0f, 0.5f));
  Frames(60);
  EXPECT_EQ(c, 0.0f);
  EXPECT_FALSE(k.IsActive());
}

}  // namespace
