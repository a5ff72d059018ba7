// The skin windows as a player sees them in a real window: the skin window over the
// station with its new-car button, the presentation of skin 14's car, the skin window
// again while the free skin cools down, and the one-time window of what a new car adds.
// Set LAPYARD_SHOT_DIR to keep the pictures. The game runs in a child process, so its
// singletons leave the other window tests alone.

#include <gtest/gtest.h>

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
#include "ui/MainWindow.h"
#include "ui/WindowMgr.h"
#include "window/ShotHarness.h"

namespace lapyard {
namespace {

using namespace shot;

enum Outcome { kShot = 0, kNoWindow = 10, kNoStart, kNotOpen = kShotNotOpen, kNoPicture = kShotNoPicture };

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
  if (!shot::Start(game)) return kNoStart;
  Play(game, 0.5);

  ClickButton("MainWindow", "Root/TopPanel/btnNewCar");
  int r = ShootWindow(game, backend, "SkinWindow", dir / "SkinWindow.png");
  if (r != kShot) return r;
  ClickButton("SkinWindow", "Root/btnRoot/btnNewCar");
  // The car is presented once the showroom's helicopter has set it down.
  Play(game, 4.0);
  r = ShootWindow(game, backend, "ShowCarWindow", dir / "ShowCarWindow.png");
  if (r != kShot) return r;
  ClickButton("ShowCarWindow", "Root/btnSure");
  r = ShootWindow(game, backend, "SkinWindow", dir / "SkinWindowCooling.png");
  if (r != kShot) return r;
  ClickButton("SkinWindow", "Root/btnBack");
  r = ShootWindow(game, backend, "NewCarWindow", dir / "NewCarWindow.png");
  LocalSave::UseStore(nullptr);
  return r;
}

bool White(const Rgb& c) { return c[0] > 235 && c[1] > 235 && c[2] > 235; }
// Skin 14's paint (its model is the fifteenth).
bool Khaki(const Rgb& c) { return c[0] > 165 && c[0] < 215 && c[1] > 145 && c[1] < 195 && c[2] > 95 && c[2] < 150; }
bool Purple(const Rgb& c) { return c[2] > 180 && c[0] > 90 && c[0] < 170 && c[1] < 110; }

TEST(SkinWindowsShot, TheSkinWindowThePresentedCarAndTheNewCarWindowDrawWhereTheirTemplatesPutThem) {
  lapyard::test::TempDir temp;
  const std::filesystem::path dir = shot::Folder(temp);
  ASSERT_EQ(shot::ShootInChild([&] { return ShootTheWindows(dir); }), kShot)
      << "10 no window, 11 no start, 12 a window did not open, 13 no picture";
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
