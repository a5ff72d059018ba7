// A first run through the whole game on the headless backend: gold buys the station's
// statistics at their exact prices, experience carries the player to grade 50, world 1 is
// bought and becomes current, and world 0 then pays its income in the background every
// second; the quit saves the gold as a plain whole number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/economy/EconomyFixture.h"
#include "game/BattleMgr.h"
#include "game/Launch.h"
#include "services/SDKBundle.h"
#include "support/GameHarness.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::MsgLog;

BottomDataInfo& Stat(DataType type) {
  const BottomDatas d = BottomDataMgr::Instance().GetDatas(0);
  return *(type == DataType::Speed ? d.speedData : type == DataType::Price ? d.priceData : d.carData);
}

// Collect level-ups with the collect window closed until the grade is reached.
void LevelUpTo(GameHarness& h, int grade) {
  GradeMgr& g = GradeMgr::Instance();
  while (g.CurGrade() < grade) {
    Send::SendMsg(SendType::AddExp, (g.MaxExp() - g.CurExp()) / 1.6 + 1);
    ASSERT_TRUE(g.CanGradeUp());
    Send::SendMsg(SendType::GradeUpClick, 1);
    h.game->Frame();
  }
}

TEST(EconomyScenario, AFirstRunFromWorldZeroIntoWorldOne) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  ASSERT_EQ(BattleMgr::Instance().state, BattleState::Game);
  CurrencyMgr& money = CurrencyMgr::Instance();
  WorldMgr& worlds = WorldMgr::Instance();
  EXPECT_EQ(money.Gold(), 0);
  EXPECT_EQ(GradeMgr::Instance().CurGrade(), 1);
  EXPECT_EQ(worlds.WorldID(), 0);

  // Earnings, as the laps will bring them.
  money.AddGold(6000, GoldType::Gold);
  struct Buy {
    DataType type;
    double price;
  };
  const Buy buys[] = {{DataType::Speed, 110}, {DataType::Speed, 880}, {DataType::Price, 120},
                      {DataType::Price, 960}, {DataType::Car, 90},    {DataType::Car, 720},
                      {DataType::Car, 2430}};
  for (const Buy& b : buys) {
    BottomDataInfo& s = Stat(b.type);
    const double before = money.Gold();
    const int level = s.DataLevel();
    EXPECT_EQ(s.GetCost(), b.price) << DataTypeName(b.type) << " " << level;
    s.TryUpgrade(false);
    EXPECT_EQ(s.DataLevel(), level + 1);
    EXPECT_EQ(money.Gold(), before - b.price) << DataTypeName(b.type) << " " << level;
    h.game->Frame();
  }
  EXPECT_EQ(money.Gold(), 6000 - 5310);
  EXPECT_EQ(h.store.GetInt("BottomCarData0", -1), 3);
  EXPECT_FLOAT_EQ(Stat(DataType::Car).GetAttribute(), 4);

  LevelUpTo(h, 49);
  EXPECT_EQ(worlds.GetWorldInfo(1)->State(), StationState::Lock);
  LevelUpTo(h, 50);
  EXPECT_EQ(worlds.GetWorldInfo(1)->State(), StationState::CanUnlock);
  EXPECT_EQ(worlds.GetWorldInfo(2)->State(), StationState::Lock);
  EXPECT_EQ(h.store.GetInt("Grade", 0), 50);

  // The level-up collects have paid their share of the station's income on the way.
  money.SetGold(12000);
  EXPECT_TRUE(worlds.IsCanUnlock());
  MsgLog changes{SendType::WorldChange};
  worlds.GetWorldInfo(1)->TryUnlcock();
  EXPECT_EQ(money.Gold(), 2000);
  EXPECT_EQ(worlds.WorldID(), 1);
  EXPECT_EQ(changes.lines, (std::vector<std::string>{"WorldChange 1"}));
  EXPECT_EQ(worlds.GetWorldInfo(0)->State(), StationState::Unlock);
  EXPECT_EQ(worlds.GetWorldInfo(1)->State(), StationState::InUse);
  // World 1's statistics are bought from now on, world 0's no longer.
  Stat(DataType::Speed).TryUpgrade(false);
  EXPECT_EQ(Stat(DataType::Speed).DataLevel(), 2);

  // World 0 in the background: two laps a second at 45 gold, without the queue's factor.
  WorldLinks::Get().timesEarn = [](int w) { return w == 0 ? 45.0 : 0.0; };
  WorldLinks::Get().vipProb = [](int) { return 0.0f; };
  WorldLinks::Get().secondsEarnTimes = [](int w) { return w == 0 ? 2.0f : 0.0f; };
  MsgLog pay{SendType::GoldChange};
  h.game->Frame();  // the first payment comes at once
  EXPECT_EQ(pay.Of(SendType::GoldChange), (std::vector<std::string>{"GoldChange 90 2090", "GoldChange"}));
  h.game->RunSeconds(0.99);
  EXPECT_EQ(pay.lines.size(), 2u);
  h.game->RunSeconds(2.05);
  EXPECT_EQ(pay.Of(SendType::GoldChange),
            (std::vector<std::string>{"GoldChange 90 2090", "GoldChange", "GoldChange 90 2180", "GoldChange",
                                      "GoldChange 90 2270", "GoldChange", "GoldChange 90 2360", "GoldChange"}));

  // The first-run event, a level event and its attribution event per grade, and one
  // "bottom" event per bought level.
  size_t bottom = 0, level = 0, total = 0;
  for (const AnalyticsEvent& e : SDKBundle::Events()) {
    bottom += e.name == "bottom";
    level += e.name == "level";
    total += e.name == "level_Total_Count";
  }
  EXPECT_EQ(bottom, 7u);
  EXPECT_EQ(level, 50u);
  EXPECT_EQ(total, 49u);

  h.game->Quit();
  EXPECT_FALSE(h.game->Frame());
  EXPECT_EQ(h.store.GetString("CURRENT_NAME", ""), "2360");
  EXPECT_EQ(h.store.GetInt("Station_Index", -1), 1);
  EXPECT_EQ(h.store.GetInt("UnlockStationId1", 0), 1);
}

TEST(EconomyScenario, TheProgressComesBackAfterARestart) {
  GameHarness h;
  h.store.SetString("CURRENT_NAME", "123456789012345678901");
  h.store.SetString("SUPER_NAME", "25");
  h.store.SetInt("Grade", 120);
  h.store.SetString("Max_Exp", "5000000");
  h.store.SetInt("UnlockStationId1", 1);
  h.store.SetInt("UnlockStationId2", 1);
  h.store.SetInt("Station_Index", 2);
  h.store.SetInt("BottomPriceData2", 7);
  ASSERT_TRUE(h.StartUp());
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 123456789012345678901.0);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 25);
  EXPECT_EQ(GradeMgr::Instance().CurGrade(), 120);
  EXPECT_EQ(WorldMgr::Instance().WorldID(), 2);
  std::vector<StationState> states;
  for (const WorldInfo& w : WorldMgr::Instance().WorldInfoList()) states.push_back(w.State());
  EXPECT_EQ(states, (std::vector<StationState>{StationState::Unlock, StationState::Unlock, StationState::InUse,
                                               StationState::Lock, StationState::Lock, StationState::Lock,
                                               StationState::Lock, StationState::Lock}));
  EXPECT_EQ(BottomDataMgr::Instance().GetCurDatas().priceData->DataLevel(), 7);
  h.game->Quit();
  h.game->Frame();
  // Whole digits with no exponent: the shortest digits that read back, then zeros.
  EXPECT_EQ(h.store.GetString("CURRENT_NAME", ""), "123456789012345680000");
}

}  // namespace
}  // namespace lapyard
