// What the scenery costs the renderer: through the booted game's camera, for every world,
// road level and device class, the triangles of the props and the road left in the
// picture stay within budgets the software renderer can afford next to a full lot and
// waiting area; the shortcuts that buy it hold for every one of those views.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "game/BattleMgr.h"
#include "game/Launch.h"
#include "economy/GradeMgr.h"
#include "economy/RoadInfo.h"
#include "economy/WorldMgr.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "scene/PlaneView.h"
#include "scene/RoadViews.h"
#include "scene/SceneryBuilder.h"
#include "support/GameHarness.h"

namespace lapyard {
namespace {

using testing::GameHarness;

// The props drew 15 000 to 24 000 triangles in view in the first world (up to 39 000 among
// the desert's cacti), several milliseconds a frame on the software renderer; under this
// they leave room for the cars and customers. A tablet, framing the whole circuit, sees
// more land beside it than a phone.
constexpr size_t kPropTrianglesInView = 11000;
// The road drew up to ~7 900 with a piece of strip every metre and a half; straight
// stretches need one only where a kerb stripe changes colour.
constexpr size_t kRoadTrianglesInView = 5000;

int GradeFor(int world, int roadLevel) {
  return world * WorldMgr::WORLD_LEVEL + (roadLevel - 1) * RoadInfo::ROAD_UPGRADE_LEVEL + 1;
}

// Triangles of the renderers below `go` whose bounds the frustum keeps.
size_t TrianglesInView(const engine::GameObject& go, const engine::Frustum& frustum) {
  size_t n = 0;
  if (const auto* r = go.GetComponent<engine::MeshRenderer>(); r && r->mesh()) {
    if (frustum.Intersects(engine::TransformAabb(r->mesh()->bounds(), go.WorldMatrix()))) n += r->mesh()->triangleCount();
  }
  for (const engine::GameObject* child : go.children()) n += TrianglesInView(*child, frustum);
  return n;
}

size_t PropTrianglesInView(const engine::GameObject& plane, const engine::Camera& camera) {
  const engine::Frustum frustum(camera.ViewProjection());
  size_t n = 0;
  for (const engine::GameObject* child : plane.children()) {
    if (std::string_view(child->name()).starts_with("Props ")) n += TrianglesInView(*child, frustum);
  }
  return n;
}

// Calls `look(world)` with the booted game's camera placed as it is for every world, road
// level and device class.
template <typename Look>
void EveryView(Look look) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  engine::Camera& camera = *engine::Camera::Main();
  struct Device {
    DeviceType type;
    int width, height;
  };
  const Device devices[] = {{DeviceType::Phone, 720, 1280}, {DeviceType::PhoneX, 600, 1304}, {DeviceType::Ipad, 960, 1280}};
  for (int world = 0; world < 8; ++world) {
    for (int level = 1; level <= 3; ++level) {
      for (const Device& d : devices) {
        SCOPED_TRACE(::testing::Message() << "world " << world << " road " << level << " device " << static_cast<int>(d.type));
        BattleMgr::Instance().deviceType = d.type;
        GradeMgr::Instance().SetCurGrade(GradeFor(world, level));
        WorldMgr::Instance().SetWorldID(world);
        camera.SetPixelRect({0, 0, d.width, d.height});
        look(world, camera);
      }
    }
  }
}

TEST(SceneryCost, PropsAndRoadInViewStayWithinTheirBudgetsInEveryWorld) {
  size_t props[8] = {}, road[8] = {};
  EveryView([&](int world, const engine::Camera& camera) {
    const engine::GameObject* plane = PlaneView::Instance().sceneTR()->Find("Plane/Plane " + std::to_string(world + 1));
    ASSERT_NE(plane, nullptr);
    const size_t n = PropTrianglesInView(*plane, camera);
    EXPECT_GT(n, 0u) << "no props in the picture";
    EXPECT_LE(n, kPropTrianglesInView);
    props[world] = std::max(props[world], n);

    const engine::Frustum frustum(camera.ViewProjection());
    size_t strip = 0;
    for (const engine::GameObject* level : RoadViews::Instance().RoadView(world)->children()) {
      if (level->activeSelf()) strip += TrianglesInView(*level, frustum);
    }
    EXPECT_GT(strip, 0u) << "no road in the picture";
    EXPECT_LE(strip, kRoadTrianglesInView);
    road[world] = std::max(road[world], strip);
  });
  for (int world = 0; world < 8; ++world) {
    std::printf("world %d: at most %zu prop and %zu road triangles in view\n", world, props[world], road[world]);
  }
}

// The props leave out the faces no point of the camera's region sees: a place outside it
// would look at holes.
TEST(SceneryCost, TheCameraStaysWhereThePropsWereCutFor) {
  EveryView([](int, const engine::Camera& camera) {
    const glm::vec3 at = camera.Position();
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(at, kCameraRegion.min)) && glm::all(glm::lessThanEqual(at, kCameraRegion.max)))
        << "camera at " << at.x << ", " << at.y << ", " << at.z;
  });
}

// A far prop's coarser shape shows at most this many pixels a unit, a tree's crown ~25
// pixels, where a segment more or less is lost in the picture.
constexpr float kFarPixelsPerUnit = 5.5f;

TEST(SceneryCost, PropsAreCoarserOnlyWhereTheyAreSmallOnTheScreen) {
  SceneryMeshes scenery[8];
  for (int world = 0; world < 8; ++world) scenery[world] = BuildScenery(world, {});
  EveryView([&](int world, const engine::Camera& camera) {
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    int inView = 0;
    for (const glm::vec3& p : scenery[world].farProps) {
      const glm::vec3 screen = camera.WorldToScreenPoint(p);
      if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f || screen.x > float(camera.pixelWidth()) ||
          screen.y > float(camera.pixelHeight())) {
        continue;
      }
      ++inView;
      const float pixelsPerUnit = float(camera.pixelHeight()) / (2.0f * screen.z * halfHeight);
      EXPECT_LE(pixelsPerUnit, kFarPixelsPerUnit) << "a far prop at " << p.x << ", " << p.z;
    }
    EXPECT_GT(inView, 0) << "the far props save nothing where they are out of the picture";
  });
}

}  // namespace
}  // namespace lapyard
