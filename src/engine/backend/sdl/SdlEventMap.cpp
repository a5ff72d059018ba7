/*
 * Map sorts each SDL event by type and appends the outcome to one of the caller's two vectors,
 * while key presses gather in keys_ until TakeKeys swaps them out. Mouse positions arrive in
 * window coordinates and finger positions as fractions of the window; both leave in drawable
 * pixels. SetSurface supplies those factors and has to run before fingers are mapped, because the
 * drawable size starts at zero. Minimising and going to the background are two separate causes of
 * one paused state, and only a change of that state is reported.
 */
#include "engine/backend/sdl/SdlEventMap.h"

namespace engine {

// Clears the causes without reporting a Resume. The surface scale, the multi-touch setting and
// keys not yet taken stay as they are.
void SdlEventMap::Reset() {
  minimised_ = background_ = quitReported_ = fingerDown_ = false;
  leadFinger_ = 0;
}

void SdlEventMap::SetSurface(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
  // A zero or negative size keeps the last usable scale, and it also keeps a zero window size out
  // of the divisions.
  if (windowWidth <= 0 || windowHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0) return;
  // A window 1280 wide with 2560 drawable pixels gives 2, so a click at x = 100 is reported at
  // 200.
  scaleX_ = static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
  scaleY_ = static_cast<float>(drawableHeight) / static_cast<float>(windowHeight);
  drawableWidth_ = static_cast<float>(drawableWidth);
  drawableHeight_ = static_cast<float>(drawableHeight);
}

void SdlEventMap::Map(const SDL_Event& e, std::vector<AppEvent>& appEvents, std::vector<PointerEvent>& pointer) {
  switch (e.type) {
    case SDL_WINDOWEVENT:
      MapWindow(e.window, appEvents);
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      Quit(appEvents);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetPauseCause(background_, true, appEvents);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPauseCause(background_, false, appEvents);
      break;

    // SDL also reports touches as a mouse; the finger events below already carry them.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = e.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) break;
      const auto kind = e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up;
      pointer.push_back({kind, static_cast<float>(b.x) * scaleX_, static_cast<float>(b.y) * scaleY_, 0});
      break;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& m = e.motion;
      // A hover has no meaning on a touch screen; only a drag moves the pointer.
      if (m.which == SDL_TOUCH_MOUSEID || !(m.state & SDL_BUTTON_LMASK)) break;
      pointer.push_back(
          {PointerEvent::Kind::Move, static_cast<float>(m.x) * scaleX_, static_cast<float>(m.y) * scaleY_, 0});
      break;
    }
    case SDL_MOUSEWHEEL: {
      const SDL_MouseWheelEvent& w = e.wheel;
      if (w.which == SDL_TOUCH_MOUSEID) break;
      float amount = w.preciseY;
      // SDL hands over a flipped wheel with its sign reversed; negating it gives one direction
      // whatever the system's scroll setting.
      if (w.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
      // A purely sideways scroll has no vertical part and reports nothing.
      if (amount == 0) break;
      pointer.push_back({PointerEvent::Kind::Wheel, static_cast<float>(w.mouseX) * scaleX_,
                         static_cast<float>(w.mouseY) * scaleY_, amount});
      break;
    }

    case SDL_KEYDOWN:
      if (!e.key.repeat) keys_.push_back(e.key.keysym.sym);
      break;

    case SDL_FINGERDOWN:
      MapFinger(e.tfinger, PointerEvent::Kind::Down, pointer);
      break;
    case SDL_FINGERMOTION:
      MapFinger(e.tfinger, PointerEvent::Kind::Move, pointer);
      break;
    case SDL_FINGERUP:
      MapFinger(e.tfinger, PointerEvent::Kind::Up, pointer);
      break;
    default:
      break;
  }
}

void SdlEventMap::MapWindow(const SDL_WindowEvent& w, std::vector<AppEvent>& appEvents) {
  switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      appEvents.push_back(AppEvent::FocusLost);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      appEvents.push_back(AppEvent::FocusGained);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      SetPauseCause(minimised_, true, appEvents);
      break;
    // A window minimised while maximised may come back as maximised rather than restored.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      SetPauseCause(minimised_, false, appEvents);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      Quit(appEvents);
      break;
    default:
      break;
  }
}

void SdlEventMap::MapFinger(const SDL_TouchFingerEvent& f, PointerEvent::Kind kind,
                            std::vector<PointerEvent>& pointer) {
  // The lead lasts until that finger lifts and does not pass to one already down: the next Down
  // takes it. With multi-touch off, a finger that stayed down is therefore dropped until it is
  // lifted and pressed again.
  bool lead = fingerDown_ && f.fingerId == leadFinger_;
  if (kind == PointerEvent::Kind::Down && !fingerDown_) {
    fingerDown_ = true;
    leadFinger_ = f.fingerId;
    lead = true;
  }
  if (!lead && !multiTouch_) return;
  if (lead && kind == PointerEvent::Kind::Up) fingerDown_ = false;
  // Finger positions are fractions of the window.
  pointer.push_back({kind, f.x * drawableWidth_, f.y * drawableHeight_, 0});
}

void SdlEventMap::SetPauseCause(bool& cause, bool on, std::vector<AppEvent>& appEvents) {
  // Read before the write, since `cause` is one of the two flags paused() looks at. Minimise, then
  // background: the first reports Pause, the second nothing. Restoring reports nothing while
  // background_ still holds, and returning to the foreground then reports Resume.
  const bool wasPaused = paused();
  cause = on;
  if (paused() != wasPaused) appEvents.push_back(on ? AppEvent::Pause : AppEvent::Resume);
}

void SdlEventMap::Quit(std::vector<AppEvent>& appEvents) {
  // Closing the last window brings both a close and an SDL quit; the game quits once.
  if (quitReported_) return;
  quitReported_ = true;
  appEvents.push_back(AppEvent::Quit);
}

}  // namespace engine
