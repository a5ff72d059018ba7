/*
 * Drives one frame from polled events to drawing, reusing its event vectors so their capacity
 * carries over. The clock advances after the application events but before pointer input, updates,
 * routines and tweens.
 */
#include "engine/backend/Runtime.h"

#include "engine/base/FrameTime.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace engine {

Runtime::Runtime(Backend& backend) : backend_(backend) {
  appEvents_.reserve(16);
  pointer_.reserve(64);
  posted_.reserve(4);
}

bool Runtime::RunFrame() {
  appEvents_.clear();
  pointer_.clear();
  backend_.PollEvents(appEvents_, pointer_);
  appEvents_.insert(appEvents_.end(), posted_.begin(), posted_.end());
  // Emptied before the handlers run, so an event posted by a handler waits for the next frame.
  posted_.clear();
  for (AppEvent e : appEvents_) {
    if (onAppEvent) onAppEvent(e);
    if (e == AppEvent::Quit) quitting_ = true;
  }
  // The flag stays set: later calls still deliver events but draw nothing.
  if (quitting_) return false;
  FrameTime& time = Time();
  time.Advance(backend_.NextFrameDelta(), !backend_.FixedStep());
  if (onPointer) {
    for (const PointerEvent& p : pointer_) onPointer(p);
  }

  if (onFrame) onFrame();
  Scene::Get().Update();
  Routines::Main().Advance(time.deltaTime, time.unscaledDeltaTime);
  Tweens::Main().Advance(time.deltaTime, time.unscaledDeltaTime);

  if (onView) onView(view_);
  backend_.Render(view_);
  Scene::Get().EndFrame();
  return true;
}

}  // namespace engine
