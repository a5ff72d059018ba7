// The first minutes of a fresh profile on the headless backend at 1/32 s a frame: the timer
// makes the first customer, who walks in and waits; the world sends the first wave, the car
// goes round and pays, parks, and the customer walks out while the next wave leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/ScriptValues.h"
#include "game/Launch.h"
#include "economy/CurrencyMgr.h"
#include "station/EarnMgr.h"
#include "economy/GradeMgr.h"
#include "economy/WorldMgr.h"
#include "economy/BottomDataInfo.h"
#include "station/CarMgr.h"
#include "station/HumanMgr.h"
#include "station/ParkInfo.h"
#include "station/TrafficLightMgr.h"
#include "support/GameHarness.h"

namespace lapyard {
namespace {

using testing::GameHarness;

// Every message of the station loop with the frame it came in and its int or double
// arguments ("AddExp 45", "DriveCars 0 1").
struct Timeline {
  Timeline() {
    for (SendType t : {SendType::CreateHuman, SendType::CurrentHumanInfoChange, SendType::WaitingInfoChange,
                       SendType::DriveCars, SendType::HumanDrive, SendType::RefreshHumanQueue, SendType::AddEarn,
                       SendType::AddExp, SendType::TryAddOrderCount, SendType::ClearCarInfo,
                       SendType::RefreshOuterHuman, SendType::RefreshEnterHuman, SendType::CanSupplementCar,
                       SendType::RemoveHumanInfo}) {
      Send::RegisterMsg(t, BroadcastCallBack::Function<&Timeline::On>(this));
    }
  }
  ~Timeline() { Send::UnregisterReceiver(this); }
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;

  static void On(void* self, const MsgArgs& a) {
    auto* t = static_cast<Timeline*>(self);
    std::string s(SendTypeName(a.message()));
    for (size_t i = 0; i < a.size(); ++i) {
      if (a.KindAt(i) == MsgArg::Kind::Int) s += " " + std::to_string(a.Int(i));
      if (a.KindAt(i) == MsgArg::Kind::Double) s += " " + std::to_string(static_cast<int64_t>(a.Double(i)));
    }
    t->at[s].push_back(t->frame);
  }
  // The frame of the n-th message with this text; -1 when it did not come.
  int First(const std::string& s, size_t n = 0) const {
    auto it = at.find(s);
    return it == at.end() || it->second.size() <= n ? -1 : it->second[n];
  }
  bool At(const std::string& s, int frame) const {
    auto it = at.find(s);
    return it != at.end() && std::find(it->second.begin(), it->second.end(), frame) != it->second.end();
  }
  size_t Count(const std::string& s) const {
    auto it = at.find(s);
    return it == at.end() ? 0 : it->second.size();
  }

  int frame = 0;
  std::map<std::string, std::vector<int>> at;
};

TEST(CustomersScenario, TheFirstMinutesOfAFreshProfile) {
  constexpr float dt = 1.0f / 32.0f;
  GameHarness h({}, dt);
  ASSERT_TRUE(h.StartUp());
  Timeline tl;
  HumanMgr& humans = HumanMgr::Instance();
  auto play = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      ++tl.frame;
      h.game->Frame();
    }
  };
  auto playUntil = [&](const std::string& msg, size_t n, int limit) {
    for (int i = 0; i < limit && tl.First(msg, n) < 0; ++i) play(1);
    return tl.First(msg, n);
  };

  // 1. The timer makes the first customer.
  const int created = playUntil("CreateHuman 0", 0, 32 * 10);
  ASSERT_GT(created, 0);
  EXPECT_EQ(tl.First("CurrentHumanInfoChange"), created);
  ASSERT_EQ(humans.GetCurrentInfoList()->size(), 1u);
  HumanInfo* first = humans.GetCurrentInfoList()->front();
  EXPECT_EQ(first->State(), HumanState::Enter);

  // 2. The walk in: 25 / 1.5 s of path, then inside.
  const int inside = playUntil("WaitingInfoChange", 0, 32 * 30);
  EXPECT_NEAR(inside - created, 534, 2);
  EXPECT_EQ(first->State(), HumanState::WaitDrive);

  // 3. The next frame: the wave of one car, one customer boards, the light turns green.
  const int wave = playUntil("DriveCars 0 1", 0, 4);
  EXPECT_EQ(wave, inside + 1);
  EXPECT_EQ(tl.First("HumanDrive 0 1"), wave);
  EXPECT_TRUE(TrafficLightMgr::Instance().IsOpen);
  EXPECT_EQ(first->State(), HumanState::WaitOuter);
  CarInfo* car = CarMgr::Instance().GetDriveCarInfoList(0).front();

  // 4. The pull-out (0.75 s and the drive to the lap), then the car is on its lap.
  const int onLap = playUntil("RefreshHumanQueue 0", 0, 32 * 5);
  EXPECT_GE((onLap - wave) * dt, 0.75f);
  EXPECT_LT((onLap - wave) * dt, 2.5f);
  EXPECT_EQ(car->CurCarState(), CarState::Move);
  // 8. ... and the light turns red once, telling the back row to move up.
  EXPECT_LE(playUntil("CanSupplementCar 0", 0, 4) - onLap, 1);
  EXPECT_FALSE(TrafficLightMgr::Instance().IsOpen);

  // 5. The reward: 45 gold and the same as experience, and an order count.
  const int paid = playUntil("AddEarn", 0, 32 * 30);
  ASSERT_GT(paid, 0);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 45);
  EXPECT_EQ(tl.First("AddExp 45"), paid);
  EXPECT_EQ(tl.First("TryAddOrderCount 0"), paid);
  EXPECT_DOUBLE_EQ(GradeMgr::Instance().CurExp(), 45 * static_cast<double>(1.6f));
  EXPECT_EQ(EarnMgr::Instance().LapCount(), 1);

  // 6 and 7. Back in space 0; the first customer walks out and the queue moves on.
  const int parked = playUntil("ClearCarInfo", 0, 32 * 30);
  ASSERT_GT(parked, 0);
  EXPECT_EQ(car->CurParkInfo()->ParkIndex(), 0);
  EXPECT_EQ(tl.First("RefreshOuterHuman 0"), parked);
  EXPECT_TRUE(tl.At("RefreshEnterHuman 0", parked));
  EXPECT_EQ(first->State(), HumanState::Outer);
  EXPECT_EQ(tl.Count("CanSupplementCar 0"), 1u);

  // 9. Another customer came in meanwhile: the next wave leaves on the next frame.
  EXPECT_GT(humans.GetWaitHuamnCount(0) + static_cast<int>(tl.Count("HumanDrive 0 1")), 1);
  EXPECT_EQ(playUntil("DriveCars 0 1", 1, 4), parked + 1);

  // The first customer reaches the end of the outer path and is served.
  const int gone = playUntil("RemoveHumanInfo 0", 0, 32 * 30);
  EXPECT_NEAR(gone - parked, 534, 2);
  EXPECT_EQ(first->State(), HumanState::None);
  EXPECT_EQ(humans.ServedCount(), 1);
}

// A player who collects every level-up and buys the cheapest statistic of the current world
// whenever the gold is there, and buys and moves into the next world once it can.
struct EagerPlayer {
  void Act() {
    GradeMgr& grade = GradeMgr::Instance();
    if (grade.CanGradeUp()) Send::SendMsg(SendType::GradeUpClick, 1);
    WorldMgr& worlds = WorldMgr::Instance();
    const int next = worlds.WorldID() + 1;
    if (WorldInfo* w = worlds.GetWorldInfo(next); w && w->CanUnlock()) {
      w->TryUnlcock();
      if (worlds.WorldID() != next) w->TryChoose();
    }
    for (;;) {
      BottomDataInfo* cheapest = nullptr;
      for (script::Stat s : {script::Stat::Speed, script::Stat::Price, script::Stat::Car, script::Stat::Customers,
                             script::Stat::Queue}) {
        BottomDataInfo* r = script::StatRecord(worlds.WorldID(), s);
        if (r && !r->IsMax() && (!cheapest || r->GetCost() < cheapest->GetCost())) cheapest = r;
      }
      if (!cheapest || !cheapest->CanUpgrade()) return;
      cheapest->TryUpgrade(false);
      ++bought;
    }
  }
  int bought = 0;
};

TEST(CustomersScenario, ABuyingPlayerReachesGradeFiftyAndMovesIntoWorldOne) {
  // Coarser frames keep the test short; the laps test the stretch driven between two
  // checks, so no anchor is skipped at this step.
  constexpr float dt = 1.0f / 30.0f;
  GameHarness h({}, dt);
  ASSERT_TRUE(h.StartUp());
  EagerPlayer player;
  WorldMgr& worlds = WorldMgr::Instance();
  const int limit = static_cast<int>(2 * 3600 / dt);
  int frames = 0;
  for (; frames < limit && worlds.WorldID() == 0; ++frames) {
    h.game->Frame();
    player.Act();
  }
  ASSERT_EQ(worlds.WorldID(), 1) << "grade " << GradeMgr::Instance().CurGrade() << " after " << frames * dt << " s";
  EXPECT_GE(GradeMgr::Instance().CurGrade(), 50);
  EXPECT_EQ(worlds.GetWorldInfo(0)->State(), StationState::Unlock);
  EXPECT_EQ(worlds.GetWorldInfo(1)->State(), StationState::InUse);
  EXPECT_GT(player.bought, 50);
  EXPECT_GT(EarnMgr::Instance().LapCount(), 1000);
  EXPECT_GT(HumanMgr::Instance().ServedCount(), 1000);

  // The loop runs on in world 1: its customers come, and its laps pay a thousand times more.
  const int64_t laps = EarnMgr::Instance().LapCount();
  for (int i = 0; i < static_cast<int>(120 / dt); ++i) h.game->Frame();
  EXPECT_GT(EarnMgr::Instance().LapCount(), laps);
  EXPECT_FALSE(HumanMgr::Instance().GetHumanInfoList(1)->empty());
}

}  // namespace
}  // namespace lapyard
