// SDL events to the game's app and pointer events: the mapping on its own, then through a
// real window's event queue.

#include <gtest/gtest.h>

#include <SDL.h>

#include <initializer_list>
#include <ostream>
#include <vector>

#include "engine/backend/sdl/SdlEventMap.h"
#include "window/WindowFixture.h"

namespace engine {

// Found by argument lookup from the comparisons below.
static bool operator==(const PointerEvent& a, const PointerEvent& b) {
  // The comparison is exact, with no tolerance, so expected coordinates must come out to the very
  // same number as the mapping's: 0.25 × 1280 gives 320 and matches, while a value off by one
  // rounding step would fail.
  return a.kind == b.kind && a.x == b.x && a.y == b.y && a.wheel == b.wheel;
}

// No test calls this by name: gtest finds it by argument lookup to print the events of a failed
// comparison, and would otherwise show raw bytes. The attribute keeps compilers quiet about a
// static function without a direct caller.
[[maybe_unused]] static std::ostream& operator<<(std::ostream& os, const PointerEvent& p) {
  return os << "{kind " << static_cast<int>(p.kind) << " at " << p.x << "," << p.y << " wheel " << p.wheel << "}";
}

}  // namespace engine

namespace engine::test {
namespace {

using Kind = PointerEvent::Kind;

// The window ID stays 0, which SDL gives to no real window. That does for tests that call the map
// directly; for the real queue, Push fills it in.
SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event Plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// `which` names the mouse: 0 stands for an ordinary one here, and SDL_TOUCH_MOUSEID marks a mouse
// event that SDL made up from a touch.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

// `state` is a mask of the buttons held during the move (SDL_BUTTON_LMASK), not a button number as
// in Button.
SDL_Event Motion(int x, int y, Uint32 state, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.state = state;
  e.motion.which = which;
  return e;
}

SDL_Event Wheel(float amount, int x, int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  // The whole-number field loses the fraction: 1.5 is stored as 1 here and as 1.5 in preciseY. The
  // wheel case expects 1.5, so it passes only if the mapping reads the precise field.
  e.wheel.y = static_cast<Sint32>(amount);
  e.wheel.preciseY = amount;
  e.wheel.direction = direction;
  e.wheel.mouseX = x;
  e.wheel.mouseY = y;
  return e;
}

// SDL gives finger positions as shares of the window from 0 to 1, unlike the mouse's window
// coordinates.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A sequence of SDL events and all the app events it must yield; an empty `out` means that the
// sequence yields none.
struct AppCase {
  const char* name;
  std::vector<SDL_Event> in;
  std::vector<AppEvent> out;
};

// Pausing has two causes, minimised and in the background, and only the change between none and
// some is reported. In the case with both, going to the background gives Pause, minimising and
// restoring add nothing, and coming to the foreground gives Resume. Quit is likewise reported
// once, whichever of close, terminate or quit comes first.
TEST(SdlEventMap, WindowAndAppEventsBecomeAppEventsInOrder) {
  const AppCase cases[] = {
      {"focus", {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
       {AppEvent::FocusLost, AppEvent::FocusGained}},
      {"minimise and restore", {Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)},
       {AppEvent::Pause, AppEvent::Resume}},
      {"restored as maximised", {Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_MAXIMIZED)},
       {AppEvent::Pause, AppEvent::Resume}},
      {"un-maximise is no resume", {Window(SDL_WINDOWEVENT_MAXIMIZED), Window(SDL_WINDOWEVENT_RESTORED)}, {}},
      {"minimised twice pauses once",
       {Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)},
       {AppEvent::Pause, AppEvent::Resume}},
      {"background and foreground", {Plain(SDL_APP_WILLENTERBACKGROUND), Plain(SDL_APP_DIDENTERFOREGROUND)},
       {AppEvent::Pause, AppEvent::Resume}},
      {"resumes only when both causes are gone",
       {Plain(SDL_APP_WILLENTERBACKGROUND), Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED),
        Plain(SDL_APP_DIDENTERFOREGROUND)},
       {AppEvent::Pause, AppEvent::Resume}},
      {"close then quit is one quit", {Window(SDL_WINDOWEVENT_CLOSE), Plain(SDL_QUIT)}, {AppEvent::Quit}},
      {"quit alone", {Plain(SDL_QUIT)}, {AppEvent::Quit}},
      {"terminating saves like a quit", {Plain(SDL_APP_TERMINATING), Plain(SDL_QUIT)}, {AppEvent::Quit}},
      {"a focus loss before a close",
       {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_CLOSE)}, {AppEvent::FocusLost, AppEvent::Quit}},
      {"others are ignored", {Window(SDL_WINDOWEVENT_MOVED), Window(SDL_WINDOWEVENT_EXPOSED), Plain(SDL_KEYDOWN)}, {}},
  };
  for (const AppCase& c : cases) {
    // The map remembers what it has seen, such as a pause or a quit, so each case needs a fresh
    // one; a shared map would swallow the Quit of later cases.
    SdlEventMap map;
    std::vector<AppEvent> app;
    std::vector<PointerEvent> pointer;
    for (const SDL_Event& e : c.in) map.Map(e, app, pointer);
    EXPECT_EQ(app, c.out) << c.name;
    EXPECT_TRUE(pointer.empty()) << c.name;
  }
}

// One event is enough per case: a drag is told from a hover by the button mask in the motion
// itself, without an earlier press.
struct PointerCase {
  const char* name;
  SDL_Event in;
  std::vector<PointerEvent> out;
};

TEST(SdlEventMap, MouseBecomesPointerEventsInDrawablePixels) {
  // A high-density screen: the drawable has twice the window's coordinates.
  const PointerCase cases[] = {
      {"left down", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), {{Kind::Down, 20, 40, 0}}},
      {"left up", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 11, 21), {{Kind::Up, 22, 42, 0}}},
      {"right button", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20), {}},
      {"a touch seen as a mouse", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, SDL_TOUCH_MOUSEID), {}},
      {"drag", Motion(5, 6, SDL_BUTTON_LMASK), {{Kind::Move, 10, 12, 0}}},
      {"hover", Motion(5, 6, 0), {}},
      {"drag with the right button", Motion(5, 6, SDL_BUTTON_RMASK), {}},
      {"a touch drag seen as a mouse", Motion(5, 6, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID), {}},
      {"wheel", Wheel(1.5f, 100, 200), {{Kind::Wheel, 200, 400, 1.5f}}},
      {"flipped wheel", Wheel(1.0f, 100, 200, SDL_MOUSEWHEEL_FLIPPED), {{Kind::Wheel, 200, 400, -1.0f}}},
      {"sideways wheel only", Wheel(0.0f, 100, 200), {}},
  };
  for (const PointerCase& c : cases) {
    SdlEventMap map;
    // Window size first, then drawable size: 1440 / 720 = 2, so a click at 10, 20 is expected at
    // 20, 40. The wheel's position is scaled too, but its amount is not; a flipped wheel only
    // changes the amount's sign.
    map.SetSurface(720, 1280, 1440, 2560);
    std::vector<AppEvent> app;
    std::vector<PointerEvent> pointer;
    map.Map(c.in, app, pointer);
    EXPECT_EQ(pointer, c.out) << c.name;
    EXPECT_TRUE(app.empty()) << c.name;
  }
}

// The first finger down leads until it lifts, and events of other fingers are dropped meanwhile.
// Finger 3's motion comes when no finger leads, so it yields nothing; its own press then makes it
// the leader.
TEST(SdlEventMap, WithMultiTouchOffOnlyTheLeadingFingerCounts) {
  SdlEventMap map;
  map.SetSurface(720, 1280, 720, 1280);
  map.SetMultiTouch(false);
  std::vector<AppEvent> app;
  std::vector<PointerEvent> pointer;
  for (const SDL_Event& e : {
           Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f),
           Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f),    // dropped
           Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f),  // dropped
           Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f),
           Finger(SDL_FINGERUP, 2, 0.2f, 0.2f),      // dropped
           Finger(SDL_FINGERUP, 1, 0.5f, 0.5f),
           Finger(SDL_FINGERMOTION, 3, 0.9f, 0.9f),  // not down
           Finger(SDL_FINGERDOWN, 3, 0.25f, 0.75f),  // leads now
           Finger(SDL_FINGERUP, 3, 0.25f, 0.75f),
       }) {
    map.Map(e, app, pointer);
  }
  // Shares times the drawable size: 0.5 × 720 = 360 and 0.25 × 1280 = 320 for finger 1, then 0.25
  // × 720 = 180 and 0.75 × 1280 = 960 for finger 3.
  const std::vector<PointerEvent> expected = {
      {Kind::Down, 360, 320, 0}, {Kind::Move, 360, 640, 0}, {Kind::Up, 360, 640, 0},
      {Kind::Down, 180, 960, 0}, {Kind::Up, 180, 960, 0},
  };
  EXPECT_EQ(pointer, expected);
}

// SetMultiTouch is not called, so this also holds the default to be on. The output carries no
// finger ID: the two presses differ by position alone.
TEST(SdlEventMap, WithMultiTouchOnEveryFingerCounts) {
  SdlEventMap map;
  map.SetSurface(720, 1280, 720, 1280);
  std::vector<AppEvent> app;
  std::vector<PointerEvent> pointer;
  for (const SDL_Event& e : {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.25f, 0.25f),
                             Finger(SDL_FINGERUP, 2, 0.25f, 0.25f)}) {
    map.Map(e, app, pointer);
  }
  const std::vector<PointerEvent> expected = {
      {Kind::Down, 360, 640, 0}, {Kind::Down, 180, 320, 0}, {Kind::Up, 180, 320, 0}};
  EXPECT_EQ(pointer, expected);
}

class WindowEventsTest : public WindowTest {
 protected:
  void Push(SDL_Event e) {
    // The event is a copy, so the caller's stays as it was.
    if (e.type == SDL_WINDOWEVENT) e.window.windowID = SDL_GetWindowID(backend.window());
    // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a negative
    // number on an error. A failed ASSERT leaves only this helper; the test itself runs on.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
};

TEST_F(WindowEventsTest, PushedWindowEventsComeOutAsAppEventsInOrder) {
  for (Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED,
                     SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_CLOSE}) {
    Push(Window(what));
  }
  // The close request before this already asked to quit, so the expected list still ends in a
  // single Quit.
  Push(Plain(SDL_QUIT));
  Poll();
  const std::vector<AppEvent> expected = {AppEvent::FocusLost, AppEvent::FocusGained, AppEvent::Pause,
                                          AppEvent::Resume, AppEvent::Quit};
  EXPECT_EQ(app, expected);
  // Emptied first, so that anything found after the second Poll was delivered by that call.
  app.clear();
  Poll();
  EXPECT_TRUE(app.empty()) << "events are delivered once";
}

TEST_F(WindowEventsTest, AClickAndATouchReachThePointerList) {
  backend.SetMultiTouch(false);
  Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200));
  Push(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 200));
  Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  // Finger 7 is still down and leads, so this press must leave no trace in the expected list.
  Push(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
  Poll();
  // The display may have fitted the window smaller than asked; events come in window
  // coordinates and pointers go out in drawable pixels, whatever the window's size.
  int w = 0, h = 0, ww = 0, wh = 0;
  SDL_GL_GetDrawableSize(backend.window(), &w, &h);
  SDL_GetWindowSize(backend.window(), &ww, &wh);
  // The mouse needs this ratio of drawable to window: 1440 over 720 would turn x = 100 into 200.
  // The finger's share is multiplied by the drawable size directly.
  const float sx = static_cast<float>(w) / static_cast<float>(ww), sy = static_cast<float>(h) / static_cast<float>(wh);
  const std::vector<PointerEvent> expected = {{Kind::Down, 100 * sx, 200 * sy, 0},
                                              {Kind::Up, 100 * sx, 200 * sy, 0},
                                              {Kind::Down, 0.5f * static_cast<float>(w), 0.5f * static_cast<float>(h), 0}};
  EXPECT_EQ(pointer, expected);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// SDL sets `repeat` to a nonzero value for the presses it sends while a key is held down.
SDL_Event Key(SDL_Keycode key, Uint8 repeat) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

// Keys go neither to the app events nor to the pointer events; the map stores them in order until
// TakeKeys collects them.
TEST(SdlEventMap, KeyPressesAreKeptOnceEachUntilTaken) {
  SdlEventMap map;
  std::vector<AppEvent> app;
  std::vector<PointerEvent> pointer;
  map.Map(Key(SDLK_F12, 0), app, pointer);
  map.Map(Key(SDLK_F12, 1), app, pointer);  // held down: no second press
  map.Map(Key(SDLK_a, 0), app, pointer);
  EXPECT_TRUE(app.empty());
  EXPECT_TRUE(pointer.empty());
  std::vector<int32_t> keys;
  map.TakeKeys(keys);
  EXPECT_EQ(keys, (std::vector<int32_t>{SDLK_F12, SDLK_a}));
  // The list still holds the two keys from before, so this shows both that the map forgot them and
  // that TakeKeys replaces the list's contents instead of adding to them.
  map.TakeKeys(keys);
  EXPECT_TRUE(keys.empty());
}

}  // namespace
}  // namespace engine::test
