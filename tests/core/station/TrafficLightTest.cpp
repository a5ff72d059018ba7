// The traffic light: green while a wave pulls out, red with CanSupplementCar once its last
// car is on the lap, the waiting cars moving up a row on it front rows first, the lot's
// picture, a world change while green, and a light without its parts.
#include "station/TrafficLightMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/economy/EconomyFixture.h"
#include "core/station/StationFixture.h"
#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "station/TrafficLightItemView.h"
#include "support/TempDir.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::BootStation;
using testing::CarIn;
using testing::Cars;
using testing::CarStat;
using testing::FrameLog;
using testing::Frames;
using testing::FramesUntil;
using testing::SetCarLevel;
using testing::Space;

bool AllStanding(int world) {
  for (const CarInfo* c : Cars(world)) {
    if (c->CurCarState() != CarState::WaitMove || c->IsManoeuvring()) return false;
  }
  return true;
}

std::vector<int> ActivePictures() {
  std::vector<int> on;
  const auto& list = TrafficLightMgr::Instance().ItemView()->ParkViewList();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]->activeSelf()) on.push_back(static_cast<int>(i));
  }
  return on;
}

TEST(TrafficLight, GreenWhileAWavePullsOutRedOnceItsLastCarIsOnTheLap) {
  BootStation([] { SetCarLevel(0, 11); });
  TrafficLightMgr& light = TrafficLightMgr::Instance();
  ASSERT_NE(light.ItemView(), nullptr);
  EXPECT_TRUE(light.ItemView()->LightMaterial().empty());  // as the scene made it until a switch
  std::vector<CarInfo*> back;
  for (int i = 6; i < 12; ++i) back.push_back(CarIn(0, i));
  FrameLog log{SendType::CanSupplementCar, SendType::HumanDrive};
  Send::SendMsg(SendType::DriveCars, 0, 6);
  testing::Frame();
  EXPECT_TRUE(light.IsOpen);
  EXPECT_EQ(light.ItemView()->LightMaterial(), "GreenLight");
  ASSERT_TRUE(FramesUntil([] { return CarMgr::Instance().IsEmptyDriveCar(0); }, 2000));
  testing::Frame();
  EXPECT_FALSE(light.IsOpen);
  EXPECT_EQ(light.ItemView()->LightMaterial(), "RedLight");
  ASSERT_EQ(log.Count(SendType::CanSupplementCar, 0), 1u);
  EXPECT_GT(log.FramesOf(SendType::CanSupplementCar)[0], log.FramesOf(SendType::HumanDrive).back());
  // The back row moved up into the front row, column by column.
  ASSERT_TRUE(FramesUntil([] { return std::none_of(Cars(0).begin(), Cars(0).end(), [](const CarInfo* c) {
                                 return c->CurCarState() == CarState::WaitMove && c->IsManoeuvring();
                               }); },
                          200));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(CarIn(0, i), back[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(Space(0, i + 6).state, ParkState::CanUse) << i + 6;
  }
  // The wave comes back into the free back row; the light stays red and says nothing more.
  ASSERT_TRUE(FramesUntil([] { return AllStanding(0); }, 3000));
  for (int i = 6; i < 12; ++i) EXPECT_EQ(Space(0, i).carInfo->CurParkInfo(), &Space(0, i));
  EXPECT_EQ(log.Count(SendType::CanSupplementCar), 1u);
}

TEST(TrafficLight, AColumnOfThreeAdvancesInOnePassWhateverTheListOrder) {
  BootStation([] { SetCarLevel(0, 17); });
  std::vector<CarInfo*> rows12;
  for (int i = 6; i < 18; ++i) rows12.push_back(CarIn(0, i));
  // The manager's own list in another order (as a skin sort leaves it): the move-up still
  // goes by space, front rows first.
  std::reverse(Cars(0).begin(), Cars(0).end());
  Send::SendMsg(SendType::DriveCars, 0, 6);
  ASSERT_TRUE(FramesUntil([] { return !TrafficLightMgr::Instance().IsOpen && CarMgr::Instance().IsEmptyDriveCar(0); },
                          2000));
  testing::Frame();
  ASSERT_TRUE(FramesUntil([] { return std::none_of(Cars(0).begin(), Cars(0).end(), [](const CarInfo* c) {
                                 return c->CurCarState() == CarState::WaitMove && c->IsManoeuvring();
                               }); },
                          300));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(CarIn(0, i), rows12[static_cast<size_t>(i)]) << i;
  for (int i = 12; i < 18; ++i) EXPECT_EQ(Space(0, i).state, ParkState::CanUse) << i;
}

TEST(TrafficLight, TheLotPictureMatchesTheUsableSpaces) {
  BootStation();
  EXPECT_EQ(ActivePictures(), std::vector<int>{0});
  for (int i = 0; i < 5; ++i) CarStat(0).FreeUpgrade();
  EXPECT_EQ(ActivePictures(), std::vector<int>{5});
  // Fewer pictures than the count: none shows.
  TrafficLightMgr::Instance().ItemView()->SetParkViews(30);
  EXPECT_TRUE(ActivePictures().empty());
  // Another world's picture on a world change.
  WorldMgr::Instance().GetWorldInfo(1)->SetIsUnlcok(true);
  SetCarLevel(1, 9);
  Send::SendMsg(SendType::ChooseStation, 1);
  EXPECT_EQ(ActivePictures(), std::vector<int>{9});
}

TEST(TrafficLight, AWorldChangeWhileGreenTurnsItRedForTheNewWorld) {
  BootStation([] { WorldMgr::Instance().GetWorldInfo(1)->SetIsUnlcok(true); });
  FrameLog log{SendType::CanSupplementCar};
  Send::SendMsg(SendType::DriveCars, 0, 1);
  testing::Frame();
  ASSERT_TRUE(TrafficLightMgr::Instance().IsOpen);
  Send::SendMsg(SendType::ChooseStation, 1);
  testing::Frame();
  EXPECT_FALSE(TrafficLightMgr::Instance().IsOpen);
  EXPECT_EQ(log.Count(SendType::CanSupplementCar, 1), 1u);
  EXPECT_EQ(log.Count(SendType::CanSupplementCar), 1u);
}

TEST(TrafficLight, ALightWithoutItsPartsStillSwitches) {
  test::TempDir scene;
  std::filesystem::create_directories(scene / "Env");
  std::ofstream(scene / "Env" / "Redlight.json") << R"({"name": "Redlight"})";
  LogCapture log;
  BootStation([&] { engine::Resources::SetRoot(scene.Path()); });
  EXPECT_TRUE(log.Contains(LogLevel::Error, "TrafficLightMgr: the light Redlight lacks its parkView or readLight child"));
  TrafficLightItemView* view = TrafficLightMgr::Instance().ItemView();
  ASSERT_NE(view, nullptr);
  FrameLog frames{SendType::CanSupplementCar};
  Send::SendMsg(SendType::DriveCars, 0, 1);
  ASSERT_TRUE(FramesUntil([] { return CarMgr::Instance().IsEmptyDriveCar(0) && !TrafficLightMgr::Instance().IsOpen; },
                          600));
  EXPECT_EQ(frames.Count(SendType::CanSupplementCar, 0), 1u);
  EXPECT_TRUE(view->LightMaterial().empty());
  CarStat(0).FreeUpgrade();  // a picture to show, and none there
}

}  // namespace
}  // namespace lapyard
