// Paths: every shipped path set found for its world and road level, the lap choice rules,
// the closest-anchor search of the cars, and the errors of a damaged path root.
#include "station/PathMgr.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/economy/ProgressFixture.h"
#include "core/base/ObjectPool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "station/PathAnchors.h"

namespace lapyard {
namespace {

using engine::AnchorPair;
using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::SplinePath;
using engine::SplinePathComponent;
using testing::MsgLog;

// A grade whose road level in the world is the one asked for.
int GradeFor(int world, int road) { return world * 50 + (road - 1) * 15; }

TEST(Path, EveryShippedPathSetIsFoundForItsWorldAndRoadLevel) {
  testing::LoadShippedTables();
  testing::BootProgress();
  LogCapture log;
  PathMgr& paths = PathMgr::Instance();
  paths.Init();
  ASSERT_NE(paths.pathRootGO(), nullptr);
  EXPECT_EQ(paths.pathRootGO()->children().size(), 8u);
  for (int road = 1; road <= 3; ++road) {
    for (int world = 0; world < 8; ++world) {
      GradeMgr::Instance().SetCurGrade(GradeFor(world, road));
      PathItemView* view = paths.GetPathItemView(world);
      ASSERT_NE(view, nullptr) << world << " " << road;
      EXPECT_EQ(view->RoadID, road - 1);
      const size_t laps = view->CarPathList().size();
      EXPECT_EQ(laps > 1, road > 1) << world << " " << road;  // variants from road level 2 on
      for (const SplinePathComponent* lap : view->CarPathList()) {
        ASSERT_NE(lap, nullptr);
        EXPECT_TRUE(lap->path().closed());
        EXPECT_GT(lap->path().AnchorCount(), 4);
      }
      EXPECT_EQ(view->CarPathList()[0]->gameObject().name(), "lap");
      const SplinePathComponent* enter = paths.GetEnterPath(world);
      const SplinePathComponent* outer = paths.GetOuterPath(world);
      ASSERT_NE(enter, nullptr);
      ASSERT_NE(outer, nullptr);
      EXPECT_GT(enter->path().Length(), 0);
      EXPECT_GT(outer->path().Length(), 0);
      // Customers leave where they boarded: the enter path's end is the outer path's start.
      EXPECT_LT(glm::distance(enter->PositionAt(1, engine::EndOfPath::Stop), outer->PositionAt(0, engine::EndOfPath::Stop)),
                1.0f);
      EXPECT_NE(paths.GetCarPath(world), nullptr);
    }
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(Path, AskingForThePathsAnnouncesARiseOfTheRoadFirst) {
  testing::LoadShippedTables();
  testing::BootProgress();
  PathMgr::Instance().Init();
  GradeMgr::Instance().SetCurGrade(15);
  MsgLog log{SendType::UnlockRoad};
  const PathItemView* view = PathMgr::Instance().GetPathItemView(0);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->RoadID, 1);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"UnlockRoad 0 2"}));
}

// Three laps on a view of its own, with a SpeedUp refit in every world.
class LapChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::RefitRow({1004, "Speed boost", RefitType::SpeedUp, 3000, 4.2f, 3, 10, 1, 8});
    testing::BootProgress();
    engine::Random::Global().Seed(7);
    GameObject* go = GameObject::Create("Road");
    view = go->AddComponent<PathItemView>();
    for (int i = 0; i < 3; ++i) {
      GameObject* lap = GameObject::Create("lap" + std::to_string(i), go);
      view->carPathList.push_back(lap->AddComponent<SplinePathComponent>());
    }
  }
  void SetSpeedUp(int world, int level) { RefitMgr::Instance().GetRefitInfoList(world)[0].SetCurLevel(level); }
  // The laps a thousand draws give, by index, with how often each came.
  std::map<int, int> Draws(int world) {
    std::map<int, int> seen;
    for (int i = 0; i < 1000; ++i) {
      const SplinePathComponent* lap = view->GetCarPath(world);
      for (size_t k = 0; k < view->carPathList.size(); ++k) {
        if (view->carPathList[k] == lap) ++seen[static_cast<int>(k)];
      }
    }
    return seen;
  }
  static std::set<int> Keys(const std::map<int, int>& m) {
    std::set<int> k;
    for (const auto& [i, n] : m) k.insert(i);
    return k;
  }
  PathItemView* view = nullptr;
};

TEST_F(LapChoice, TheRoadLevelAndTheSpeedUpRefitChooseTheLaps) {
  struct Case {
    const char* what;
    int roadID, world, speedUp;
    std::set<int> laps;
  };
  const Case cases[] = {
      {"road level 1", 0, 0, 0, {0, 1, 2}},
      {"road level 1, refit at 3", 0, 0, 3, {0, 1, 2}},
      {"road level 2, refit at 2", 1, 0, 2, {0}},
      {"road level 2, refit at 3", 1, 0, 3, {1, 2}},
      {"road level 3, refit at 0", 2, 0, 0, {0}},
      {"road level 3, refit at 3", 2, 0, 3, {1, 2}},
      {"another world's refit", 1, 3, 3, {1, 2}},
  };
  for (const Case& c : cases) {
    for (int w = 0; w < 8; ++w) SetSpeedUp(w, 0);
    SetSpeedUp(c.world, c.speedUp);
    view->RoadID = c.roadID;
    EXPECT_EQ(Keys(Draws(c.world)), c.laps) << c.what;
  }
  // Each allowed lap equally likely.
  view->RoadID = 0;
  for (const auto& [lap, n] : Draws(0)) {
    EXPECT_GT(n, 280) << lap;
    EXPECT_LT(n, 390) << lap;
  }
}

TEST_F(LapChoice, WhileWorldOneIsCurrentTheRefitRuleIsOff) {
  WorldMgr::Instance().GetWorldInfo(1)->SetIsUnlcok(true);
  Send::SendMsg(SendType::ChooseStation, 1);
  ASSERT_EQ(WorldMgr::Instance().WorldID(), 1);
  view->RoadID = 2;
  EXPECT_EQ(Keys(Draws(1)), (std::set<int>{0, 1, 2}));
  EXPECT_EQ(Keys(Draws(4)), (std::set<int>{0, 1, 2}));  // as written: the current world decides
  Send::SendMsg(SendType::ChooseStation, 0);
  EXPECT_EQ(Keys(Draws(1)), (std::set<int>{0}));
}

TEST_F(LapChoice, ASingleLapOrNoneAtAll) {
  view->carPathList.resize(1);
  view->RoadID = 1;
  SetSpeedUp(0, 3);  // the draw of [1, 1) gives 1, clamped to the only lap
  EXPECT_EQ(Keys(Draws(0)), (std::set<int>{0}));
  view->carPathList.clear();
  LogCapture log;
  EXPECT_EQ(view->GetCarPath(0), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Try get the car path fail 0"));
}

TEST(Path, TheClosestAnchorIsTheFirstProbeInReachButNotTheLastOneReported) {
  // A closed lap of four anchors: anchor i is probed at point 3(i + 1), the last one at its
  // handle into point 0 (point 11).
  const SplinePath lap({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {30, 0, 10}, {30, 0, 20}, {30, 0, 30},
                        {31, 0, 30}, {32, 0, 30}, {33, 0, 30}, {20, 0, 20}, {3, 0, 0}},
                       true, {{0, 0}, {101, 0}, {0, 0}, {0, 0}});
  // An open walk of three anchors: anchor i is probed at its handle, point 3i + 1.
  const SplinePath walk({{0, 0, 0}, {0, 0, 1}, {0, 0, 9}, {0, 0, 10}, {0, 0, 11}, {0, 0, 19}, {0, 0, 20}}, false);
  struct Case {
    const char* what;
    const SplinePath* path;
    glm::vec3 position;
    int last, anchor;
  };
  const Case cases[] = {
      {"at anchor 1: anchor 0's probe", &lap, {30, 0, 0}, -1, 0},
      {"2.0 away counts", &lap, {30, 0, 2}, -1, 0},
      {"2.01 away does not", &lap, {30, 0, 2.01f}, -1, -1},
      {"the last anchor at its handle", &lap, {3, 0, 1}, -1, 3},
      {"two probes in reach: the lower first", &lap, {31.5f, 0, 30}, -1, 1},
      {"then the other", &lap, {31.5f, 0, 30}, 1, 2},
      {"nothing near", &lap, {15, 0, 15}, -1, -1},
      {"an open path's handle", &walk, {0, 0, 1.5f}, -1, 0},
      {"the open path's last probe clamps to its end", &walk, {0, 0, 21}, -1, 2},
      {"anchor 1 of the walk", &walk, {0, 0, 11}, -1, 1},
      {"and not twice in a row", &walk, {0, 0, 11}, 1, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(GetClosestRootPoint(*c.path, c.position, c.last), c.anchor) << c.what;
  EXPECT_EQ(GetClosestRootPoint(SplinePath(), {0, 0, 0}, -1), -1);

  EXPECT_EQ(GetDriftData(lap, 1), (AnchorPair{101, 0}));
  EXPECT_EQ(GetDriftData(walk, 2), (AnchorPair{0, 0}));  // none authored
  EXPECT_EQ(GetFirsetPoint(lap), glm::vec3(0, 0, 0));
  SplinePath edited = lap;
  SetDrift(edited, 2, {-1, 0});
  EXPECT_EQ(GetDriftData(edited, 2), (AnchorPair{-1, 0}));
  EXPECT_TRUE(edited.changed());
}

TEST(Path, ADamagedPathRootIsLoggedAndItsGapsGiveNoPaths) {
  engine::Resources::SetRoot(std::string(LAPYARD_TEST_DIR) + "/core/station/fixtures");
  testing::BootProgress();
  LogCapture log;
  PathMgr& paths = PathMgr::Instance();
  paths.Init();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "PathItemView is null with station :1"));

  GradeMgr::Instance().SetCurGrade(1);
  ASSERT_NE(paths.GetPathItemView(0), nullptr);
  EXPECT_EQ(paths.GetCarPath(0)->path().AnchorCount(), 3);
  EXPECT_EQ(paths.GetEnterPath(0)->gameObject().name(), "enter");
  // The missing view shifts the list: road level 2 finds the third child, level 3 nothing.
  GradeMgr::Instance().SetCurGrade(15);
  ASSERT_NE(paths.GetPathItemView(0), nullptr);
  EXPECT_EQ(paths.GetPathItemView(0)->RoadID, 2);
  EXPECT_EQ(paths.GetEnterPath(0), nullptr);  // an empty enter list
  EXPECT_TRUE(log.Contains(LogLevel::Error, "world 0 has no enter path"));
  EXPECT_NE(paths.GetOuterPath(0), nullptr);
  GradeMgr::Instance().SetCurGrade(30);
  EXPECT_EQ(paths.GetPathItemView(0), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "PathDic not contains 2"));
  EXPECT_EQ(paths.GetCarPath(0), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "world 0 has no lap path"));
  // A world without a set at all.
  EXPECT_EQ(paths.GetOuterPath(5), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "PathDic not contains 0"));
}

}  // namespace
}  // namespace lapyard
