// Parking spaces: the shared layout, which spaces are usable and get cars, the look-ups of a
// free space and of the space in front, and a scene without its layout.
#include "station/ParkMgr.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/economy/EconomyFixture.h"
#include "core/station/StationFixture.h"
#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "station/ParkPosProxy.h"
#include "support/TempDir.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::BootStation;
using testing::CarIn;
using testing::Cars;
using testing::CarStat;
using testing::MsgLog;
using testing::SetCarLevel;
using testing::Space;

TEST(Park, EveryWorldHasFourRowsOfSixOnTheSharedLayout) {
  LogCapture log;
  BootStation();
  for (int w = 0; w < 8; ++w) {
    const auto* list = ParkMgr::Instance().GetParkList(w);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 24u);
    for (int i = 0; i < 24; ++i) {
      const ParkInfo& p = Space(w, i);
      EXPECT_EQ(p.ParkIndex(), i);
      EXPECT_EQ(p.WorldID(), w);
      EXPECT_EQ(p.RowKey, i / 6);
      EXPECT_EQ(p.RowIndex, i % 6);
      const glm::vec3 want(116.0f - 4.0f * static_cast<float>(i % 6), 0.0f, -35.5f - 8.0f * static_cast<float>(i / 6));
      EXPECT_LT(glm::distance(p.ParkPos(), want), 1e-4f) << w << " " << i;
    }
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(Park, ABoughtWorldsCarLevelDecidesTheUsableSpacesAndEachGetsACar) {
  struct Case {
    int world;
    int carLevel;
    bool bought;
    int usable;
  };
  const Case cases[] = {
      {0, 0, true, 1},    // fresh install: one space, one car
      {1, 5, true, 6},    // the whole front row
      {2, 6, true, 7},    // and the first space of row 1
      {3, 23, true, 24},  // the full lot
      {4, 8, false, 0},   // a world not bought has no usable space whatever its level
  };
  BootStation([&] {
    for (const Case& c : cases) {
      if (c.bought) WorldMgr::Instance().GetWorldInfo(c.world)->SetIsUnlcok(true);
      SetCarLevel(c.world, c.carLevel);
    }
  });
  for (const Case& c : cases) {
    for (int i = 0; i < 24; ++i) {
      const ParkInfo& p = Space(c.world, i);
      const bool usable = i < c.usable;
      EXPECT_EQ(p.state, usable ? ParkState::InUse : ParkState::Lock) << c.world << " " << i;
      ASSERT_EQ(p.carInfo != nullptr, usable) << c.world << " " << i;
      if (!usable) continue;
      // Placed standing in its own space, not as a new car.
      EXPECT_EQ(p.carInfo->CurParkInfo(), &p);
      EXPECT_EQ(p.carInfo->CurCarState(), CarState::WaitMove);
      EXPECT_FALSE(p.carInfo->IsSpawn);
      EXPECT_EQ(p.carInfo->Anchor()->WorldPosition(), p.ParkPos());
    }
    EXPECT_EQ(CarMgr::Instance().GetCarCount(c.world), c.usable);
    EXPECT_EQ(CarMgr::Instance().IsFullCar(c.world), c.bought);
  }
}

TEST(Park, ACarUpgradeOpensExactlyTheNextSpaceWithANewCar) {
  BootStation([] { SetCarLevel(0, 5); });
  MsgLog log{SendType::ParkInfoChange, SendType::CreateCar, SendType::CurrentCarInfoChange};
  CarStat(0).FreeUpgrade();
  // Every locked space is looked at again; only space 6 opens, and it gets a new car.
  EXPECT_EQ(log.Of(SendType::ParkInfoChange).size(), 18u);
  EXPECT_EQ(log.Of(SendType::CreateCar), (std::vector<std::string>{"CreateCar ptr true"}));
  EXPECT_EQ(log.Of(SendType::CurrentCarInfoChange).size(), 1u);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(Space(0, i).state, i <= 6 ? ParkState::InUse : ParkState::Lock) << i;
  ASSERT_NE(CarIn(0, 6), nullptr);
  EXPECT_TRUE(CarIn(0, 6)->IsSpawn);
  EXPECT_EQ(Cars(0).size(), 7u);
  // The spawn effect plays once, for 0.67 s of frames.
  testing::Frames(64);
  EXPECT_GE(CarIn(0, 6)->GetSpawnAnimProgress(), 1.0f);
  EXPECT_LT(CarIn(0, 6)->spawnTime, CarInfo::SPAWN_ANIM_TIME + testing::kFrame);
}

TEST(Park, AWorldBoughtLaterGetsItsCarsWhenItIsChosen) {
  BootStation();
  EXPECT_EQ(CarIn(1, 0), nullptr);
  WorldMgr::Instance().GetWorldInfo(1)->SetIsUnlcok(true);
  Send::SendMsg(SendType::ChooseStation, 1);
  ASSERT_NE(CarIn(1, 0), nullptr);
  EXPECT_TRUE(CarIn(1, 0)->IsSpawn);
  EXPECT_EQ(Space(1, 1).state, ParkState::Lock);
}

TEST(Park, FreeAndFrontSpacesAreFoundInIndexOrder) {
  BootStation([] { SetCarLevel(0, 17); });
  ParkMgr& parks = ParkMgr::Instance();
  LogCapture log;
  EXPECT_EQ(parks.GetFrontParkInfo(0, 0, 3), nullptr);  // the front row has nothing in front
  EXPECT_EQ(parks.GetFrontParkInfo(0, 2, 4), nullptr);  // space 10 holds a car
  EXPECT_EQ(parks.GetEmpatyParkInfo(0), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "ParksDic can't find empty parkInfo : 0"));
  Space(0, 10).RemoveCar();
  Space(0, 4).RemoveCar();
  EXPECT_EQ(parks.GetFrontParkInfo(0, 2, 4), &Space(0, 10));
  EXPECT_EQ(parks.GetEmpatyParkInfo(0), &Space(0, 4));
  log.Clear();
  EXPECT_EQ(parks.GetFrontParkInfo(9, 2, 4), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "ParksDic not contains the key : 9"));
  EXPECT_EQ(parks.GetEmpatyParkInfo(-1), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "ParksDic not contains the key : -1"));
  EXPECT_EQ(parks.GetParkList(8), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Park Dic Not Contain 8"));
  // A locked space refuses cars either way.
  log.Clear();
  Space(0, 20).AddCar(CarIn(0, 0));
  Space(0, 20).RemoveCar();
  EXPECT_EQ(Space(0, 20).carInfo, nullptr);
  EXPECT_EQ(Space(0, 20).state, ParkState::Lock);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Park state is lock"));
}

TEST(Park, WithoutItsLayoutTheLotStandsWhereTheDefaultLayoutPutsIt) {
  test::TempDir empty;
  LogCapture log;
  BootStation([&] { engine::Resources::SetRoot(empty.Path()); });
  EXPECT_EQ(testing::LogLines(log, "ParkRoot is null!"), 1);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(Space(0, i).ParkPos(), ParkPosProxy::DefaultPosition(i)) << i;
  EXPECT_EQ(Space(0, 23).ParkPos(), glm::vec3(116.0f - 20.0f, 0.0f, -35.5f - 24.0f));
  ASSERT_NE(CarIn(0, 0), nullptr);
  // Nor is there a traffic light; the cars still go round and the light's signal still comes.
  EXPECT_EQ(TrafficLightMgr::Instance().ItemView(), nullptr);
  MsgLog signal{SendType::CanSupplementCar, SendType::ClearCarInfo};
  Send::SendMsg(SendType::DriveCars, 0, 1);
  ASSERT_TRUE(testing::FramesUntil([&] { return signal.lines.size() == 2; }, 3000));
  EXPECT_EQ(signal.lines, (std::vector<std::string>{"CanSupplementCar 0", "ClearCarInfo ptr"}));
}

TEST(Park, TheLayoutProxyPutsRowsAndLines) {
  ParkPosProxy p;
  EXPECT_EQ(p.PositionOf(7), glm::vec3(116.0f - 4.0f, 0.0f, -35.5f - 8.0f));
  p.RowCount = 0;  // one line along x
  EXPECT_EQ(p.PositionOf(7), glm::vec3(116.0f - 28.0f, 0.0f, -35.5f));
  p.RowCount = -1;  // one line along z, stepping the other way
  EXPECT_EQ(p.PositionOf(2), glm::vec3(116.0f, 0.0f, -35.5f + 16.0f));
}

}  // namespace
}  // namespace lapyard
