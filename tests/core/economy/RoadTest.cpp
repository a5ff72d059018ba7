// Road levels: the level from the grade above the world's unlock grade, each rise stored
// and announced once, and the road unlock window shown at once in the current world or
// when the player next enters the world.
#include "economy/RoadMgr.h"

#include <gtest/gtest.h>

#include "core/economy/ProgressFixture.h"
#include "core/save/LocalSave.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

using testing::MsgLog;
using testing::ScreenLog;

TEST(Road, TheLevelFollowsTheGradeAboveTheWorldsUnlockGrade) {
  testing::BootProgress();
  struct Case {
    int world, grade, level;
  };
  const Case cases[] = {{0, 1, 1},  {0, 14, 1},  {0, 15, 2}, {0, 29, 2}, {0, 30, 3}, {0, 200, 3},
                        {1, 10, 1}, {1, 64, 1},  {1, 65, 2}, {1, 80, 3}, {7, 1, 1},  {7, 379, 2},
                        {8, 999, 1}, {-1, 999, 1}};
  for (const Case& c : cases) {
    GradeMgr::Instance().SetCurGrade(c.grade);
    EXPECT_EQ(RoadMgr::Instance().GetRoadLevel(c.world), c.level) << c.world << " " << c.grade;
  }
  EXPECT_EQ(RoadMgr::Instance().GetRoadInfo(8), nullptr);
}

TEST(Road, ARiseIsStoredAndAnnouncedOnceAtTheFirstReading) {
  testing::BootProgress();
  MsgLog log{SendType::UnlockRoad};
  RoadMgr& roads = RoadMgr::Instance();
  GradeMgr::Instance().SetCurGrade(15);
  EXPECT_TRUE(log.lines.empty());  // nobody has asked yet
  EXPECT_EQ(roads.GetRoadLevel(0), 2);
  EXPECT_EQ(roads.GetRoadLevel(0), 2);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"UnlockRoad 0 2"}));
  EXPECT_EQ(LocalSave::GetInt("Road0", 0), 2);
  EXPECT_EQ(roads.GetRoadInfo(0)->CurRoadLevel(), 2);

  // A jump of two levels is one announcement of the new level.
  log.lines.clear();
  GradeMgr::Instance().SetCurGrade(200);
  EXPECT_EQ(roads.GetRoadLevel(1), 3);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"UnlockRoad 1 3"}));

  // After a restart a level reached is not announced again.
  log.lines.clear();
  RoadInfo again(0);
  EXPECT_EQ(again.CurRoadLevel(), 2);
  GradeMgr::Instance().SetCurGrade(20);
  EXPECT_EQ(again.GetRoadLevel(), 2);
  EXPECT_TRUE(log.lines.empty());
}

TEST(Road, TheUnlockWindowShowsNowInTheCurrentWorldAndLaterElsewhere) {
  testing::BootProgress();
  ScreenLog screens;
  RoadMgr& roads = RoadMgr::Instance();
  GradeMgr::Instance().SetCurGrade(66);
  roads.GetRoadLevel(0);  // current: level 3 at once
  EXPECT_EQ(ScreenLog::Lines(), (std::vector<std::string>{"unlock Road Normal"}));
  EXPECT_EQ(roads.PendingUnlockTip(0), 0);

  ScreenLog::Lines().clear();
  roads.GetRoadLevel(1);  // level 2 while world 0 is current
  EXPECT_TRUE(ScreenLog::Lines().empty());
  EXPECT_EQ(roads.PendingUnlockTip(1), 2);
  GradeMgr::Instance().SetCurGrade(80);
  roads.GetRoadLevel(1);  // level 3: the window still waiting covers it
  EXPECT_EQ(roads.PendingUnlockTip(1), 2);

  WorldMgr::Instance().GetWorldInfo(1)->SetIsUnlcok(true);
  Send::SendMsg(SendType::ChooseStation, 1);
  EXPECT_EQ(WorldMgr::Instance().WorldID(), 1);
  EXPECT_EQ(ScreenLog::Lines(), (std::vector<std::string>{"unlock Road Normal"}));
  EXPECT_EQ(roads.PendingUnlockTip(1), 0);
  Send::SendMsg(SendType::ChooseStation, 0);
  Send::SendMsg(SendType::ChooseStation, 1);
  EXPECT_EQ(ScreenLog::Lines().size(), 1u);

  // A post that names no world is left alone.
  Send::SendMsg(SendType::UnlockRoad, 12, 2);
  EXPECT_EQ(ScreenLog::Lines().size(), 1u);
}

TEST(Road, DamagedStoredLevelsAreClampedWithAWarning) {
  LocalSave::SetInt("Road2", 0);
  LocalSave::SetInt("Road3", 9);
  LocalSave::SetInt("Road4", 3);
  engine::LogCapture log;
  testing::BootProgress();
  EXPECT_EQ(RoadMgr::Instance().GetRoadInfo(2)->CurRoadLevel(), 1);
  EXPECT_EQ(RoadMgr::Instance().GetRoadInfo(3)->CurRoadLevel(), 3);
  EXPECT_EQ(RoadMgr::Instance().GetRoadInfo(4)->CurRoadLevel(), 3);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

}  // namespace
}  // namespace lapyard
