#include "engine/base/FrameTime.h"

namespace engine {

void FrameTime::Advance(float rawDelta, bool smooth) {
  if (!(rawDelta >= 0)) rawDelta = 0;
  // A stall (a dragged window, a debugger) must not become one giant simulation step.
  if (rawDelta > 0.25f) rawDelta = 0.25f;
  unscaledDeltaTime = rawDelta;
  deltaTime = rawDelta * timeScale;
  if (!smooth || frameCount == 0) {
    smoothedRawDelta = rawDelta;
  } else {
    smoothedRawDelta += (rawDelta - smoothedRawDelta) * 0.2f;
  }
  smoothDeltaTime = smoothedRawDelta * timeScale;
  time += deltaTime;
  unscaledTime += rawDelta;
  ++frameCount;
}

FrameTime& Time() {
  static FrameTime t;
  return t;
}

}  // namespace engine
