// The tutorial, the waiting area, the refits and the road in a running game on the headless
// backend: steps announce themselves after their seconds of play as the Car statistic
// grows, a waiting-area level and a refit are bought, the road of world 0 rises with the
// grade with the lap the cars are given, and everything comes back after a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/FacilityMgr.h"
#include "economy/TeachMgr.h"
#include "core/economy/EconomyFixture.h"
#include "game/Launch.h"
#include "economy/RefitMgr.h"
#include "economy/RoadMgr.h"
#include "services/SDKBundle.h"
#include "station/PathMgr.h"
#include "economy/WaitingMgr.h"
#include "support/GameHarness.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::MsgLog;

void KeepStep(void* self, const MsgArgs& a) {
  const TeachInfo* t = a.Ptr<TeachInfo>(0);
  static_cast<std::vector<int>*>(self)->push_back(t ? t->Teach_Index() : -1);
}

TEST(ProgressScenario, StepsOpenWithTheCarsAndTheGradeOpensRefitsAndRoads) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  std::vector<int> steps;
  Send::RegisterMsg(SendType::CanShowTeach, BroadcastCallBack::Function<&KeepStep>(&steps));

  // Step 1 (Car level 0, 3 s) counts from the first frame of play; step 2 waits for Car level 1.
  h.game->RunSeconds(2.9);
  EXPECT_TRUE(steps.empty());
  h.game->RunSeconds(0.2);
  EXPECT_EQ(steps, (std::vector<int>{1}));
  TeachInfo& bottom = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_BOTTOM);
  EXPECT_FALSE(bottom.IsEnoguhLevel());
  CurrencyMgr& money = CurrencyMgr::Instance();
  money.AddGold(90, GoldType::Gold);
  BottomDataMgr::Instance().GetDatas(0).carData->TryUpgrade(false);
  h.game->RunSeconds(2.1);
  EXPECT_EQ(steps, (std::vector<int>{1, 2}));
  EXPECT_TRUE(bottom.CanShow());
  bottom.SetHasTeach(true);  // the bottom panel's reveal

  // The waiting area: the first Customers level, and the customer timer sees it.
  money.AddGold(2560, GoldType::Gold);
  MsgLog waiting{SendType::WaitingInfoChange};
  WaitingMgr::Instance().GetCurWaitData().customersInfo->TryUpgrade(false);
  EXPECT_EQ(waiting.lines, (std::vector<std::string>{"WaitingInfoChange 0"}));
  EXPECT_FLOAT_EQ(WorldLinks::Get().Customers(0), 11);
  EXPECT_EQ(money.Gold(), 0);

  // Grade 6 opens the street lights and the balloon, with their tip; the lights are bought.
  MsgLog tips{SendType::SetRefitTip, SendType::UnlockRoad};
  GradeMgr::Instance().SetCurGrade(6);
  EXPECT_EQ(tips.lines, (std::vector<std::string>{"SetRefitTip true", "SetRefitTip true"}));
  EXPECT_FALSE(RefitMgr::Instance().IsCanUnlock(0));  // no gold yet
  money.AddGold(22628, GoldType::Gold);
  EXPECT_TRUE(RefitMgr::Instance().IsCanUnlock(0));
  SDKBundle::ClearEvents();
  RefitMgr::Instance().GetRefitInfoList(0)[0].TryUpgrade(false);
  EXPECT_EQ(RefitMgr::Instance().GetRefitInfoList(0)[0].CurLevel(), 1);
  EXPECT_EQ(h.store.GetInt("RefitStreet lights0", 0), 1);
  ASSERT_EQ(SDKBundle::Events().size(), 1u);
  EXPECT_EQ(SDKBundle::Events()[0].name, "ornament");

  // Grade 15 opens the speed boost (10) and the billboard (14), each tipped this run; the
  // road of world 0 rises at once, as the road view asks for its level on the grade change.
  tips.lines.clear();
  GradeMgr::Instance().SetCurGrade(15);
  h.game->Frame();
  EXPECT_EQ(tips.lines, (std::vector<std::string>{"SetRefitTip true", "SetRefitTip true", "UnlockRoad 0 2"}));
  // A car asking for its lap: road level 2's plain lap, as the SpeedUp refit is not at 3.
  const engine::SplinePathComponent* lap = PathMgr::Instance().GetCarPath(0);
  ASSERT_NE(lap, nullptr);
  EXPECT_EQ(lap, PathMgr::Instance().GetPathItemView(0)->CarPathList()[0]);
  EXPECT_EQ(PathMgr::Instance().GetPathItemView(0)->RoadID, 1);
  EXPECT_EQ(tips.lines, (std::vector<std::string>{"SetRefitTip true", "SetRefitTip true", "UnlockRoad 0 2"}));

  h.game->Quit();
  EXPECT_FALSE(h.game->Frame());
  EXPECT_EQ(h.store.GetInt("TeachBottom", 0), 1);
  EXPECT_GE(h.store.GetFloat("Teach_Cut_Down_1", 0), 3.0f);
  EXPECT_EQ(h.store.GetInt("WaittingCustomers0", 0), 1);
  EXPECT_EQ(h.store.GetInt("Station_Tip0", -1), 0);
  EXPECT_EQ(h.store.GetInt("Road0", 0), 2);
  Send::UnregisterReceiver(&steps);
}

TEST(ProgressScenario, TheProgressComesBackAfterARestart) {
  GameHarness h;
  h.store.SetInt("Grade", 40);
  h.store.SetInt("BottomCarData0", 6);
  h.store.SetFloat("Teach_Cut_Down_7", 4);
  h.store.SetInt("TeachRefit", 0);
  h.store.SetInt("WaittingQueue0", 3);
  h.store.SetInt("RefitSpeed boost0", 2);
  h.store.SetInt("SUPER_REFIT_3_0", 1);
  h.store.SetInt("Road0", 3);
  h.store.SetInt("FacilityShow_Refit", 0);
  ASSERT_TRUE(h.StartUp());
  TeachInfo& refit = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_REFIT);
  EXPECT_EQ(refit.CurTime(), 4);
  EXPECT_TRUE(refit.IsEnoguhLevel());
  EXPECT_FALSE(refit.CanShow());
  EXPECT_FLOAT_EQ(WaitingMgr::Instance().GetCurWaitData().QueueInfo->GetAttribute(), 7);
  EXPECT_EQ(RefitMgr::Instance().GetRefitLevel(0, RefitType::SpeedUp), 2);
  EXPECT_TRUE(RefitMgr::Instance().IsSuperSpeedUp(0));
  EXPECT_FALSE(FacilityMgr::Instance().GetFacilityInfo(FacilitiesType::Refit)->IsShow());
  EXPECT_TRUE(FacilityMgr::Instance().GetFacilityInfo(FacilitiesType::Refit)->IsEnoughLevel());
  EXPECT_TRUE(FacilityMgr::Instance().GetFacilityInfo(FacilitiesType::Manager)->IsShow());

  // The stored road level is already the grade's: nothing to announce.
  MsgLog roads{SendType::UnlockRoad};
  EXPECT_EQ(RoadMgr::Instance().GetRoadLevel(0), 3);
  EXPECT_TRUE(roads.lines.empty());

  // Step 7 finishes its remaining 6 s of play and announces itself once.
  MsgLog teach{SendType::CanShowTeach};
  h.game->RunSeconds(5.9);
  const size_t before = teach.lines.size();
  h.game->RunSeconds(0.2);
  EXPECT_TRUE(refit.CanShow());
  EXPECT_EQ(teach.lines.size(), before + 1);
}

}  // namespace
}  // namespace lapyard
