// The super manager and ultra mode in a whole game: what their purchases cost and give,
// that a mode works only while the tuning enables it and time is left, what the super
// manager buys by itself in a minute and that it stops with its time, and ultra's free offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/BonusMgr.h"
#include "boosters/SuperManagerMgr.h"
#include "boosters/UltraMgr.h"
#include "core/save/LocalSave.h"
#include "core/tuning/JsonMgr.h"
#include "economy/BottomDataMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/RefitMgr.h"
#include "economy/TeachMgr.h"
#include "economy/WaitingMgr.h"
#include "economy/WorldMgr.h"
#include "services/SDKBundle.h"
#include "station/PlayerMgr.h"
#include "support/GameHarness.h"
#include "support/RunProgram.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"
#include "ui/CollectWindow.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::Recorder;
using testing::RunConsole;
using testing::ScriptRun;

void UseTuning(const std::string& json) {
  test::TempDir dir;
  test::WriteFile(dir / "tuning.json", json);
  ASSERT_TRUE(JsonMgr::Instance().LoadFile(dir / "tuning.json"));
}

struct Booted {
  Booted() { EXPECT_TRUE(h.StartUp()); }
  void Seconds(double seconds) {
    const long frames = std::lround(seconds * 60.0);
    for (long i = 0; i < frames; ++i) h.game->Frame();
  }
  GameHarness h;
};

// Whether the reward for time away would be tripled without an advert.
bool OfflineTripleFree() {
  CollectWindow* w = CollectWindow::Instance();
  if (!w) {
    ADD_FAILURE() << "no collect window";
    return false;
  }
  w->SetData(CollectType::Offline, 100);
  return w->isFree();
}

int Events(std::string_view name) {
  int n = 0;
  for (const auto& e : SDKBundle::Events()) n += e.name == name ? 1 : 0;
  return n;
}

// A purchase script and the lines it must print.
struct Purchase {
  const char* name;
  const char* tuning;
  const char* script;
  std::vector<const char*> lines;
};

class TimedModePurchase : public ::testing::TestWithParam<Purchase> {};

TEST_P(TimedModePurchase, CostsAndGivesAsTheTuningSays) {
  const Purchase& p = GetParam();
  Booted g;
  UseTuning(p.tuning);
  const ScriptRun r = RunConsole(g.h, p.script);
  EXPECT_EQ(r.code, 0) << r.Failures();
  for (const char* line : p.lines) EXPECT_TRUE(r.Has(line)) << line;
}

INSTANTIATE_TEST_SUITE_P(
    TimedModes, TimedModePurchase,
    ::testing::Values(
        Purchase{"ManagerFirstFreeThenPaidThenRefused", "{}",
                 "set diamond 150\nbuy manager\nbuy manager\nbuy manager\nexpect manager 180\n",
                 {"buy manager: free, 60 s left, diamonds 150", "buy manager: 180 s left, diamonds 50",
                  "buy manager: not enough diamonds (50 < 100)"}},
        Purchase{"UltraAddsToWhatIsLeft", "{}",
                 "set diamond 200\nbuy ultra\nadvance 30.1\nexpect ultra 30\nbuy ultra\nexpect diamond 0\n",
                 {"buy ultra: free, 60 s left, diamonds 200", "buy ultra: 150 s left, diamonds 0"}},
        Purchase{"PricesFromTheTuning", R"({"super_manager_cost": 7, "super_manager_time": 10, "ultra_free_time": 5})",
                 "set diamond 7\nbuy manager\nbuy manager\nbuy ultra\n",
                 {"buy manager: free, 60 s left, diamonds 7", "buy manager: 70 s left, diamonds 0",
                  "buy ultra: free, 5 s left, diamonds 0"}},
        Purchase{"SwitchedOffNotEvenFree", R"({"super_manager_enable": false, "ultra_enable": false})",
                 "set diamond 1000\nbuy manager\nbuy ultra\nexpect manager 0\nexpect ultra 0\n"
                 "expect pref FIRST_SUPER_MGR <absent>\n",
                 {"buy manager: switched off by the tuning", "buy ultra: switched off by the tuning"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimedModes, APaidPurchaseIsReportedAndAFreeOneIsNot) {
  Booted g;
  CurrencyMgr::Instance().SetDiamond(300);
  SDKBundle::ClearEvents();
  ASSERT_TRUE(SuperManagerMgr::Instance().TryBuy());
  ASSERT_TRUE(UltraMgr::Instance().TryBuy());
  EXPECT_EQ(Events("super_manager_cost") + Events("ultra_mode_cost"), 0);
  ASSERT_TRUE(SuperManagerMgr::Instance().TryBuy());
  ASSERT_TRUE(UltraMgr::Instance().TryBuy());
  EXPECT_EQ(Events("super_manager_cost"), 1);
  EXPECT_EQ(Events("ultra_mode_cost"), 1);
  EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 0);
}

// A mode the tuning switched off keeps its time but does nothing with it.
TEST(TimedModes, ADisabledModeKeepsItsTimeAndDoesNothing) {
  Booted g;
  LocalSave::SetInt(BonusMgr::FREE_BONUS_KEY, 1);  // the free first offer is gone
  SuperManagerMgr::Instance().SetSuperMgrTime(40);
  UltraMgr::Instance().SetUltraTime(40);
  UseTuning(R"({"super_manager_enable": false, "ultra_enable": false})");
  CurrencyMgr::Instance().SetGold(1e12);
  const int car = BottomDataMgr::Instance().GetDatas(0).carData->DataLevel();
  g.Seconds(10);
  EXPECT_FLOAT_EQ(SuperManagerMgr::Instance().SuperMgrTime(), 40);
  EXPECT_FLOAT_EQ(UltraMgr::Instance().UltraTime(), 40);
  EXPECT_FALSE(SuperManagerMgr::Instance().IsActiveSuperMgr());
  EXPECT_FALSE(UltraMgr::Instance().IsActiveUltra());
  EXPECT_EQ(BottomDataMgr::Instance().GetDatas(0).carData->DataLevel(), car);
  EXPECT_FALSE(BonusMgr::Instance().IsOfferFree());
  EXPECT_FALSE(OfflineTripleFree());
  // Switched on again, the same time runs and works.
  UseTuning("{}");
  g.Seconds(10);
  EXPECT_NEAR(SuperManagerMgr::Instance().SuperMgrTime(), 30, 0.05);
  EXPECT_GT(BottomDataMgr::Instance().GetDatas(0).carData->DataLevel(), car);
  EXPECT_TRUE(BonusMgr::Instance().IsOfferFree());
}

// A new player's station with the free minute: everything the gold allows is bought as it
// comes in, and nothing more once the minute is over.
TEST(TimedModes, TheSuperManagerBuysWhatTheGoldAllowsForItsMinuteAndThenStops) {
  Booted g;
  Recorder rec;
  rec.Hear({SendType::SuperMgrClickData});
  CurrencyMgr::Instance().SetGold(3000);
  const BottomDatas d = BottomDataMgr::Instance().GetDatas(0);
  BottomDataInfo* const stats[] = {d.speedData, d.priceData, d.carData};
  int before[3];
  for (int i = 0; i < 3; ++i) before[i] = stats[i]->DataLevel();
  ASSERT_TRUE(SuperManagerMgr::Instance().TryBuy());
  g.Seconds(1.0);
  // A level of each a frame: the gold is spent within the first second.
  for (const BottomDataInfo* s : stats) EXPECT_FALSE(s->CanUpgrade()) << s->SaveKey();
  EXPECT_LT(CurrencyMgr::Instance().Gold(), 3000);
  EXPECT_FLOAT_EQ(PlayerMgr::Instance().ClickTime(), PlayerMgr::CLICK_UP_TIME);
  g.Seconds(58.9);
  ASSERT_TRUE(SuperManagerMgr::Instance().IsActiveSuperMgr());
  for (const BottomDataInfo* s : stats) EXPECT_FALSE(s->CanUpgrade()) << s->SaveKey();
  EXPECT_FLOAT_EQ(PlayerMgr::Instance().ClickTime(), PlayerMgr::CLICK_UP_TIME) << "the tap boost never ran out";
  g.Seconds(0.2);
  ASSERT_FALSE(SuperManagerMgr::Instance().IsActiveSuperMgr());
  int levels[3];
  for (int i = 0; i < 3; ++i) levels[i] = stats[i]->DataLevel();
  // Every level bought was heard by the bottom panel, one message a level.
  int bought = 0;
  for (int i = 0; i < 3; ++i) bought += levels[i] - before[i];
  EXPECT_EQ(static_cast<int>(rec.With("msg").size()), bought);
  EXPECT_GE(levels[2] - before[2], 3) << "the cars come first, as the gold allows";
  CurrencyMgr::Instance().SetGold(1e12);
  g.Seconds(5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(stats[i]->DataLevel(), levels[i]);
  EXPECT_FLOAT_EQ(SuperManagerMgr::Instance().SuperMgrTime(), 0);
}

// A grown station: refits and the waiting area once their steps are reached, and the
// level-up with its bonus of 2 % of a minute's earnings, within one frame.
TEST(TimedModes, TheSuperManagerTakesTheLevelUpRefitsAndWaitingAreaInOneFrame) {
  Booted g;
  Recorder rec;
  rec.Hear({SendType::SuperMgrClickLevel, SendType::SuperMgrClickRefit, SendType::SuperMgrClickWait});
  GradeMgr& grade = GradeMgr::Instance();
  grade.SetCurGrade(30);
  grade.SetCurExp(grade.MaxExp());
  // The refits' step (the last of the two) comes with the first world's car level.
  BottomDataInfo* car = BottomDataMgr::Instance().GetDatas(0).carData;
  while (!TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_REFIT).IsEnoguhLevel()) car->FreeUpgrade();
  CurrencyMgr::Instance().SetGold(1e9);
  const int customers = WaitingMgr::Instance().GetWaitData(0).customersInfo->DataLevel();
  ASSERT_TRUE(SuperManagerMgr::Instance().TryBuy());
  g.Seconds(1.0 / 60.0);
  EXPECT_EQ(grade.CurGrade(), 31);
  EXPECT_DOUBLE_EQ(grade.CurExp(), 0);
  EXPECT_GT(WaitingMgr::Instance().GetWaitData(0).customersInfo->DataLevel(), customers);
  int refitLevels = 0;
  for (const RefitInfo& r : RefitMgr::Instance().GetRefitInfoList(0)) refitLevels += r.CurLevel();
  EXPECT_GT(refitLevels, 0);
  const std::vector<std::string> heard = rec.With("msg");
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "msg SuperMgrClickLevel"), 1);
  EXPECT_GT(std::count(heard.begin(), heard.end(), "msg SuperMgrClickRefit"), 0);
  EXPECT_GT(std::count(heard.begin(), heard.end(), "msg SuperMgrClickWait"), 0);
}

TEST(TimedModes, TheLevelUpBonusIsTwoPercentOfAMinutesEarnings) {
  Booted g;
  GradeMgr& grade = GradeMgr::Instance();
  grade.SetCurExp(grade.MaxExp());
  // Nothing to buy: the gold changes by the bonus alone.
  CurrencyMgr::Instance().SetGold(0);
  const double bonus = WorldMgr::Instance().GetTotatlMinEarn() * static_cast<double>(0.02f);
  ASSERT_GT(bonus, 0);
  ASSERT_TRUE(SuperManagerMgr::Instance().TryBuy());
  g.Seconds(1.0 / 60.0);
  EXPECT_EQ(grade.CurGrade(), 2);
  // The balance keeps whole gold.
  EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), RoundHalfEven(bonus));
}

TEST(TimedModes, UltraMakesTheOffersFreeWhileItRuns) {
  Booted g;
  LocalSave::SetInt(BonusMgr::FREE_BONUS_KEY, 1);  // the free first offer is gone
  EXPECT_FALSE(BonusMgr::Instance().IsOfferFree());
  EXPECT_FALSE(OfflineTripleFree());
  ASSERT_TRUE(UltraMgr::Instance().TryBuy());
  EXPECT_TRUE(BonusMgr::Instance().IsOfferFree());
  EXPECT_TRUE(OfflineTripleFree());
  g.Seconds(59.9);
  EXPECT_TRUE(BonusMgr::Instance().IsOfferFree());
  g.Seconds(0.2);
  EXPECT_FALSE(BonusMgr::Instance().IsOfferFree());
  EXPECT_FALSE(OfflineTripleFree());
}

// Closed with time left, a mode has the same time left at the next start.
TEST(TimedModes, TheTimeLeftSurvivesARestartAndDoesNotRunWhileClosed) {
  test::TempDir dir;
  test::WriteFile(dir / "first.script", "buy ultra\nbuy manager\nadvance 10.1\nexpect ultra 50\n");
  test::WriteFile(dir / "second.script", "clock advance 3600\nexpect ultra 50\nexpect manager 50\nadvance 20\n"
                                         "expect ultra 30\n");
  const std::string common = "--headless --profile " + (dir / "p").string();
  for (const char* script : {"first", "second"}) {
    const testing::ProgramRun run = testing::RunProgram(
        common + " --script " + (dir / (std::string(script) + ".script")).string(), testing::Stderr::Dropped);
    EXPECT_EQ(run.code, 0) << script << "\n" << run.out;
  }
}

}  // namespace
}  // namespace lapyard

namespace lapyard {
namespace {

// Each mode's timer tip over the bottom panel counts its time down and slides away with it.
TEST(TimedModes, TheTimerTipsShowTheTimeLeftWhileAModeRuns) {
  Booted g;
  const ScriptRun r = RunConsole(g.h,
                                 "expect ui Root/BottomPanel/ultraTip hidden\nbuy ultra\nadvance 1.5\n"
                                 "expect ui Root/BottomPanel/ultraTip/txtTime text \"00:59\"\n"
                                 "expect ui Root/BottomPanel/managerTip hidden\nbuy manager\nadvance 30\n"
                                 "expect ui Root/BottomPanel/managerTip/txtTime text \"00:31\"\n"
                                 "expect ui Root/BottomPanel/ultraTip/txtTime text \"00:29\"\nadvance 30\n"
                                 "expect ui Root/BottomPanel/ultraTip hidden\n"
                                 "expect ui Root/BottomPanel/managerTip/txtTime text \"00:01\"\nadvance 1.5\n"
                                 "expect ui Root/BottomPanel/managerTip hidden\n");
  EXPECT_EQ(r.code, 0) << r.Failures();
}

}  // namespace
}  // namespace lapyard
