// The car manager's speed and income formulas, and the answers the worlds read from it.
#include <gtest/gtest.h>

#include "core/station/StationFixture.h"
#include "economy/WorldLinks.h"
#include "station/CarLinks.h"

namespace lapyard {
namespace {

using testing::BootStation;
using testing::SetCarLevel;
using testing::SetSpeedLevel;

// The link lambdas below read these at call time, so assigning new values between cases changes
// the speed without linking again.
float g_bonus = 1, g_click = 1, g_saboteur = 1;

TEST(CarSpeed, GlobalSpeedAndLapsPerMinuteFollowEveryFactor) {
  BootStation();
  WorldLinks::Get().speedBonus = [] { return g_bonus; };
  WorldLinks::Get().clickSpeed = [] { return g_click; };
  CarLinks::Get().destorySpeed = [] { return g_saboteur; };
  struct Case {
    int speedLevel, carLevel;
    float bonus, click, saboteur;
    // Expected results: g is the global speed, minute is 4 * g * cars, and seconds is minute / 60.
    float g, minute, seconds, cars;
  };
  // The Speed attribute in these rows is 1 + 0.05 * level, and a car level of n gives n + 1 cars.
  // Second row: 1.5 * 2 * 1.5 * 0.5 = 2.25, then 4 * 2.25 * 3 = 27 laps a minute, or 0.45 a
  // second.
  const Case cases[] = {
      // All neutral: speed 1, one car, four laps a minute.
      {0, 0, 1, 1, 1, 1.0f, 4.0f, 1.0f / 15.0f, 1},
      // Tap boost, a doubling bonus and a half-speed saboteur at Speed level 10.
      {10, 2, 2, 1.5f, 0.5f, 2.25f, 27.0f, 0.45f, 3},
      {30, 23, 1, 1, 1, 2.5f, 240.0f, 4.0f, 24},
      {20, 11, 1, 1.5f, 1, 3.0f, 144.0f, 2.4f, 12},
  };
  CarMgr& cars = CarMgr::Instance();
  const WorldLinks& links = WorldLinks::Get();
  for (const Case& c : cases) {
    SetSpeedLevel(0, c.speedLevel);
    SetCarLevel(0, c.carLevel);
    g_bonus = c.bonus, g_click = c.click, g_saboteur = c.saboteur;
    EXPECT_FLOAT_EQ(cars.GetGlobalSpeed(0), c.g) << c.speedLevel;
    // The default speed stays 1 whatever the factors, which is why the multiplier below equals the
    // global speed.
    EXPECT_FLOAT_EQ(cars.GetDefaultSpeed(0), 1.0f);
    EXPECT_FLOAT_EQ(cars.GetSpeedMul(0), c.g);
    EXPECT_FLOAT_EQ(cars.GetMinuteEarnTimes(0), c.minute) << c.speedLevel;
    EXPECT_FLOAT_EQ(cars.GetSecondsEarnTimes(0), c.seconds) << c.speedLevel;
    EXPECT_FLOAT_EQ(cars.GetMaxCarCount(0), c.cars);
    EXPECT_FLOAT_EQ(cars.GetCarCountMul(0), c.cars);
    // What the worlds' income estimates read.
    EXPECT_FLOAT_EQ(links.MinuteEarnTimes(0), c.minute);
    EXPECT_FLOAT_EQ(links.SecondsEarnTimes(0), c.seconds);
    EXPECT_FLOAT_EQ(links.MaxCarCount(0), c.cars);
    EXPECT_FLOAT_EQ(links.CarCountMul(0), c.cars);
  }
  // Another world keeps its own statistics.
  SetSpeedLevel(3, 4);
  // The last case leaves the click factor at 1.5, which would give 1.8 here; with neutral factors
  // only world 3's level 4 counts: 1 + 4 * 0.05 = 1.2.
  g_bonus = g_click = g_saboteur = 1;
  EXPECT_FLOAT_EQ(cars.GetGlobalSpeed(3), 1.2f);
}

TEST(CarSpeed, TheCarCountReadsAttributeSlashMaximum) {
  BootStation([] { SetCarLevel(0, 2); });
  EXPECT_EQ(CarMgr::Instance().GetCurCarCountDes(), "3/24");
  // Changed after boot, so the text has to follow the current level: 23 + 1 = 24, the maximum.
  SetCarLevel(0, 23);
  EXPECT_EQ(CarMgr::Instance().GetCurCarCountDes(), "24/24");
}

TEST(CarSpeed, AWorldWithoutCarsOrRecordsAnswersEmpty) {
  BootStation();
  engine::LogCapture log;
  CarMgr& cars = CarMgr::Instance();
  EXPECT_FALSE(WorldLinks::Get().HasDriveCar(0));
  EXPECT_EQ(cars.GetCarInfoList(8), nullptr);
  // Unlike the null list above, an unknown world gives an empty list here.
  EXPECT_TRUE(cars.GetDriveCarInfoList(-3).empty());
  EXPECT_EQ(cars.GetCarCount(5), 0);
  // An unknown world counts as having no cars: not full, none driving, none parked.
  EXPECT_FALSE(cars.IsFullCar(12));
  EXPECT_TRUE(cars.IsEmptyDriveCar(12));
  EXPECT_TRUE(cars.IsEmptyParkCar(-1));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CarInfoDic not contaion key: 12"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CarInfoDic not contaion key: -1"));
  Send::SendMsg(SendType::CanSupplementCar, 9);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CarInfo Dic Not Contain key!"));
}

}  // namespace
}  // namespace lapyard
