// The reward windows and the world map as a player sees them in a real window: each one
// opened over the station, its open animation played out, and its picture checked for the
// panel, its pictures and its buttons where the template puts them. Set LAPYARD_SHOT_DIR to
// keep the pictures. The game runs in a child process, so its singletons leave the other
// window tests alone.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/Game.h"
#include "app/TextFonts.h"
#include "game/BattleMgr.h"
#include "core/bus/Send.h"
#include "game/Launch.h"
#include "core/save/LocalSave.h"
#include "core/settings/SettingsMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/RefitMgr.h"
#include "economy/ScreenLinks.h"
#include "economy/TeachMgr.h"
#include "economy/WorldMgr.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/FrameTime.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "ui/StationWindow.h"
#include "ui/WindowMgr.h"
#include "window/ShotHarness.h"

namespace lapyard {
namespace {

using namespace shot;

enum Outcome { kShot = 0, kNoWindow = 10, kNoStart, kNotOpen, kNoPicture, kNotClosed };

// Opens the window the way the game does, plays its animation, takes the picture, closes it.
template <class Open>
int Shoot(Game& game, engine::SdlBackend& backend, const std::string& name, const std::filesystem::path& file,
          Open open) {
  open();
  Play(game, 1.6);
  if (!WindowMgr::Instance().IsOpen(name)) return kNotOpen;
  if (!backend.SaveScreenshot(file)) return kNoPicture;
  WindowMgr::Instance().CloseWindow(name);
  Play(game, 0.5);
  return WindowMgr::Instance().IsOpen(name) ? kNotClosed : kShot;
}

// The map on another device's shape: the window resized before the game starts.
struct Shape {
  int width = 720, height = 1280;
  std::optional<DeviceType> device;
};

int ShootTheMap(const std::filesystem::path& file, Shape shape) {
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  SDL_SetWindowSize(backend.window(), shape.width, shape.height);
  engine::MemoryPrefStore store;
  store.SetInt("TeachCar", 1);
  LocalSave::UseStore(&store);
  TextFonts text;
  text.Install();
  BattleMgr::Instance().deviceOverride = shape.device;
  Game game(backend);
  if (!shot::Start(game)) return kNoStart;
  GradeMgr::Instance().SetCurGrade(50);
  CurrencyMgr::Instance().SetGold(12000);
  Play(game, 0.5);
  WindowMgr::Instance().OpenWindow<StationWindow>();
  Play(game, 1.2);
  if (!WindowMgr::Instance().IsOpen("StationWindow")) return kNotOpen;
  if (!backend.SaveScreenshot(file)) return kNoPicture;
  LocalSave::UseStore(nullptr);
  return kShot;
}

int ShootTheWindows(const std::filesystem::path& dir, engine::SystemLanguage language, const std::string& suffix) {
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  engine::MemoryPrefStore store;
  store.SetInt("TeachCar", 1);  // no tutorial hand over the pictures
  LocalSave::UseStore(&store);
  TextFonts text;
  text.Install();
  Game game(backend);
  if (!shot::Start(game)) return kNoStart;
  SettingsMgr::Instance().SetCurLang(language);
  Play(game, 0.5);

  GradeMgr& grade = GradeMgr::Instance();
  grade.SetCurExp(grade.MaxExp());
  int r = Shoot(game, backend, "CollectWindow", dir / ("CollectWindow" + suffix + ".png"),
                [] { Send::SendMsg(SendType::OpenLevelCollect); });
  if (r != kShot) return r;
  // The coins of the collect, a moment after it (the close above collected).
  grade.SetCurExp(grade.MaxExp());
  Send::SendMsg(SendType::OpenLevelCollect);
  Play(game, 1.6);
  WindowMgr::Instance().CloseWindow("CollectWindow");
  Play(game, 0.3);
  if (!backend.SaveScreenshot(dir / ("Collected" + suffix + ".png"))) return kNoPicture;
  Play(game, 1.5);
  r = Shoot(game, backend, "UnlockWindow", dir / ("UnlockWindow" + suffix + ".png"), [] {
    ScreenLinks::Get().OpenUnlockWin(UnlockType::Road, nullptr, UnlockWinMode::Normal);
  });
  if (r != kShot) return r;
  r = Shoot(game, backend, "UnlockWindow", dir / ("UnlockRefit" + suffix + ".png"), [] {
    RefitInfo* refit = RefitMgr::Instance().GetSortRefitInfoList(0).front();
    ScreenLinks::Get().OpenUnlockWin(UnlockType::Refit, refit, UnlockWinMode::Super);
  });
  if (r != kShot) return r;
  // A player at world 1's level with its price in hand, on the first look at the map.
  grade.SetCurGrade(50);
  CurrencyMgr::Instance().SetGold(12000);
  r = Shoot(game, backend, "StationWindow", dir / ("StationWindow" + suffix + ".png"),
            [] { WindowMgr::Instance().OpenWindow<StationWindow>(); });
  if (r != kShot) return r;
  // Closing the map the first time brought the world tip.
  Play(game, 1.2);
  if (!WindowMgr::Instance().IsOpen("WorldTipWindow")) return kNotOpen;
  if (!backend.SaveScreenshot(dir / ("WorldTipWindow" + suffix + ".png"))) return kNoPicture;
  LocalSave::UseStore(nullptr);
  return kShot;
}

bool Grey(const Rgb& c) { return std::abs(c[0] - c[1]) < 12 && std::abs(c[1] - c[2]) < 16 && c[0] > 120 && c[0] < 225; }
bool Road(const Rgb& c) { return c[0] > 60 && c[0] < 125 && c[2] > c[0] && c[2] - c[0] < 30; }
bool Orange(const Rgb& c) { return c[0] > 220 && c[1] > 110 && c[1] < 200 && c[2] < 90; }
bool RowBlue(const Rgb& c) { return c[0] > 170 && c[0] < 215 && c[1] > 220 && c[2] > 245; }

void CheckPictures(const std::filesystem::path& dir, const std::string& suffix) {
  PngImage collect, collected, unlock, refit, station, tip;
  ASSERT_TRUE(refit.Load(dir / ("UnlockRefit" + suffix + ".png")));
  ASSERT_TRUE(collected.Load(dir / ("Collected" + suffix + ".png")));
  ASSERT_TRUE(collect.Load(dir / ("CollectWindow" + suffix + ".png")));
  ASSERT_TRUE(unlock.Load(dir / ("UnlockWindow" + suffix + ".png")));
  ASSERT_TRUE(station.Load(dir / ("StationWindow" + suffix + ".png")));
  ASSERT_TRUE(tip.Load(dir / ("WorldTipWindow" + suffix + ".png")));

  // The collect window: the panel's face, the coin, the grey locked x3 at the left and
  // the green plain collect at the right; the station around the panel is dimmed.
  EXPECT_GT(Count(collect, -280, 0, 280, 200, PanelFace), 20000);
  EXPECT_GT(Count(collect, -50, 95, 50, 165, Gold), 1500) << "the coin";
  EXPECT_GT(Count(collect, -250, -230, -40, -170, Grey), 2500) << "the locked x3 button";
  EXPECT_GT(Count(collect, 40, -230, 250, -170, Green), 2500) << "the plain collect";
  EXPECT_GT(Count(collect, -140, 300, 140, 320, Orange), 1500) << "the title's banner";
  // Once collected: coins over the middle of the station, where no coin lay before.
  EXPECT_GT(Count(collected, -200, -200, 200, 200, Gold), Count(collect, -200, -200, 200, 200, Gold) / 4 + 300)
      << "the coins of the collect";
  // The unlock window: the road icon over the panel and the green OK.
  EXPECT_GT(Count(unlock, -40, 60, 40, 120, Road), 1500) << "the road";
  EXPECT_GT(Count(unlock, -100, -220, 100, -170, Green), 2500) << "the sure button";
  // The refit's picture in its round frame, where the road was.
  EXPECT_LT(Count(refit, -40, 60, 40, 120, Road), Count(unlock, -40, 60, 40, 120, Road) / 2) << "no road";
  EXPECT_GT(Count(refit, -70, 20, 70, 160, PanelFace), 3000) << "the frame";
  // The map: rows in the blue of bought and for-sale worlds, the flags, and the orange
  // unlock button of world 1 on the second row.
  EXPECT_GT(Count(station, -290, 250, 290, 500, RowBlue), 30000) << "the first rows";
  EXPECT_GT(Count(station, 100, 200, 290, 400, Orange), 1500) << "world 1's unlock button";
  EXPECT_GT(Count(station, -300, -400, 300, 100, Dark), 500) << "texts and flags";
  // The tip: the coin and the green collect.
  EXPECT_GT(Count(tip, -50, 115, 50, 185, Gold), 1500);
  EXPECT_GT(Count(tip, -120, -250, 120, -190, Green), 3000);
}

void RunAndCheck(engine::SystemLanguage language, const std::string& suffix) {
  lapyard::test::TempDir temp;
  const std::filesystem::path dir = shot::Folder(temp);
  ASSERT_EQ(shot::ShootInChild([&] { return ShootTheWindows(dir, language, suffix); }), kShot)
      << "10 no window, 11 no start, 12 a window did not open, 13 no picture, "
         "14 a window did not close";
  CheckPictures(dir, suffix);
}

TEST(RewardWindowsShot, TheCollectUnlockMapAndTipWindowsDrawTheirPanelsAndButtons) {
  RunAndCheck(engine::SystemLanguage::English, "");
}

TEST(RewardWindowsShot, TheSameWindowsInThai) { RunAndCheck(engine::SystemLanguage::Thai, "_th"); }

// On a tall phone and a tablet the map fills the height it has: its top with the close
// button and the first row, and its bottom edge, all on the screen.
TEST(RewardWindowsShot, TheMapFitsTheTallPhoneAndTheTablet) {
  const std::pair<const char*, Shape> shapes[] = {{"phonex", {591, 1280, DeviceType::PhoneX}},
                                                  {"ipad", {900, 1200, DeviceType::Ipad}}};
  for (const auto& [name, shape] : shapes) {
    SCOPED_TRACE(name);
    lapyard::test::TempDir temp;
    const std::filesystem::path file = shot::Folder(temp) / ("StationWindow_" + std::string(name) + ".png");
    ASSERT_EQ(shot::ShootInChild([&] { return ShootTheMap(file, shape); }), kShot);
    PngImage img;
    ASSERT_TRUE(img.Load(file));
    ASSERT_EQ(img.width, shape.width);
    // Canvas units: 750 across; the panel spans the height less 250, 20 below the centre.
    const Canvas canvas(shape.width, shape.height);
    const float half = canvas.half;
    auto count = [&](float x0, float y0, float x1, float y1, bool (*test)(const Rgb&)) {
      return canvas.Count(img, x0, y0, x1, y1, test);
    };
    const float top = half - 145.0f, bottom = -half + 105.0f;
    EXPECT_GT(count(290, top - 50, 360, top + 20, CloseRed), 300) << "the close button";
    EXPECT_GT(count(-280, top - 250, 280, top - 80, RowBlue), 20000) << "the first row";
    EXPECT_GT(count(-300, bottom - 5, 300, bottom + 20, PanelFace), 3000) << "the panel's bottom";
  }
}

}  // namespace
}  // namespace lapyard
