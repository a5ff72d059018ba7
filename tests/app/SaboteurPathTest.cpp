// The saboteur's run in every world: on open ground beside the station, clear of every road
// level's circuit, of the customers' walks, of the lot and the station, and with no prop of
// the world's scenery standing on it where it runs or waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/SaboteurInfo.h"
#include "boosters/SaboteurMgr.h"
#include "economy/WorldMgr.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "scene/LapPolyline.h"
#include "scene/PlaneView.h"
#include "scene/StationLayout.h"
#include "support/GameHarness.h"

namespace lapyard {
namespace {

using testing::GameHarness;

// Ground distance from the nearest point of `line` to the run.
float Nearest(const std::vector<glm::vec3>& run, const std::vector<glm::vec3>& line, bool closed) {
  float d = 1e30f;
  for (const glm::vec3& p : run) d = std::min(d, GroundDistance(p, line, closed));
  return d;
}

// Vertices standing above the ground within `radius` of the run, in the plane's props.
int PropVerticesOnRun(const engine::GameObject& plane, const std::vector<glm::vec3>& run, float radius) {
  int n = 0;
  for (const engine::GameObject* child : plane.children()) {
    if (child->name().rfind("Props ", 0) != 0) continue;
    const auto* r = child->GetComponent<engine::MeshRenderer>();
    if (!r || !r->mesh()) continue;
    for (const engine::Vertex& v : r->mesh()->vertices) n += v.position.y > 0.5f && GroundDistance(v.position, run, false) < radius;
  }
  return n;
}

TEST(SaboteurPath, EveryWorldLeavesItsRunClearOfTheRoadTheWalksThePropsAndTheStation) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  const SaboteurInfo* info = SaboteurMgr::Instance().CurSaboteurInfo();
  ASSERT_NE(info, nullptr);
  ASSERT_NE(info->Path(), nullptr);
  const std::vector<glm::vec3> run = SampleWalk(*info->Path(), 1.0f);
  ASSERT_GT(run.size(), 10u);
  for (const glm::vec3& p : run) {
    EXPECT_FALSE(kLotBox.Contains(p.x, p.z, 4.0f)) << p.x << ", " << p.z;
    EXPECT_FALSE(kStationBox.Contains(p.x, p.z, 2.0f)) << p.x << ", " << p.z;
  }
  for (int world = 0; world < 8; ++world) {
    SCOPED_TRACE("world " + std::to_string(world));
    for (int level = 1; level <= 3; ++level) {
      const engine::SplinePathComponent* lap = PlainLap(world, level);
      ASSERT_NE(lap, nullptr) << "road level " << level;
      // The road is 8 wide with its kerbs; the thief and its bar need a few units more.
      EXPECT_GT(Nearest(run, SampleLap(*lap, 1.0f), true), 9.0f) << "road level " << level;
    }
    for (const engine::SplinePathComponent* walk : Walks(world)) {
      EXPECT_GT(Nearest(run, SampleWalk(*walk, 1.0f), false), 5.0f) << "a customers' walk";
    }
    WorldMgr::Instance().SetWorldID(world);
    const engine::GameObject* plane = PlaneView::Instance().sceneTR()->Find("Plane/Plane " + std::to_string(world + 1));
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(PropVerticesOnRun(*plane, run, 2.5f), 0) << "a prop stands on the run";
  }
}

}  // namespace
}  // namespace lapyard
