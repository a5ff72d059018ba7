// The facilities window as a player sees it in a real window: the waiting area alone in
// the frame without tabs, then, with every facility revealed, each of the four pages under
// its tabs, and the super upgrade of a refit, in English, Thai and Japanese. Set
// LAPYARD_SHOT_DIR to keep the pictures.
// The game runs in a child process, so its singletons leave the other window tests alone.

#include <gtest/gtest.h>

#include <string>

#include "app/Game.h"
#include "boosters/FacilityMgr.h"
#include "core/bus/Send.h"
#include "core/settings/SettingsMgr.h"
#include "economy/BottomDataMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/RefitMgr.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "ui/FacilitiesWindow.h"
#include "ui/RefitUpgradeWindow.h"
#include "ui/WindowMgr.h"
#include "window/ShotHarness.h"

namespace lapyard {
namespace {

using namespace shot;

enum Outcome { kShot = 0, kNoWindow = 10, kNoStart, kNotOpen, kNoPicture };

constexpr const char* kPages[] = {"Wait", "Refit", "Manager", "Ultra"};

int ShootThePages(const std::filesystem::path& dir, engine::SystemLanguage language, const std::string& suffix) {
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  shot::ShotGame shooting(backend);
  Game& game = shooting.game;
  if (!shooting.Start()) return kNoStart;
  SettingsMgr::Instance().SetCurLang(language);
  CurrencyMgr::Instance().SetGold(3000);
  BottomDataInfo& car = *BottomDataMgr::Instance().GetDatas(0).carData;
  car.SetDataLevel(3);
  Play(game, 0.5);

  WindowMgr& windows = WindowMgr::Instance();
  windows.OpenWindow<FacilitiesWindow>();
  Play(game, 1.6);
  if (!windows.IsOpen(FacilitiesWindow::kName)) return kNotOpen;
  if (!backend.SaveScreenshot(dir / ("FacilitiesSingle" + suffix + ".png"))) return kNoPicture;
  windows.CloseWindow<FacilitiesWindow>();
  Play(game, 0.5);

  // Every page revealed, a refit bought so that its super upgrade is on offer, and gold for
  // some of what the pages sell.
  car.SetDataLevel(14);
  GradeMgr::Instance().SetCurGrade(30);
  CurrencyMgr::Instance().SetGold(1e9);
  RefitMgr::Instance().GetRefitInfoList(0)[0].SetCurLevel(2);
  CurrencyMgr::Instance().SetGold(2500);
  windows.OpenWindow<FacilitiesWindow>();
  Play(game, 1.6);
  for (int page = 0; page < 4; ++page) {
    Send::SendMsg(SendType::FacilitiesChoosePage, page + 1);
    Play(game, 0.5);
    if (!windows.IsOpen(FacilitiesWindow::kName)) return kNotOpen;
    if (!backend.SaveScreenshot(dir / ("Facilities" + std::string(kPages[page]) + suffix + ".png"))) return kNoPicture;
  }
  Send::SendMsg(SendType::FacilitiesChoosePage, 2);
  Play(game, 0.3);
  ClickButton(FacilitiesWindow::kName, "Root/part/refitRoot/content/refitting1001/btnAD");
  Play(game, 3.0);  // the advert loads meanwhile
  if (!windows.IsOpen(RefitUpgradeWindow::kName)) return kNotOpen;
  if (!backend.SaveScreenshot(dir / ("RefitUpgradeWindow" + suffix + ".png"))) return kNoPicture;
  return kShot;
}

bool Red(const Rgb& c) { return c[0] > 200 && c[1] < 130 && c[2] < 140; }
bool Orange(const Rgb& c) { return c[0] > 220 && c[1] > 110 && c[1] < 200 && c[2] < 90; }

void RunAndCheck(engine::SystemLanguage language, const std::string& suffix) {
  lapyard::test::TempDir temp;
  const std::filesystem::path dir = shot::Folder(temp);
  ASSERT_EQ(shot::ShootInChild([&] { return ShootThePages(dir, language, suffix); }), kShot)
      << "10 no window, 11 no start, 12 a window did not open, 13 no picture";
  PngImage single, wait, refit, manager, ultra, upgrade;
  ASSERT_TRUE(single.Load(dir / ("FacilitiesSingle" + suffix + ".png")));
  ASSERT_TRUE(wait.Load(dir / ("FacilitiesWait" + suffix + ".png")));
  ASSERT_TRUE(refit.Load(dir / ("FacilitiesRefit" + suffix + ".png")));
  ASSERT_TRUE(manager.Load(dir / ("FacilitiesManager" + suffix + ".png")));
  ASSERT_TRUE(ultra.Load(dir / ("FacilitiesUltra" + suffix + ".png")));
  ASSERT_TRUE(upgrade.Load(dir / ("RefitUpgradeWindow" + suffix + ".png")));

  // Alone, the waiting area has no tabs: no red tab faces along the top of the frame.
  EXPECT_LT(Count(single, -300, 440, 200, 500, Red), 300) << "no tabs";
  EXPECT_GT(Count(wait, -300, 440, 200, 500, Red), 5000) << "the tabs not chosen are red";
  // The panel's face, and the rows' green buttons where there is gold for them.
  EXPECT_GT(Count(single, -300, -400, 300, 400, PanelFace), 50000);
  EXPECT_GT(Count(wait, 100, 250, 300, 360, Orange), 2000) << "the queue's upgrade, in reach";
  EXPECT_GT(Count(wait, 100, 50, 300, 150, Green), 2000) << "the customers' free-upgrade advert";
  EXPECT_GT(Count(refit, 100, -100, 300, 420, Green), 2000) << "the refits' green buttons";
  // The timed modes' pages: the diamond button, green while it can be bought.
  EXPECT_GT(Count(manager, -140, -380, 140, -280, Green), 3000) << "the manager's free button";
  EXPECT_GT(Count(ultra, -140, -380, 140, -280, Green), 3000) << "ultra's free button";
  EXPECT_GT(Count(upgrade, -280, -300, 280, 300, PanelFace), 20000);
}

TEST(FacilitiesShot, TheWindowAloneAndEachPageUnderItsTabs) { RunAndCheck(engine::SystemLanguage::English, ""); }

TEST(FacilitiesShot, TheSamePagesInThai) { RunAndCheck(engine::SystemLanguage::Thai, "_th"); }

TEST(FacilitiesShot, TheSamePagesInJapanese) { RunAndCheck(engine::SystemLanguage::Japanese, "_ja"); }

}  // namespace
}  // namespace lapyard
