#pragma once
// One frame of the game, in a fixed order:
//   1. the backend's events (pointer, focus, pause, quit) go to the game;
//   2. the game's per-frame step;
//   3. the components' updates in scene order;
//   4. routines advance, then tweens;
//   5. the backend draws.
// The engine knows no game: the game plugs into the hooks below.

#include <functional>
#include <vector>

#include "engine/backend/Backend.h"

namespace engine {

class Runtime {
 public:
  explicit Runtime(Backend& backend);

  std::function<void(AppEvent)> onAppEvent;
  std::function<void(const PointerEvent&)> onPointer;
  std::function<void()> onFrame;
  std::function<void(FrameView&)> onView;

  // Run one frame. Returns false once a quit was delivered (the quit's handler has run).
  bool RunFrame();
  bool quitting() const { return quitting_; }
  // Deliver an application event at the next frame, after the backend's own (a headless
  // run ends with a quit, like a closed window).
  void PostAppEvent(AppEvent e) { posted_.push_back(e); }

 private:
  Backend& backend_;
  std::vector<AppEvent> appEvents_;
  std::vector<AppEvent> posted_;
  std::vector<PointerEvent> pointer_;
  FrameView view_;
  bool quitting_ = false;
};

}  // namespace engine
