// The wave dispatcher: the first car at once and the others at the speed-scaled interval of
// their own world, a newer wave replacing a running one, only cars standing in their space
// sent, and a wave that cannot be carried out.
#include <gtest/gtest.h>

#include "core/economy/EconomyFixture.h"
#include "core/station/StationFixture.h"
#include "engine/base/Log.h"
#include "station/ParkMgr.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::BootStation;
using testing::CarIn;
using testing::FrameLog;
using testing::FrameNo;
using testing::Frames;
using testing::FramesUntil;
using testing::Gaps;
using testing::MsgLog;
using testing::SetCarLevel;
using testing::SetSpeedLevel;
using testing::Space;

bool Dispatching() {
  for (int w = 0; w < 8; ++w) {
    if (ParkMgr::Instance().IsDispatching(w)) return true;
  }
  return false;
}

TEST(Dispatcher, EachWorldSendsAtItsOwnSpeedScaledIntervalWhileTheWavesOverlap) {
  struct Case {
    int world;
    int speedLevel;
    int gap;  // frames of 1/64 s: 0.65 s divided by the Speed attribute, rounded up
  };
  const Case cases[] = {{0, 0, 42}, {1, 30, 17}, {2, 10, 28}};
  BootStation([&] {
    for (const Case& c : cases) {
      WorldMgr::Instance().GetWorldInfo(c.world)->SetIsUnlcok(true);
      SetCarLevel(c.world, 5);
      SetSpeedLevel(c.world, c.speedLevel);
    }
  });
  FrameLog log{SendType::HumanDrive, SendType::DriveChange};
  MsgLog args{SendType::HumanDrive};
  const int start = FrameNo();
  for (const Case& c : cases) Send::SendMsg(SendType::DriveCars, c.world, 5);
  ASSERT_TRUE(FramesUntil([] { return !Dispatching(); }, 400));
  for (const Case& c : cases) {
    const std::vector<int> sent = log.FramesOf(SendType::HumanDrive, c.world);
    ASSERT_EQ(sent.size(), 5u) << c.world;
    EXPECT_EQ(sent[0], start) << "the first car leaves with the request";
    EXPECT_EQ(Gaps(sent), std::vector<int>(4, c.gap)) << c.world;
    EXPECT_EQ(log.FramesOf(SendType::DriveChange, c.world), std::vector<int>{sent.back() + 1}) << c.world;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Space(c.world, i).carInfo, nullptr) << "front spaces empty first";
    EXPECT_NE(CarIn(c.world, 5), nullptr);
  }
  EXPECT_EQ(args.lines[0], "HumanDrive 0 1");
}

TEST(Dispatcher, ANewerWaveReplacesTheRemainingCountAndSendsItsFirstCarAtOnce) {
  BootStation([] { SetCarLevel(0, 5); });
  FrameLog log{SendType::HumanDrive, SendType::DriveChange};
  const int start = FrameNo();
  Send::SendMsg(SendType::DriveCars, 0, 5);
  Frames(50);
  ASSERT_EQ(log.Count(SendType::HumanDrive), 2u);
  Send::SendMsg(SendType::DriveCars, 0, 2);
  ASSERT_TRUE(FramesUntil([] { return !Dispatching(); }, 400));
  EXPECT_EQ(log.FramesOf(SendType::HumanDrive), (std::vector<int>{start, start + 42, start + 50, start + 92}));
  EXPECT_EQ(log.FramesOf(SendType::DriveChange), std::vector<int>{start + 93});
}

TEST(Dispatcher, ACarStillMovingUpIsPassedOverUntilItStandsInItsSpace) {
  BootStation([] { SetCarLevel(0, 6); });
  CarInfo* back = CarIn(0, 6);  // row 1: moves up once the front space is free
  CarInfo* second = CarIn(0, 1);
  Send::SendMsg(SendType::DriveCars, 0, 1);
  ASSERT_TRUE(FramesUntil([&] { return back->IsManoeuvring(); }, 600));
  ASSERT_EQ(CarIn(0, 0), back);  // reserved while it drives up
  ASSERT_TRUE(FramesUntil([] { return !Dispatching(); }, 10));
  Send::SendMsg(SendType::DriveCars, 0, 1);
  EXPECT_EQ(second->CurCarState(), CarState::Drive);
  EXPECT_EQ(back->CurCarState(), CarState::WaitMove);
  ASSERT_TRUE(FramesUntil([&] { return !back->IsManoeuvring(); }, 200));
  EXPECT_EQ(CarIn(0, 0), back);
  EXPECT_EQ(back->CurParkInfo(), &Space(0, 0));
  EXPECT_EQ(back->CurCarState(), CarState::WaitMove);
  EXPECT_LT(glm::distance(back->Anchor()->WorldPosition(), Space(0, 0).ParkPos()), 1e-4f);
  EXPECT_EQ(CarMgr::Instance().GetDriveCarInfoList(0).size(), 2u);
}

TEST(Dispatcher, AWaveWithNoCarAtAllEndsWithOneErrorInsteadOfWaitingForEver) {
  // No lap for world 0: its space asks for a car and none is made.
  BootStation([] { PathMgr::Instance().GetPathItemView(0)->carPathList.clear(); });
  ASSERT_EQ(CarIn(0, 0), nullptr);
  ASSERT_EQ(Space(0, 0).state, ParkState::InUse);
  LogCapture log;
  FrameLog frames{SendType::HumanDrive, SendType::DriveChange};
  WorldMgr::Instance().GetWorldInfo(0)->SetIsFinishDrive(false);
  const int start = FrameNo();
  Send::SendMsg(SendType::DriveCars, 0, 2);
  Frames(300);
  EXPECT_EQ(testing::LogLines(log, "DriveCar is fail!"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(frames.Count(SendType::HumanDrive), 0u);
  EXPECT_EQ(frames.FramesOf(SendType::DriveChange), std::vector<int>{start + 1});
  EXPECT_FALSE(ParkMgr::Instance().IsDispatching(0));
  // The world may send its next wave.
  EXPECT_TRUE(WorldMgr::Instance().GetWorldInfo(0)->IsFinishDrive());
}

TEST(Dispatcher, AWaveLargerThanTheLotWaitsForTheCarsOnTheirWayBack) {
  BootStation();
  CarInfo* car = CarIn(0, 0);
  LogCapture log;
  FrameLog frames{SendType::HumanDrive, SendType::DriveChange, SendType::ClearCarInfo};
  Send::SendMsg(SendType::DriveCars, 0, 2);
  ASSERT_TRUE(FramesUntil([] { return !Dispatching(); }, 3000));
  const std::vector<int> sent = frames.FramesOf(SendType::HumanDrive);
  ASSERT_EQ(sent.size(), 2u);
  // The one car went round, parked, and was sent again at the next due departure.
  ASSERT_EQ(frames.Count(SendType::ClearCarInfo), 1u);
  EXPECT_GT(sent[1], frames.FramesOf(SendType::ClearCarInfo)[0]);
  EXPECT_LE(sent[1], frames.FramesOf(SendType::ClearCarInfo)[0] + 42);
  EXPECT_EQ(frames.FramesOf(SendType::DriveChange), std::vector<int>{sent[1] + 1});
  EXPECT_EQ(car->CurCarState(), CarState::Drive);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_GT(testing::LogLines(log, "DriveCar is fail!"), 20);
}

}  // namespace
}  // namespace lapyard
