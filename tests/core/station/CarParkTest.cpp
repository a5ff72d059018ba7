// A car's way out and back: the pull-out and its speed, parking in the first free space with
// its messages, a car that finds no free space, the transparent new car, moving up only from
// a space the car still holds, and lap paths that change under the cars.
#include <gtest/gtest.h>

#include <cmath>

#include "core/economy/EconomyFixture.h"
#include "core/station/StationFixture.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::BootStation;
using testing::CarIn;
using testing::CarStat;
using testing::FrameLog;
using testing::FrameNo;
using testing::Frames;
using testing::FramesUntil;
using testing::MsgLog;
using testing::SetCarLevel;
using testing::Space;

bool Standing(const CarInfo* car) { return car->CurCarState() == CarState::WaitMove && !car->IsManoeuvring(); }

TEST(CarPark, BackFromItsLapACarTakesTheFirstFreeSpaceAndReportsInOrder) {
  BootStation([] { SetCarLevel(0, 1); });
  CarInfo* car = CarIn(0, 0);
  MsgLog log{SendType::CreateDriveTip, SendType::RefreshHumanQueue, SendType::ClearCarInfo,
             SendType::RefreshOuterHuman, SendType::RefreshEnterHuman};
  Send::SendMsg(SendType::DriveCars, 0, 1);
  EXPECT_EQ(car->CurCarState(), CarState::Drive);
  EXPECT_EQ(CarMgr::Instance().GetDriveCarInfoList(0), std::vector<CarInfo*>{car});
  EXPECT_TRUE(WorldLinks::Get().HasDriveCar(0));
  ASSERT_TRUE(FramesUntil([&] { return car->CurCarState() == CarState::Move; }, 600));
  EXPECT_EQ(car->CurParkInfo(), nullptr);
  // Meanwhile the space was taken by nobody: the one behind it is in the same front row.
  EXPECT_EQ(Space(0, 0).state, ParkState::CanUse);
  ASSERT_TRUE(FramesUntil([&] { return car->CurCarState() == CarState::WaitPark; }, 2000));
  EXPECT_EQ(car->CurParkInfo(), &Space(0, 0));
  EXPECT_EQ(Space(0, 0).carInfo, car);  // reserved before it drives in
  ASSERT_TRUE(FramesUntil([&] { return Standing(car); }, 600));
  EXPECT_LT(glm::distance(car->Anchor()->WorldPosition(), Space(0, 0).ParkPos()), 1e-4f);
  EXPECT_EQ(car->Anchor()->LocalRotation(), glm::quat(1, 0, 0, 0));
  EXPECT_TRUE(CarMgr::Instance().GetDriveCarInfoList(0).empty());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"CreateDriveTip ptr ptr icon_human 0.75f", "RefreshEnterHuman 0",
                                                 "RefreshHumanQueue 0", "ClearCarInfo ptr", "RefreshOuterHuman 0",
                                                 "RefreshEnterHuman 0"}));
}

TEST(CarPark, PullingOutTakesTheWaitAndTheDriveAtTheCarsSpeedAndFollowsASpeedUpgrade) {
  BootStation([] { SetCarLevel(0, 1); });
  PathMgr& paths = PathMgr::Instance();
  const glm::vec3 join = paths.GetPathItemView(0)->CarPathList()[0]->path().FirstPoint();
  // Frames of 1/64 s to the lap's first point after the 0.75 s wait: distance / 20 / speed.
  auto expected = [&](int space, float speed) {
    return 48 + static_cast<int>(std::ceil(glm::distance(Space(0, space).ParkPos(), join) / 20.0f * 64.0f / speed));
  };
  struct Case {
    int space;
    DataType upgrade;  // bought 16 frames into the drive
    float speedAfter;
  };
  const Case cases[] = {{0, DataType::Price, 1.0f}, {1, DataType::Speed, 2.0f}};
  for (const Case& c : cases) {
    CarInfo* car = CarIn(0, c.space);
    ASSERT_NE(car, nullptr);
    const int start = FrameNo();
    Send::SendMsg(SendType::DriveCars, 0, 1);
    Frames(48 + 16);
    ASSERT_TRUE(car->IsManoeuvring());
    BottomDataInfo* stat = c.upgrade == DataType::Price ? BottomDataMgr::Instance().GetDatas(0).priceData
                                                        : BottomDataMgr::Instance().GetDatas(0).speedData;
    // Speed level 20 is twice the speed; bought at once, as a run of upgrades.
    for (int i = 0; i < 20; ++i) stat->FreeUpgrade();
    ASSERT_TRUE(FramesUntil([&] { return car->CurCarState() == CarState::Move; }, 600));
    const int full = expected(c.space, 1.0f) - 48;
    const int want = 48 + 16 + static_cast<int>(std::ceil((static_cast<float>(full) - 16.0f) / c.speedAfter));
    EXPECT_NEAR(FrameNo() - start, want, 1) << DataTypeName(c.upgrade);
    EXPECT_LT(glm::distance(car->Anchor()->WorldPosition(), join), 0.5f);
  }
}

TEST(CarPark, ACarWithNoFreeSpaceWaitsAtTheLapsEndAndParksOnceOneFrees) {
  BootStation();
  CarInfo* car = CarIn(0, 0);
  Send::SendMsg(SendType::DriveCars, 0, 1);
  ASSERT_TRUE(FramesUntil([&] { return car->CurCarState() == CarState::Move; }, 600));
  Space(0, 0).SetState(ParkState::InUse);  // taken while the car is out
  LogCapture log;
  ASSERT_TRUE(FramesUntil([&] { return car->CurCarState() == CarState::WaitPark; }, 2000));
  Frames(300);
  EXPECT_EQ(car->CurCarState(), CarState::WaitPark);
  EXPECT_EQ(car->CurParkInfo(), nullptr);
  EXPECT_EQ(testing::LogLines(log, "ParksDic can't find empty parkInfo : 0"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_FALSE(CarMgr::Instance().GetDriveCarInfoList(0).empty());  // no new wave meanwhile
  Space(0, 0).SetState(ParkState::CanUse);
  ASSERT_TRUE(FramesUntil([&] { return Standing(car); }, 600));
  EXPECT_EQ(CarIn(0, 0), car);
  EXPECT_TRUE(CarMgr::Instance().GetDriveCarInfoList(0).empty());
}

TEST(CarPark, ACarMadeWhileAnotherDrivesInStartsTransparentUntilThatOneHasParked) {
  BootStation();
  CarInfo* first = CarIn(0, 0);
  Send::SendMsg(SendType::DriveCars, 0, 1);
  ASSERT_TRUE(FramesUntil([&] { return first->CurCarState() == CarState::WaitPark; }, 3000));
  MsgLog log{SendType::Opaque};
  CarStat(0).FreeUpgrade();
  CarInfo* second = CarIn(0, 1);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->IsTransparent);
  EXPECT_TRUE(second->IsSpawn);
  EXPECT_FALSE(first->IsTransparent);
  ASSERT_TRUE(FramesUntil([&] { return Standing(first); }, 600));
  EXPECT_FALSE(second->IsTransparent);
  EXPECT_EQ(log.lines, std::vector<std::string>{"Opaque"});
  // With nobody driving in, a new car is opaque from the start.
  CarStat(0).FreeUpgrade();
  EXPECT_FALSE(CarIn(0, 2)->IsTransparent);
}

TEST(CarPark, MovingUpNeedsACarStandingInASpaceItStillHolds) {
  BootStation([] { SetCarLevel(0, 11); });
  CarInfo* sent = CarIn(0, 6);  // row 1, column 0
  // Sent from its space: its old space is no longer its own, even before it forgets it.
  Space(0, 0).RemoveCar();
  Space(0, 6).RemoveCar();
  sent->DriveCar();
  sent->SupplementCar();
  EXPECT_EQ(Space(0, 0).carInfo, nullptr);
  EXPECT_EQ(sent->CurParkInfo(), &Space(0, 6));
  // A car on its way up is not sent up a second time until it stands.
  CarInfo* behind = CarIn(0, 7);
  Space(0, 1).RemoveCar();
  behind->SupplementCar();
  ASSERT_TRUE(behind->IsManoeuvring());
  EXPECT_EQ(CarIn(0, 1), behind);
  behind->SupplementCar();
  EXPECT_EQ(CarIn(0, 1), behind);
  ASSERT_TRUE(FramesUntil([&] { return Standing(behind); }, 200));
  EXPECT_EQ(behind->CurParkInfo(), &Space(0, 1));
  EXPECT_EQ(Space(0, 7).state, ParkState::CanUse);
  EXPECT_LT(glm::distance(behind->Anchor()->WorldPosition(), Space(0, 1).ParkPos()), 1e-4f);
}

TEST(CarPark, ANewLapPathReachesEveryPlacedCarButNoPathLeavesThemTheirs) {
  BootStation([] { SetCarLevel(0, 2); });
  const LapPath* before = CarIn(0, 0)->CurPath();
  ASSERT_NE(before, nullptr);
  PathItemView* view = PathMgr::Instance().GetPathItemView(0);
  const auto laps = view->carPathList;
  view->carPathList.clear();
  LogCapture log;
  Send::SendMsg(SendType::UnlockSpeed, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(CarIn(0, i)->CurPath(), before);
  EXPECT_GE(log.Count(LogLevel::Error), 1);
  engine::SplinePathComponent* lap = testing::UseLap(0, testing::Polygon({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, {}));
  Send::SendMsg(SendType::UnlockRoad, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(CarIn(0, i)->CurPath(), lap);
}

}  // namespace
}  // namespace lapyard
