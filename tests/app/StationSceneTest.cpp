// The station's scene objects on a booted game: ground, circuit and lot for the current
// world, swapped on a world change, the road level's strip following its lap.
#include <gtest/gtest.h>

#include <memory>

#include "economy/GradeMgr.h"
#include "economy/RoadInfo.h"
#include "economy/WorldMgr.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "scene/LapPolyline.h"
#include "station/ParkMgr.h"
#include "scene/ParkViews.h"
#include "scene/PlaneView.h"
#include "scene/RoadViews.h"
#include "scene/StationLayout.h"
#include "station/ParkPosProxy.h"
#include "game/Launch.h"
#include "support/GameHarness.h"

namespace lapyard {
namespace {

using testing::GameHarness;

bool Shown(const engine::GameObject* root, const char* path) {
  const engine::GameObject* go = root ? root->Find(path) : nullptr;
  return go && go->activeInHierarchy();
}

TEST(StationScene, ShowsTheCurrentWorldAndSwapsOnAWorldChange) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  engine::GameObject* scene = PlaneView::Instance().sceneTR();
  engine::GameObject* roads = RoadViews::Instance().roadRoot();
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(roads, nullptr);
  EXPECT_TRUE(Shown(scene, "Plane/Plane 1"));
  EXPECT_TRUE(Shown(scene, "Arrow/arrow"));
  EXPECT_TRUE(Shown(roads, "View_1/Road1"));
  EXPECT_FALSE(Shown(roads, "View_1/Road2"));

  WorldMgr::Instance().SetWorldID(2);
  EXPECT_FALSE(Shown(scene, "Plane/Plane 1"));
  EXPECT_TRUE(Shown(scene, "Plane/Plane 3"));
  EXPECT_FALSE(Shown(scene, "Arrow/arrow"));  // the arrow is hidden in world 2 only
  EXPECT_TRUE(Shown(roads, "View_3/Road1"));
  EXPECT_FALSE(Shown(roads, "View_1"));

  // Worlds 6 and 7 drive world 0's circuits: their own view of template number 1.
  WorldMgr::Instance().SetWorldID(6);
  EXPECT_TRUE(Shown(scene, "Arrow/arrow"));
  ASSERT_NE(RoadViews::Instance().RoadView(6), nullptr);
  EXPECT_EQ(RoadViews::Instance().RoadView(6)->name(), "View_1");
  EXPECT_NE(RoadViews::Instance().RoadView(6), RoadViews::Instance().RoadView(0));
  EXPECT_TRUE(RoadViews::Instance().RoadView(6)->activeInHierarchy());
  EXPECT_FALSE(RoadViews::Instance().RoadView(0)->activeInHierarchy());
  EXPECT_FALSE(RoadViews::Instance().RoadView(2)->activeInHierarchy());

  // Back to world 0 the first view is shown again, not built anew.
  engine::GameObject* first = RoadViews::Instance().RoadView(0);
  WorldMgr::Instance().SetWorldID(0);
  EXPECT_EQ(RoadViews::Instance().RoadView(0), first);
  EXPECT_TRUE(first->activeInHierarchy());
}

TEST(StationScene, RoadStripFollowsTheLapOfTheRoadLevel) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  engine::GameObject* roads = RoadViews::Instance().roadRoot();
  GradeMgr::Instance().SetCurGrade(2 * RoadInfo::ROAD_UPGRADE_LEVEL + 1);  // world 0 at road level 3
  EXPECT_FALSE(Shown(roads, "View_1/Road1"));
  EXPECT_TRUE(Shown(roads, "View_1/Road3"));

  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    const engine::SplinePathComponent* lap = PlainLap(0, level);
    ASSERT_NE(lap, nullptr);
    engine::Aabb want;
    for (const glm::vec3& p : SampleLap(*lap, 0.5f)) want.Add(p);
    const engine::GameObject* road = roads->Find(level == 1 ? "View_1/Road1" : level == 2 ? "View_1/Road2" : "View_1/Road3");
    ASSERT_NE(road, nullptr);
    const auto* renderer = road->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->mesh(), nullptr);
    const engine::Aabb& got = renderer->mesh()->bounds();
    ASSERT_TRUE(got.Valid());
    // The strip spreads half its width plus the kerbs beside the centre line, no more.
    const float half = RoadViews::kRoadWidth * 0.5f;
    for (int axis : {0, 2}) {
      EXPECT_LE(got.min[axis], want.min[axis] - half + 0.5f);
      EXPECT_GE(got.min[axis], want.min[axis] - half - 1.5f);
      EXPECT_GE(got.max[axis], want.max[axis] + half - 0.5f);
      EXPECT_LE(got.max[axis], want.max[axis] + half + 1.5f);
    }
    EXPECT_GT(got.min.y, -0.01f);  // above the ground
    EXPECT_LT(got.max.y, 0.5f);
  }
}

TEST(StationScene, LotHasAMarkerOnEverySpace) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  engine::GameObject* lot = ParkViews::Instance().parkViewTR();
  ASSERT_NE(lot, nullptr);
  EXPECT_EQ(lot->name(), "ParkViews");
  ASSERT_EQ(lot->children().size(), static_cast<size_t>(kParkSpaceCount));
  for (int i = 0; i < kParkSpaceCount; ++i) {
    const engine::GameObject* marker = lot->children()[static_cast<size_t>(i)];
    EXPECT_EQ(marker->name(), "Park");
    const glm::vec3 p = marker->WorldPosition();
    // Where the parking manager keeps the space, which the layout puts where the lot is.
    const glm::vec3 space = (*ParkMgr::Instance().GetParkList(0))[static_cast<size_t>(i)]->ParkPos();
    EXPECT_FLOAT_EQ(p.x, space.x);
    EXPECT_FLOAT_EQ(p.z, space.z);
    EXPECT_FLOAT_EQ(p.x, ParkPosProxy::DefaultPosition(i).x);
    EXPECT_FLOAT_EQ(p.z, ParkPosProxy::DefaultPosition(i).z);
    EXPECT_TRUE(kLotBox.Contains(p.x, p.z));
    // No space lies on the circuit.
    EXPECT_GT(GroundDistance(p, SampleLap(*PlainLap(0, 3), 1.0f)), RoadViews::kRoadWidth);
    EXPECT_NE(marker->GetComponentInChildren<engine::MeshRenderer>(), nullptr);
  }
}

}  // namespace
}  // namespace lapyard
