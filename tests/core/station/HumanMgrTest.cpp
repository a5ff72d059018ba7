// The customers without a game: the queue on the enter path and its head starts, the limit
// of the queue and of the waiting area, the walk in while a car pulls out, boarding, the
// leave order, the walking speed, and what happens when a world lacks a path.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "game/BattleMgr.h"
#include "core/station/StationFixture.h"
#include "economy/WorldLinks.h"
#include "station/HumanMgr.h"

namespace lapyard {
namespace {

using testing::BootStation;
using testing::FramesUntil;
using testing::LogLines;
using testing::MsgLog;

HumanMgr& Humans() { return HumanMgr::Instance(); }
std::vector<HumanInfo*>& List(int world = 0) { return *Humans().GetHumanInfoList(world); }

void BootCustomers() {
  BootStation();
  HumanMgr::Instance().Init();
  BattleMgr::Instance().state = BattleState::Game;
  HumanMgr::Instance().StartBattle();
}

// One frame in the game's order, with the customers' step; without the worlds' step, so
// waves leave only when a test sends them.
void Step() {
  engine::Time().Advance(testing::kFrame, false);
  HumanMgr::Instance().Update();
  CarMgr::Instance().Update();
  TrafficLightMgr::Instance().Update();
  engine::Routines::Main().Advance(testing::kFrame, testing::kFrame);
  engine::Tweens::Main().Advance(testing::kFrame, testing::kFrame);
  engine::Scene::Get().EndFrame();
}

bool StepUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Step();
  }
  return done();
}

void Create(int n, bool isInit = false, int world = 0) {
  for (int i = 0; i < n; ++i) Send::SendMsg(SendType::CreateHuman, world, isInit);
}

std::vector<float> EnterTargets() {
  std::vector<float> out;
  for (const HumanInfo* h : List()) {
    if (h->State() == HumanState::Enter) out.push_back(h->TargetTime());
  }
  return out;
}

// Customers already inside, as if they had walked in.
void SeatInside(int n) {
  for (int i = 0; i < n; ++i) {
    Humans().CreateEnterHuman(0, -1);
    HumanInfo* h = List().back();
    h->SetState(HumanState::WaitDrive);
    Humans().AddOuterHuman(0, h);
  }
}

TEST(Customers, TheQueueGivesTheHeadTheDoorOnlyWhenThereIsRoomAndNoCarPullsOut) {
  struct Case {
    const char* name;
    int inside;      // customers already waiting for a car (the area holds 4)
    bool pullingOut; // a car of the world is pulling out of its space
    std::vector<float> targets;
  };
  const Case cases[] = {
      {"room", 0, false, {25, 25, 24.5f}},
      {"three inside", 3, false, {25, 25, 24.5f}},
      {"full inside", 4, false, {25, 24.5f, 24}},
      {"a car pulls out", 0, true, {25, 24.5f, 24}},
  };
  BootCustomers();
  for (const Case& c : cases) {
    while (!List().empty()) List().front()->ClearData();
    SeatInside(c.inside);
    CarInfo* car = testing::CarIn(0, 0);
    ASSERT_NE(car, nullptr);
    if (c.pullingOut) {
      car->DriveCar();
      ASSERT_EQ(car->CurCarState(), CarState::Drive);
    }
    Create(3);
    EXPECT_EQ(EnterTargets(), c.targets) << c.name;
    int slot = 0;
    bool head = c.inside < 4 && !c.pullingOut;
    for (const HumanInfo* h : List()) {
      if (h->State() != HumanState::Enter) continue;
      if (head) {
        head = false;
        continue;
      }
      EXPECT_EQ(h->moveIndex, slot++) << c.name;
    }
    if (c.pullingOut) {
      ASSERT_TRUE(StepUntil([&] { return car->CurCarState() != CarState::Drive; }, 200));
    }
  }
}

TEST(Customers, TheFirstFourInitialCustomersStartAheadAndLaterOnesAtTheStart) {
  BootCustomers();
  Create(4, true);
  ASSERT_EQ(List().size(), 4u);
  const float share[] = {1.0f, 0.9f, 0.8f, 0.7f};
  for (size_t i = 0; i < 4; ++i) {
    const HumanInfo* h = List()[i];
    EXPECT_FLOAT_EQ(h->MoveTime(), h->TargetTime() * share[i]) << i;
    EXPECT_EQ(h->initIndex, -1) << i;
  }
  EXPECT_EQ(Humans().InitHumanCount, 0);
  // The head stands at the door and goes in on the first frame.
  Step();
  EXPECT_EQ(List()[0]->State(), HumanState::WaitDrive);
  Create(1, true);
  ASSERT_EQ(List().size(), 5u);
  EXPECT_EQ(List().back()->MoveTime(), 0);
}

TEST(Customers, AFullQueueCreatesNoOneAndAFullAreaLetsNoOneIn) {
  BootCustomers();
  MsgLog shown{SendType::CurrentHumanInfoChange};
  Create(5);
  EXPECT_EQ(Humans().EnterHumanCount(0), 4);
  EXPECT_EQ(shown.lines.size(), 4u);
  // Four inside (the area holds four): the next one waits at the door.
  while (!List().empty()) List().front()->ClearData();
  SeatInside(4);
  EXPECT_EQ(Humans().GetCurHumanCountDes(), "4/4");
  Create(1);
  HumanInfo* fifth = List().back();
  ASSERT_TRUE(StepUntil([&] { return fifth->GetMoveProgress() >= 1; }, 64 * 60));
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_EQ(fifth->State(), HumanState::Enter);
  EXPECT_EQ(Humans().GetWaitHuamnCount(0), 4);
  // One boards: there is room, and the one at the door goes in once the car is on its lap.
  Send::SendMsg(SendType::DriveCars, 0, 1);
  EXPECT_EQ(Humans().GetWaitHuamnCount(0), 3);
  Step();
  EXPECT_EQ(fifth->State(), HumanState::Enter);  // the car is still pulling out
  CarInfo* car = CarMgr::Instance().GetDriveCarInfoList(0).front();
  ASSERT_TRUE(StepUntil([&] { return car->CurCarState() != CarState::Drive; }, 200));
  Step();
  EXPECT_EQ(fifth->State(), HumanState::WaitDrive);
}

TEST(Customers, OnlyTheCurrentWorldCreatesAndMovesItsCustomers) {
  BootCustomers();
  MsgLog shown{SendType::CurrentHumanInfoChange};
  Create(2, false, 1);
  Create(1, false, 9);
  EXPECT_TRUE(List(1).empty());
  EXPECT_EQ(Humans().GetHumanInfoList(9), nullptr);
  EXPECT_TRUE(shown.lines.empty());
  // A customer of a world that is not current stands where it is.
  Humans().CreateEnterHuman(1, -1);
  ASSERT_EQ(List(1).size(), 1u);
  for (int i = 0; i < 120; ++i) Step();
  EXPECT_EQ(List(1)[0]->MoveTime(), 0);
  EXPECT_EQ(List(1)[0]->State(), HumanState::Enter);
}

TEST(Customers, TheyLeaveInTheOrderTheyCameInWhoeverBoarded) {
  BootCustomers();
  SeatInside(3);
  const std::vector<HumanInfo*> arrived = List();
  // The second is listed first now; boarding takes the first listed, leaving the first in.
  std::swap(List()[0], List()[1]);
  Send::SendMsg(SendType::HumanDrive, 0, 1);
  EXPECT_EQ(arrived[1]->State(), HumanState::WaitOuter);
  for (size_t i = 0; i < 3; ++i) {
    Send::SendMsg(SendType::RefreshOuterHuman, 0);
    EXPECT_EQ(arrived[i]->State(), HumanState::Outer) << i;
    EXPECT_EQ(arrived[i]->TargetTime(), 25) << i;
    EXPECT_EQ(arrived[i]->MoveTime(), 0) << i;
  }
  engine::LogCapture log;
  Send::SendMsg(SendType::RefreshOuterHuman, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "waitOuter Count Error: 0"));
  // Out at the end of the outer path: back in the pool, and counted as served.
  MsgLog removed{SendType::RemoveHumanInfo};
  ASSERT_TRUE(StepUntil([] { return List().empty(); }, 64 * 60));
  EXPECT_EQ(removed.lines, (std::vector<std::string>{"RemoveHumanInfo 0 ptr", "RemoveHumanInfo 0 ptr",
                                                     "RemoveHumanInfo 0 ptr"}));
  EXPECT_EQ(Humans().ServedCount(), 3);
  EXPECT_EQ(Humans().UseCount(), 0u);
  EXPECT_EQ(Humans().FreeCount(), 3u);
  for (const HumanInfo* h : arrived) {
    EXPECT_EQ(h->WorldID(), -1);
    EXPECT_EQ(h->State(), HumanState::None);
  }
  // The pool hands its records out again.
  Create(1);
  EXPECT_EQ(Humans().FreeCount(), 2u);
}

TEST(Customers, EachWalksOutInTheLookTheyCameInWith) {
  BootCustomers();
  SeatInside(12);
  std::vector<std::pair<HumanInfo*, int>> looks;
  std::set<int> seen;
  for (HumanInfo* h : List()) {
    looks.emplace_back(h, h->SkinID);
    seen.insert(h->SkinID);
  }
  // Twelve draws of three looks: a look redrawn on the way out would show in one of them.
  ASSERT_GT(seen.size(), 1u);
  for (size_t i = 0; i < looks.size(); ++i) Send::SendMsg(SendType::RefreshOuterHuman, 0);
  for (const auto& [h, look] : looks) {
    EXPECT_EQ(h->State(), HumanState::Outer);
    EXPECT_EQ(h->SkinID, look);
  }
}

TEST(Customers, AWorldWithoutAPathHasNoGhostCustomers) {
  BootCustomers();
  PathItemView* paths = PathMgr::Instance().GetPathItemView(0);
  ASSERT_NE(paths, nullptr);
  const auto enter = paths->enterPathList;
  const auto outer = paths->outerPathList;

  paths->enterPathList.clear();
  MsgLog shown{SendType::CurrentHumanInfoChange};
  engine::LogCapture log;
  Create(1);
  EXPECT_TRUE(List().empty());
  EXPECT_EQ(Humans().UseCount(), 0u);
  EXPECT_EQ(Humans().FreeCount(), 1u);
  EXPECT_EQ(Humans().EnterHumanCount(0), 0);
  EXPECT_TRUE(shown.lines.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

  paths->enterPathList = enter;
  paths->outerPathList.clear();
  SeatInside(1);
  MsgLog removed{SendType::RemoveHumanInfo};
  Send::SendMsg(SendType::RefreshOuterHuman, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "path is null!"));
  EXPECT_TRUE(List().empty());
  EXPECT_EQ(Humans().GetWaitHuamnCount(0), 0);
  EXPECT_EQ(removed.lines.size(), 1u);
  EXPECT_EQ(Humans().ServedCount(), 0);
  paths->outerPathList = outer;
}

float g_click = 1, g_bonus = 1;

TEST(Customers, TheWalkingSpeedFollowsTheTapBoostTheBonusAndTheSpeedLevel) {
  BootCustomers();
  WorldLinks::Get().clickSpeed = [] { return g_click; };
  WorldLinks::Get().speedBonus = [] { return g_bonus; };
  struct Case {
    float click, bonus;
    int speedLevel;
    SendType news;
    float speed;
  };
  const Case cases[] = {
      {1, 1, 0, SendType::WorldChange, 1.5f},
      {1.5f, 1, 0, SendType::ClickTimeChange, 2.25f},
      {1.5f, 2, 0, SendType::BonusTimeChange, 4.5f},
      {1, 1, 0, SendType::ClickTimeChange, 1.5f},
  };
  for (const Case& c : cases) {
    g_click = c.click;
    g_bonus = c.bonus;
    Send::SendMsg(c.news);
    EXPECT_FLOAT_EQ(Humans().HumanSpeed, c.speed) << SendTypeName(c.news);
  }
  BottomDataInfo* speed = BottomDataMgr::Instance().GetDatas(0).speedData;
  speed->SetDataLevel(5);
  Send::SendMsg(SendType::BottomDataChange, 0, static_cast<int>(DataType::Price));
  EXPECT_FLOAT_EQ(Humans().HumanSpeed, 1.5f);
  Send::SendMsg(SendType::BottomDataChange, 0, static_cast<int>(DataType::Speed));
  EXPECT_FLOAT_EQ(Humans().HumanSpeed, speed->GetAttribute() * 1.5f);
  EXPECT_GT(speed->GetAttribute(), 1);
  // A walk of the whole path takes 25 / speed seconds of smoothed frame time.
  Create(1);
  HumanInfo* h = List().back();
  const float seconds = 25 / Humans().HumanSpeed;
  const int frames = static_cast<int>(seconds / testing::kFrame);
  for (int i = 0; i < frames - 1; ++i) Step();
  EXPECT_EQ(h->State(), HumanState::Enter);
  EXPECT_FALSE(h->IsStopMove);
  Step();
  Step();
  EXPECT_EQ(h->State(), HumanState::WaitDrive);
}

}  // namespace
}  // namespace lapyard
