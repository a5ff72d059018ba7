#pragma once
// Turns SDL events into the game's app and pointer events. Keeps the little state the
// mapping needs: why the game is paused, which finger leads, whether quit was reported.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/backend/Backend.h"

namespace engine {

class SdlEventMap {
 public:
  void Reset();
  // Off: only the first finger down is followed until it lifts; the others are dropped.
  void SetMultiTouch(bool on) { multiTouch_ = on; }
  // The window's size in SDL window coordinates and in drawable pixels: pointer events are
  // reported in drawable pixels, the pixels the game draws in.
  void SetSurface(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

  void Map(const SDL_Event& e, std::vector<AppEvent>& appEvents, std::vector<PointerEvent>& pointer);

  bool paused() const { return minimised_ || background_; }
  // The keys pressed since the last call (SDL key codes, held-down repeats left out),
  // swapped into `out` so that neither side allocates once both have room.
  void TakeKeys(std::vector<int32_t>& out) {
    out.swap(keys_);
    keys_.clear();
  }

 private:
  void MapWindow(const SDL_WindowEvent& w, std::vector<AppEvent>& appEvents);
  void MapFinger(const SDL_TouchFingerEvent& f, PointerEvent::Kind kind, std::vector<PointerEvent>& pointer);
  // Pause and resume follow the paused state, so a minimise during a background pause
  // (or a restore after an un-maximise) reports nothing twice.
  void SetPauseCause(bool& cause, bool on, std::vector<AppEvent>& appEvents);
  void Quit(std::vector<AppEvent>& appEvents);

  std::vector<int32_t> keys_;
  bool multiTouch_ = true;
  bool minimised_ = false;
  bool background_ = false;
  bool quitReported_ = false;
  bool fingerDown_ = false;
  SDL_FingerID leadFinger_ = 0;
  float scaleX_ = 1, scaleY_ = 1;
  float drawableWidth_ = 0, drawableHeight_ = 0;
};

}  // namespace engine
