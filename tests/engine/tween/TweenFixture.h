#pragma once
// A private runner and fixed 1/60 s frames for the tween tests.

#include <gtest/gtest.h>

#include <functional>

#include "engine/tween/Tweens.h"

namespace tweentest {

inline constexpr float kStep = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
 protected:
  void Frames(int n, float dt = kStep, float unscaledDt = kStep) {
    for (int i = 0; i < n; ++i) tw.Advance(dt, unscaledDt);
  }
  // Frames played until `done` holds, or -1 after `limit` frames.
  int FramesUntil(const std::function<bool()>& done, float dt = kStep, int limit = 10000) {
    for (int i = 1; i <= limit; ++i) {
      tw.Advance(dt, dt);
      if (done()) return i;
    }
    return -1;
  }

  engine::Tweens tw;
};

}  // namespace tweentest
