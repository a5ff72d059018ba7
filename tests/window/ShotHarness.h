#pragma once
// What the window picture tests share: the game shoots its pictures in a child process, so
// its singletons leave the other window tests alone, and the parent reads the pictures back
// and counts the pixels of a colour where the templates put things.

#include <filesystem>
#include <functional>
#include <string_view>

#include "app/Game.h"
#include "app/TextFonts.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "support/TempDir.h"
#include "window/PngImage.h"

namespace lapyard::shot {

using engine::test::PngImage;
using engine::test::Rgb;

// LAPYARD_SHOT_DIR keeps the pictures for a look; without it they go with the temp folder.
std::filesystem::path Folder(const test::TempDir& temp);

// Runs `shoot` in a child and gives its exit code; -1 (with the test failed) when the
// child could not start or did not end by itself.
int ShootInChild(const std::function<int()>& shoot);

// Frames until the launch has handed over to play; false when it never does.
bool Start(Game& game);

// A new game in the window with the real fonts and a store in memory, past the first
// tutorial step so that no hand covers the pictures. Construct it in the child.
class ShotGame {
 public:
  explicit ShotGame(engine::Backend& backend) : game(backend) {}
  // Start(game).
  bool Start() { return shot::Start(game); }

 private:
  struct Store {
    Store();
    ~Store();
    engine::MemoryPrefStore prefs;
  } store_;
  struct Fonts {
    Fonts() { text.Install(); }
    TextFonts text;
  } fonts_;

 public:
  Game game;
};

// Frames until `seconds` of game time have passed.
void Play(Game& game, double seconds);
// A press and a release at the centre of the element, through the pointer's routing, each
// with its frame, as the window reports a click: what is over the element takes it.
void Click(Game& game, const engine::GameObject& o);
// Clicks the button at `path` in the open window `window`, if both are there.
void ClickButton(std::string_view window, std::string_view path);

// What ShootWindow gives back besides 0 for a picture taken.
inline constexpr int kShotNotOpen = 12;
inline constexpr int kShotNoPicture = 13;
// Plays a window's opening out (1.2 s) and saves the picture of the screen.
int ShootWindow(Game& game, engine::SdlBackend& backend, std::string_view window, const std::filesystem::path& file);

// Pixels that pass `test` in the box [x0, x1) × [y0, y1) of the picture, in pixels, y down.
int CountPixels(const PngImage& img, int x0, int y0, int x1, int y1, bool (*test)(const Rgb&));

// The canvas is 750 units across whatever the window's width, its origin at the screen's
// centre and y up; the default is the 720 × 1280 window at 0.96 pixels per unit.
struct Canvas {
  float k = 720.0f / 750.0f;
  float half = 1280.0f / k / 2.0f;

  Canvas() = default;
  Canvas(int width, int height) : k(static_cast<float>(width) / 750.0f), half(static_cast<float>(height) / k / 2.0f) {}

  int Px(float x) const { return static_cast<int>((x + 375.0f) * k); }
  int Py(float y) const { return static_cast<int>((half - y) * k); }
  // Pixels of a kind in a box given in canvas units.
  int Count(const PngImage& img, float x0, float y0, float x1, float y1, bool (*test)(const Rgb&)) const {
    return CountPixels(img, Px(x0), Py(y1), Px(x1), Py(y0), test);
  }
};

// Pixels of a kind in a box of the 720 × 1280 window, in canvas units.
inline int Count(const PngImage& img, float x0, float y0, float x1, float y1, bool (*test)(const Rgb&)) {
  return Canvas{}.Count(img, x0, y0, x1, y1, test);
}

// The colours the windows' templates use alike.
inline bool PanelFace(const Rgb& c) { return c[0] > 220 && c[1] > 228 && c[2] > 240; }
inline bool Green(const Rgb& c) { return c[1] > 150 && c[0] < 150 && c[2] < 120; }
inline bool Gold(const Rgb& c) { return c[0] > 220 && c[1] > 140 && c[1] < 230 && c[2] < 110; }
inline bool CloseRed(const Rgb& c) { return c[0] > 200 && c[1] < 120 && c[2] < 110; }
inline bool Dark(const Rgb& c) { return c[0] < 90 && c[1] < 110 && c[2] < 130; }

}  // namespace lapyard::shot
