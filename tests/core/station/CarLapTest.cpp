// A car's lap: its length in frames at each speed, every anchor handled once per lap in
// order also when the car is fast, what each kind of anchor does, and how the stretch a car
// drove between two checks is tested against the probes.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "core/economy/EconomyFixture.h"
#include "core/station/StationFixture.h"
#include "economy/WorldLinks.h"
#include "station/CarAnchors.h"

namespace lapyard {
namespace {

using engine::AnchorPair;
using engine::SplinePath;
using testing::BootStation;
using testing::CarIn;
using testing::FrameLog;
using testing::Frames;
using testing::FramesUntil;
using testing::MsgLog;
using testing::Polygon;
using testing::UseLap;

float g_bonus = 1;

bool OnLap(const CarInfo* car) {
  return car->CurCarState() == CarState::Move || car->CurCarState() == CarState::Drift;
}

// Sends the world-0 car of space 0 and waits until it is on its lap.
CarInfo* SendAndJoin() {
  CarInfo* car = CarIn(0, 0);
  EXPECT_NE(car, nullptr);
  if (!car) return nullptr;
  Send::SendMsg(SendType::DriveCars, 0, 1);
  EXPECT_TRUE(FramesUntil([&] { return OnLap(car); }, 600));
  return car;
}

// Waits until the car stands in a space again.
void WaitParked(CarInfo* car) {
  ASSERT_TRUE(FramesUntil([&] { return car->CurCarState() == CarState::WaitMove && !car->IsManoeuvring(); }, 3000));
}

// Where the lot's drives meet the laps: the fixture laps start there, as the shipped ones do.
constexpr glm::vec3 kJoin{106.0f, 0.0f, -22.0f};

TEST(CarLap, ALapTakesFifteenSecondsDividedByTheSpeed) {
  // Straight edges only: no bend slows the car.
  BootStation([] {
    UseLap(0, Polygon({kJoin, kJoin + glm::vec3(0, 0, 32), kJoin + glm::vec3(-37.7f, 0, 32), kJoin + glm::vec3(-37.7f, 0, 0)},
                      {{0, 0}, {101, 0}, {0, 0}, {0, 0}}));
  });
  WorldLinks::Get().speedBonus = [] { return g_bonus; };
  FrameLog log{SendType::AddEarn, SendType::TryAddOrderCount};
  struct Case {
    float speed;
    int frames;  // of 1/64 s
  };
  const Case cases[] = {{1, 960}, {2, 480}, {4, 240}, {0.5f, 1920}};
  size_t laps = 0;
  for (const Case& c : cases) {
    g_bonus = c.speed;
    CarInfo* car = SendAndJoin();
    ASSERT_NE(car, nullptr);
    int frames = 0;
    while (OnLap(car) && frames < 5000) {
      testing::Frame();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << c.speed;
    EXPECT_EQ(car->CurCarState(), CarState::WaitPark);
    EXPECT_EQ(car->MoveTime(), 0.0f);
    ++laps;
    EXPECT_EQ(log.Count(SendType::AddEarn), laps) << c.speed;
    EXPECT_EQ(log.Count(SendType::TryAddOrderCount, 0), laps) << c.speed;
    WaitParked(car);
  }
}

TEST(CarLap, EveryAnchorIsHandledOnceAndInOrderAlsoAtHighSpeed) {
  // A round lap of twelve anchors, 248 units; anchor i's data is met at anchor i + 1.
  std::vector<glm::vec3> corners;
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * 3.14159265f / 6.0f;
    corners.push_back(kJoin + glm::vec3(-40.0f + 40.0f * std::cos(a), 0, 40.0f * std::sin(a)));
  }
  const std::vector<AnchorPair> data = {{-1, 0}, {0, 0}, {101, 0}, {104, 0}, {0, 0}, {2, 0},
                                        {0, 0},  {102, 0}, {0, 0}, {0, 0},  {0, 0}, {0, 0}};
  BootStation([&] { UseLap(0, Polygon(corners, data)); });
  WorldLinks::Get().speedBonus = [] { return g_bonus; };
  FrameLog log{SendType::AddEarn};
  // At 14 the car drives 7 units between two checks (11 in the zone and after the cube): a
  // probe 4 units across would be jumped now and then if only the checks' spots were tested.
  for (float speed : {1.0f, 6.0f, 14.0f}) {
    g_bonus = speed;
    const size_t earned = log.Count(SendType::AddEarn);
    CarInfo* car = SendAndJoin();
    ASSERT_NE(car, nullptr);
    std::vector<int> handled;
    std::vector<CarState> states;
    int last = car->lastDriftIndex;
    for (int f = 0; f < 2000 && OnLap(car); ++f) {
      testing::Frame();
      if (car->lastDriftIndex != last && car->lastDriftIndex >= 0) {
        handled.push_back(car->lastDriftIndex);
        states.push_back(car->CurCarState());
      }
      last = car->lastDriftIndex;
    }
    ASSERT_EQ(car->CurCarState(), CarState::WaitPark) << speed;
    // The last anchor is met just before the lap ends, or not at all.
    if (handled.size() == 12) handled.pop_back(), states.pop_back();
    EXPECT_EQ(handled, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << speed;
    using S = CarState;
    EXPECT_EQ(states, (std::vector<S>{S::Drift, S::Move, S::Move, S::Move, S::Move, S::Drift, S::Move, S::Move,
                                      S::Move, S::Move, S::Move}))
        << speed;
    EXPECT_EQ(log.Count(SendType::AddEarn), earned + 1) << speed;
    WaitParked(car);
    EXPECT_EQ(car->DriftAngel(), 0.0f);
    EXPECT_EQ(car->drifSpeed, 1.0f);
  }
}

RefitInfo& SpeedUpRefit() {
  for (RefitInfo& r : RefitMgr::Instance().GetRefitInfoList(0)) {
    if (r.refRefit().RefitType == RefitType::SpeedUp) return r;
  }
  throw std::runtime_error("no SpeedUp refit");
}

TEST(CarAnchor, EachKindDoesItsOwnThing) {
  BootStation([] { WorldMgr::Instance().GetWorldInfo(1)->SetIsUnlcok(true); });
  CarInfo& car = *CarIn(0, 0);
  auto settle = [] { engine::Tweens::Main().Advance(1.0f, 1.0f); };
  struct Case {
    float kind;
    CarState state;
    float angle, drift, speedUp;
  };
  const Case cases[] = {
      {-1, CarState::Drift, -40, 0.75f, 1},  // a bend to one side
      {2, CarState::Drift, 80, 0.75f, 1},    // a sharper one to the other
      {0, CarState::Move, 0, 1, 1},          // the end of a bend
      {104, CarState::Move, 0, 1, 1.5f},     // a speed-up zone: the state stays
      {7, CarState::Drift, 280, 0.75f, 1},   // any next anchor ends the zone
  };
  for (const Case& c : cases) {
    car.SetPointData(c.kind, 0);
    settle();
    EXPECT_EQ(car.CurCarState(), c.state) << c.kind;
    EXPECT_FLOAT_EQ(car.DriftAngel(), c.angle) << c.kind;
    EXPECT_FLOAT_EQ(car.drifSpeed, c.drift) << c.kind;
    EXPECT_FLOAT_EQ(car.speedUp, c.speedUp) << c.kind;
  }
  // The drift tweens play 0.45 s and 0.3 s, eased out.
  car.SetPointData(0, 0);
  engine::Tweens::Main().Advance(0.15f, 0.15f);
  EXPECT_GT(car.DriftAngel(), 0.0f);
  EXPECT_LT(car.DriftAngel(), 280.0f * 0.5f);

  // The reward: the lap's pay, and the order count only in the current world.
  MsgLog log{SendType::AddEarn, SendType::TryAddOrderCount};
  car.SetPointData(101, 0);
  CarIn(1, 0)->SetPointData(101, 0);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"AddEarn ptr", "TryAddOrderCount 0", "AddEarn ptr"}));
  EXPECT_EQ(car.CurCarState(), CarState::Move);
}

TEST(CarAnchor, SpeedCubesNeedTheRefitLevelAndLastLongerWithTheSuperRefit) {
  BootStation();
  CarInfo& car = *CarIn(0, 0);
  RefitInfo& refit = SpeedUpRefit();
  struct Case {
    int level;
    bool super;
    float value;
    float added;
  };
  const Case cases[] = {{0, false, 1, 0}, {1, false, 1, 1}, {2, false, 3, 0}, {3, false, 3, 1}, {3, true, 2, 2}};
  for (const Case& c : cases) {
    refit.SetCurLevel(c.level);
    refit.SetIsSuperRefit(c.super);
    car.SpeedUpTime = 0;
    car.SetPointData(102, c.value);
    EXPECT_FLOAT_EQ(car.SpeedUpTime, c.added) << c.level << " " << c.super;
  }
  // Two cubes in a row add up, and while time is left the car runs 1.5 times faster.
  car.SetPointData(102, 2);
  EXPECT_FLOAT_EQ(car.SpeedUpTime, 4);
  EXPECT_FLOAT_EQ(car.GetCarSpeed(), 1.5f);
  car.SpeedUpTime = 0;
  EXPECT_FLOAT_EQ(car.GetCarSpeed(), 1.0f);
}

TEST(CarAnchor, TheStretchDrivenSinceTheLastCheckIsTestedAgainstTheProbes) {
  // Four anchors; anchor i is probed at point 3(i + 1): (30,0,0), (30,0,30), (0,0,30), and
  // the handle into the start, (0,0,10).
  const SplinePath lap = Polygon({{0, 0, 0}, {30, 0, 0}, {30, 0, 30}, {0, 0, 30}}, {});
  const SplinePath walk({{0, 0, 0}, {0, 0, 1}, {0, 0, 9}, {0, 0, 10}, {0, 0, 11}, {0, 0, 19}, {0, 0, 20}}, false);
  struct Case {
    const char* what;
    const SplinePath* path;
    glm::vec3 from, to;
    int last, anchor;
  };
  const Case cases[] = {
      {"standing on the probe", &lap, {30, 0, 0}, {30, 0, 0}, -1, 0},
      {"2.0 away counts", &lap, {32, 0, 0}, {32, 0, 0}, -1, 0},
      {"2.01 away does not", &lap, {32.01f, 0, 0}, {32.01f, 0, 0}, -1, -1},
      {"a fast car passes it between two checks", &lap, {25, 0, 1}, {35, 0, 1}, -1, 0},
      {"and passes 2.01 to its side", &lap, {25, 0, 2.01f}, {35, 0, 2.01f}, -1, -1},
      {"not the anchor reported last", &lap, {25, 0, 1}, {35, 0, 1}, 0, -1},
      {"the first in anchor order of two", &lap, {30, 0, 0}, {30, 0, 30}, -1, 0},
      {"then the other", &lap, {30, 0, 0}, {30, 0, 30}, 0, 1},
      {"the last anchor at its handle", &lap, {0, 0, 12}, {0, 0, 8}, -1, 3},
      {"an open path's handle", &walk, {0, 0, 2}, {0, 0, 3}, -1, 0},
      {"an open path's last probe clamps to its end", &walk, {0, 0, 20}, {0, 0, 20}, -1, 2},
      {"nothing near", &lap, {15, 0, 15}, {16, 0, 16}, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindPassedAnchor(*c.path, c.from, c.to, c.last, 2.0f), c.anchor) << c.what;
  }
  EXPECT_EQ(FindPassedAnchor(SplinePath(), {0, 0, 0}, {1, 0, 0}, -1, 2.0f), -1);
  EXPECT_EQ(ProbePoint(lap, 3), glm::vec3(0, 0, 10));
}

}  // namespace
}  // namespace lapyard
