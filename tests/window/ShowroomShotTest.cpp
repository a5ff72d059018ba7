// The skin showroom in a real window: a few owned skins on their plinths with their level
// labels, and the helicopter lowering a new one. Set LAPYARD_SHOT_DIR to keep the
// pictures. The game runs in a child process, so its singletons leave the other window
// tests alone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/Game.h"
#include "app/TextFonts.h"
#include "boosters/SkinMgr.h"
#include "core/save/LocalSave.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/FrameTime.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Launch.h"
#include "scene/SkinViews.h"
#include "ui/WindowMgr.h"
#include "window/ShotHarness.h"

namespace lapyard {
namespace {

using namespace shot;

enum Outcome { kShot = 0, kNoWindow = 10, kNoStart, kNotShown, kNoPicture, kNotLowering };

int ShootTheShowroom(const std::filesystem::path& dir) {
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  engine::MemoryPrefStore store;
  store.SetInt("TeachCar", 1);
  store.SetInt("TeachSkin", 1);
  store.SetInt(std::string(SkinMgr::HAS_CLICK_SKIN), 1);
  for (int i : {2, 9, 10, 13, 14, 17, 22}) store.SetInt("New_Skin_Level_" + std::to_string(i), i == 14 ? 3 : 1);
  LocalSave::UseStore(&store);
  TextFonts text;
  text.Install();
  Game game(backend);
  if (!shot::Start(game)) return kNoStart;
  Play(game, 0.5);
  if (!backend.SaveScreenshot(dir / "Station.png")) return kNoPicture;

  ClickButton("MainWindow", "Root/TopPanel/btnNewCar");
  Play(game, 1.2);
  if (!SkinViews::Instance().Shown()) return kNotShown;
  if (!backend.SaveScreenshot(dir / "Showroom.png")) return kNoPicture;

  ClickButton("SkinWindow", "Root/btnRoot/btnNewCar");
  Play(game, 3.2);
  if (SkinViews::Instance().stage() != SkinViews::Stage::PutDown) return kNotLowering;
  if (!backend.SaveScreenshot(dir / "ShowroomDelivery.png")) return kNoPicture;
  LocalSave::UseStore(nullptr);
  return kShot;
}

bool Floor(const Rgb& c) { return c[0] < 90 && c[1] < 95 && c[2] < 110 && c[2] > c[0]; }
bool Plinth(const Rgb& c) { return c[0] > 170 && c[1] > 170 && c[2] > 180; }
// The helicopter's yellow paint.
bool Yellow(const Rgb& c) { return c[0] > 180 && c[1] > 130 && c[2] < 90; }
// The station's grass and sky, which the showroom hides.
bool Grass(const Rgb& c) { return c[1] > 120 && c[1] > c[0] + 30 && c[1] > c[2] + 30; }

TEST(ShowroomShot, TheOwnedSkinsStandOnTheirPlinthsAndTheHelicopterBringsTheNextOne) {
  lapyard::test::TempDir temp;
  const std::filesystem::path dir = shot::Folder(temp);
  ASSERT_EQ(shot::ShootInChild([&] { return ShootTheShowroom(dir); }), kShot)
      << "10 no window, 11 no start, 12 no showroom, 13 no picture, 14 not lowering";
  PngImage station, room, delivery;
  ASSERT_TRUE(station.Load(dir / "Station.png"));
  ASSERT_TRUE(room.Load(dir / "Showroom.png"));
  ASSERT_TRUE(delivery.Load(dir / "ShowroomDelivery.png"));
  const int w = room.width, h = room.height;
  // Between the back button and the new-car button only the scene shows.
  const int top = h / 5, bottom = h * 3 / 4;
  EXPECT_GT(CountPixels(station, 0, top, w, bottom, Grass), w * h / 20) << "the station has its grass";
  EXPECT_LT(CountPixels(room, 0, top, w, bottom, Grass), w * h / 200) << "the showroom hides the station";
  EXPECT_GT(CountPixels(room, 0, h / 4, w, h * 3 / 4, Floor), w * h / 8) << "the showroom's floor";
  EXPECT_GT(CountPixels(room, 0, h / 4, w, h * 3 / 4, Plinth), 2000) << "its plinths";
  // Some skins are yellow too: the helicopter is what the delivery adds.
  int added = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < w; ++x) added += Yellow(delivery.At(x, y)) && !Yellow(room.At(x, y));
  }
  EXPECT_GT(added, 800) << "the helicopter over the slot";
}

}  // namespace
}  // namespace lapyard
