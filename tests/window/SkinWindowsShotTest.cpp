// The skin windows as a player sees them in a real window: the skin window over the
// station with its new-car button, the presentation of skin 14's car, the skin window
// again while the free skin cools down, and the one-time window of what a new car adds.
// Set LAPYARD_SHOT_DIR to keep the pictures. The game runs in a child process, so its
// singletons leave the other window tests alone.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/Game.h"
#include "app/TextFonts.h"
#include "boosters/SkinMgr.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/FrameTime.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Launch.h"
#include "support/TempDir.h"
#include "ui/MainWindow.h"
#include "ui/WindowMgr.h"
#include "window/PngImage.h"

namespace lapyard {
namespace {

using engine::test::PngImage;
using engine::test::Rgb;

enum Outcome { kShot = 0, kNoWindow = 10, kNoStart, kNotOpen, kNoPicture };

void Play(Game& game, double seconds) {
  const double end = engine::Time().time + seconds;
  for (int i = 0; i < 2000 && engine::Time().time < end; ++i) game.Frame();
}

void Click(std::string_view window, std::string_view path) {
  BaseWindow* w = WindowMgr::Instance().GetWindow(window);
  engine::GameObject* o = w ? w->gameObject().Find(path) : nullptr;
  if (engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr) b->Click();
}

int Shoot(Game& game, engine::SdlBackend& backend, std::string_view window, const std::filesystem::path& file) {
  Play(game, 1.2);
  if (!WindowMgr::Instance().IsOpen(window)) return kNotOpen;
  return backend.SaveScreenshot(file) ? kShot : kNoPicture;
}

int ShootTheWindows(const std::filesystem::path& dir) {
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  engine::MemoryPrefStore store;
  store.SetInt("TeachCar", 1);   // no tutorial hand over the pictures
  store.SetInt("TeachSkin", 1);  // the new-skin button is on screen
  LocalSave::UseStore(&store);
  TextFonts text;
  text.Install();
  Game game(backend);
  for (int i = 0; i < 600 && !game.launch().started(); ++i) game.Frame();
  if (!game.launch().started()) return kNoStart;
  Play(game, 0.5);

  Click("MainWindow", "Root/TopPanel/btnNewCar");
  int r = Shoot(game, backend, "SkinWindow", dir / "SkinWindow.png");
  if (r != kShot) return r;
  Click("SkinWindow", "Root/btnRoot/btnNewCar");
  r = Shoot(game, backend, "ShowCarWindow", dir / "ShowCarWindow.png");
  if (r != kShot) return r;
  Click("ShowCarWindow", "Root/btnSure");
  r = Shoot(game, backend, "SkinWindow", dir / "SkinWindowCooling.png");
  if (r != kShot) return r;
  Click("SkinWindow", "Root/btnBack");
  r = Shoot(game, backend, "NewCarWindow", dir / "NewCarWindow.png");
  LocalSave::UseStore(nullptr);
  return r;
}

// The 720 × 1280 window shows the 750-unit canvas at 0.96 pixels per unit, y down.
constexpr float kScale = 720.0f / 750.0f;
int Px(float x) { return static_cast<int>((x + 375.0f) * kScale); }
int Py(float y) { return static_cast<int>((1280.0f / kScale / 2.0f - y) * kScale); }

bool Green(const Rgb& c) { return c[1] > 150 && c[0] < 150 && c[2] < 120; }
bool White(const Rgb& c) { return c[0] > 235 && c[1] > 235 && c[2] > 235; }
// Skin 14's paint (its model is the fifteenth).
bool Khaki(const Rgb& c) { return c[0] > 165 && c[0] < 215 && c[1] > 145 && c[1] < 195 && c[2] > 95 && c[2] < 150; }
bool Purple(const Rgb& c) { return c[2] > 180 && c[0] > 90 && c[0] < 170 && c[1] < 110; }
bool Gold(const Rgb& c) { return c[0] > 220 && c[1] > 140 && c[1] < 230 && c[2] < 110; }
bool Dark(const Rgb& c) { return c[0] < 90 && c[1] < 110 && c[2] < 130; }

int Count(const PngImage& img, float x0, float y0, float x1, float y1, bool (*test)(const Rgb&)) {
  int n = 0;
  for (int y = Py(y1); y < Py(y0); ++y) {
    for (int x = Px(x0); x < Px(x1); ++x) n += test(img.At(x, y));
  }
  return n;
}

TEST(SkinWindowsShot, TheSkinWindowThePresentedCarAndTheNewCarWindowDrawWhereTheirTemplatesPutThem) {
  lapyard::test::TempDir temp;
  const char* keep = std::getenv("LAPYARD_SHOT_DIR");
  const std::filesystem::path dir = keep && *keep ? std::filesystem::path(keep) : temp.Path();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(ShootTheWindows(dir));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), kShot) << "10 no window, 11 no start, 12 a window did not open, 13 no picture";
  PngImage skin, car, cooling, newCar;
  ASSERT_TRUE(skin.Load(dir / "SkinWindow.png"));
  ASSERT_TRUE(car.Load(dir / "ShowCarWindow.png"));
  ASSERT_TRUE(cooling.Load(dir / "SkinWindowCooling.png"));
  ASSERT_TRUE(newCar.Load(dir / "NewCarWindow.png"));
  // The skin window over the station: the green new-car button at the bottom, the round
  // back button with its white arrow at the top left.
  EXPECT_GT(Count(skin, -130, -500, 130, -430, Green), 6000) << "the new-car button";
  EXPECT_GT(Count(skin, -320, 550, -280, 600, Green), 300) << "the back button";
  EXPECT_GT(Count(skin, -320, 560, -280, 590, White), 150) << "its arrow";
  // The presented car in skin 14's paint, and no such colour there before.
  EXPECT_GT(Count(car, -150, 20, 150, 160, Khaki), 9000) << "skin 14's car";
  EXPECT_LT(Count(skin, -150, 20, 150, 160, Khaki), 3000);
  // Cooling down: the button now carries the advert badge at its right.
  EXPECT_GT(Count(cooling, 70, -500, 140, -430, Purple), 800) << "the advert badge";
  EXPECT_LT(Count(skin, 70, -500, 140, -430, Purple), 100);
  // What a new car adds: the coin with its plus, and the line of text under it.
  EXPECT_GT(Count(newCar, -50, 110, 50, 170, Gold), 1500) << "the coin";
  EXPECT_GT(Count(newCar, -250, -45, 250, 45, Dark), 400) << "the text";
}

}  // namespace
}  // namespace lapyard
