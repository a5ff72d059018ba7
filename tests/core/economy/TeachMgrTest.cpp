// Tutorial steps: counting from the first world's Car level, the one CanShowTeach, the
// time and the taught flag kept in the save, the level queries, the shipped steps' levels
// and the stand-in for a step the table lacks.
#include "economy/TeachMgr.h"

#include <gtest/gtest.h>

#include "core/economy/ProgressFixture.h"
#include "core/save/LocalSave.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::CarStat;
using testing::MsgLog;
using testing::TeachFrames;
using testing::TeachRow;

void KeepStep(void* self, const MsgArgs& a) { static_cast<std::vector<TeachInfo*>*>(self)->push_back(a.Ptr<TeachInfo>(0)); }

TEST(Teach, AStepCountsItsTimeOnceTheCarLevelIsReachedAndAnnouncesItOnce) {
  TeachRow(3, 3, 30, "TeachFlyBonus");
  testing::BootProgress();
  TeachInfo& step = TeachMgr::Instance().GetTeachInfo(3);
  EXPECT_EQ(step.TeachLevel, 2);
  std::vector<TeachInfo*> heard;
  Send::RegisterMsg(SendType::CanShowTeach, BroadcastCallBack::Function<&KeepStep>(&heard));

  CarStat().SetDataLevel(1);
  TeachFrames(60 * 60);  // a minute below the level counts nothing
  EXPECT_EQ(step.CurTime(), 0);
  EXPECT_FALSE(LocalSave::HasKey("Teach_Cut_Down_3"));

  CarStat().SetDataLevel(2);
  TeachFrames(60 * 29 + 54);  // 29.9 s
  EXPECT_FALSE(step.CanShow());
  EXPECT_TRUE(heard.empty());
  EXPECT_FLOAT_EQ(LocalSave::GetFloat("Teach_Cut_Down_3", -1), step.CurTime());
  TeachFrames(12);  // 30.1 s
  EXPECT_TRUE(step.CanShow());
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], &step);
  TeachFrames(600);
  EXPECT_EQ(heard.size(), 1u);
  const float counted = step.CurTime();
  EXPECT_GE(counted, 30.0f);
  EXPECT_LT(counted, 30.05f);  // the counting stopped with the step

  // After a restart the step reads its time and has nothing more to announce.
  TeachInfo again(*RefTeach::cacheMap.Find(3));
  EXPECT_EQ(again.CurTime(), counted);
  EXPECT_TRUE(again.CanShow());
  again.Update(1);
  EXPECT_EQ(heard.size(), 1u);
  Send::UnregisterReceiver(&heard);
}

TEST(Teach, TheQueriesFollowTheCarLevel) {
  TeachRow(7, 3, 30, "TeachRefit");
  testing::BootProgress();
  TeachInfo& step = TeachMgr::Instance().GetTeachInfo(7);
  struct Case {
    int carLevel;
    float time;
    bool enough, equal, canShow;
  };
  // Past the level before the time has run: enough, but no longer the level hints point at.
  const Case cases[] = {{0, 0, false, false, false}, {1, 30, false, false, false}, {2, 0, true, true, false},
                        {2, 29.9f, true, true, false}, {2, 30, true, true, true},  {3, 10, true, false, false},
                        {3, 31, true, false, true},    {23, 30, true, false, true}};
  for (const Case& c : cases) {
    CarStat().SetDataLevel(c.carLevel);
    step.SetCurTime(c.time);
    EXPECT_EQ(step.IsEnoguhLevel(), c.enough) << c.carLevel << " " << c.time;
    EXPECT_EQ(step.IsEqualLevel(), c.equal) << c.carLevel << " " << c.time;
    EXPECT_EQ(step.CanShow(), c.canShow) << c.carLevel << " " << c.time;
  }
  // Only the first world's Car statistic counts.
  CarStat().SetDataLevel(0);
  CarStat(1).SetDataLevel(10);
  EXPECT_FALSE(step.IsEnoguhLevel());
}

TEST(Teach, TheTaughtFlagIsKeptUnderTheStepsText) {
  TeachRow(1, 1, 3, "TeachCar");
  LocalSave::SetFloat("Teach_Cut_Down_1", 1.5f);
  testing::BootProgress();
  TeachInfo& step = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_CAR);
  EXPECT_EQ(step.CurTime(), 1.5f);
  ASSERT_NE(step.CurRefTeach(), nullptr);
  EXPECT_EQ(step.CurRefTeach()->Des, "TeachCar");
  EXPECT_FALSE(step.HasTeach());
  step.SetHasTeach(true);
  EXPECT_TRUE(step.HasTeach());
  EXPECT_EQ(LocalSave::GetInt("TeachCar", 0), 1);
  EXPECT_TRUE(TeachInfo(*RefTeach::cacheMap.Find(1)).HasTeach());
}

TEST(Teach, AStepTheTableLacksIsLoggedOnceAndCountsAsReached) {
  TeachRow(1, 1, 3, "TeachCar");
  testing::BootProgress();
  LogCapture log;
  TeachInfo& missing = TeachMgr::Instance().GetTeachInfo(12);
  EXPECT_EQ(&TeachMgr::Instance().GetTeachInfo(12), &missing);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no tutorial step 12"));
  EXPECT_EQ(missing.Teach_Index(), 12);
  EXPECT_EQ(missing.CurRefTeach(), nullptr);
  EXPECT_TRUE(missing.IsEnoguhLevel());
  EXPECT_TRUE(missing.CanShow());
  // Taught in memory only: the missing row gives it no key to write.
  missing.SetHasTeach(true);
  EXPECT_TRUE(missing.HasTeach());
  EXPECT_FALSE(LocalSave::HasKey(""));
  // Nothing to count, so nothing to announce, and the table's own steps stay as they were.
  MsgLog heard{SendType::CanShowTeach};
  missing.Update(5);
  EXPECT_EQ(missing.CurTime(), 0);
  EXPECT_FALSE(LocalSave::HasKey("Teach_Cut_Down_12"));
  EXPECT_TRUE(heard.lines.empty());
  EXPECT_EQ(TeachMgr::Instance().ItemInfoList().size(), 1u);
}

TEST(Teach, TheShippedStepsOpenOneByOneWithTheFirstWorldsCarLevel) {
  testing::LoadShippedTables();
  testing::BootProgress();
  ASSERT_EQ(TeachMgr::Instance().ItemInfoList().size(), 13u);
  struct Case {
    int carLevel;
    std::vector<int> reached;
  };
  const Case cases[] = {{0, {1}},
                        {1, {1, 2}},
                        {2, {1, 2, 4}},
                        {3, {1, 2, 4, 6}},
                        {4, {1, 2, 3, 4, 5, 6}},
                        {5, {1, 2, 3, 4, 5, 6, 7}},
                        {6, {1, 2, 3, 4, 5, 6, 7, 9}},
                        {9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                        {12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                        {13, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}};
  for (const Case& c : cases) {
    CarStat().SetDataLevel(c.carLevel);
    std::vector<int> reached;
    for (const TeachInfo& t : TeachMgr::Instance().ItemInfoList()) {
      if (t.IsEnoguhLevel()) reached.push_back(t.Teach_Index());
    }
    EXPECT_EQ(reached, c.reached) << "car level " << c.carLevel;
  }
}

}  // namespace
}  // namespace lapyard
