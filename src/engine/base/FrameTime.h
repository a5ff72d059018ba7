#pragma once
// The frame's time: raw and smoothed delta, scaled and unscaled, since start.

#include <cstdint>

namespace engine {

struct FrameTime {
  float deltaTime = 0;          // scaled by timeScale
  float unscaledDeltaTime = 0;  // the raw frame delta
  float smoothDeltaTime = 0;    // smoothed and scaled
  float timeScale = 1;
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;
  uint64_t frameCount = 0;
  float smoothedRawDelta = 0;   // the smoothing before the time scale

  // Start a frame that took rawDelta seconds. The smoothing follows the raw delta when
  // `smooth` is false (the fixed-step headless loop).
  void Advance(float rawDelta, bool smooth);
};

// The process's frame time, advanced once per frame by the runtime.
FrameTime& Time();

}  // namespace engine
