// What the props cost the renderer: through the booted game's camera, for every world, road
// level and device class, the triangles of the patches of props left in the picture stay
// within a budget the software renderer can afford next to a full lot and waiting area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "core/startup/BattleMgr.h"
#include "core/startup/Launch.h"
#include "economy/GradeMgr.h"
#include "economy/RoadInfo.h"
#include "economy/WorldMgr.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "scene/PlaneView.h"
#include "support/GameHarness.h"

namespace lapyard {
namespace {

using testing::GameHarness;

// The props drew ~19 400 triangles in view in the first world and cost about 3.5 ms a
// frame on the software renderer; under this they leave room for the cars and customers.
constexpr size_t kPropTrianglesInView = 9000;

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

TEST(SceneryCost, PropsInViewStayWithinTheBudgetInEveryWorld) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  engine::Camera& camera = *engine::Camera::Main();
  struct Device {
    DeviceType type;
    int width, height;
  };
  const Device devices[] = {{DeviceType::Phone, 720, 1280}, {DeviceType::PhoneX, 600, 1304}, {DeviceType::Ipad, 960, 1280}};
  for (int world = 0; world < 8; ++world) {
    size_t most = 0;
    for (int level = 1; level <= 3; ++level) {
      for (const Device& d : devices) {
        SCOPED_TRACE(::testing::Message() << "world " << world << " road " << level << " device " << static_cast<int>(d.type));
        BattleMgr::Instance().deviceType = d.type;
        GradeMgr::Instance().SetCurGrade(GradeFor(world, level));
        WorldMgr::Instance().SetWorldID(world);
        camera.SetPixelRect({0, 0, d.width, d.height});
        const engine::GameObject* plane = PlaneView::Instance().sceneTR()->Find("Plane/Plane " + std::to_string(world + 1));
        ASSERT_NE(plane, nullptr);
        const size_t n = PropTrianglesInView(*plane, camera);
        EXPECT_GT(n, 0u) << "no props in the picture";
        EXPECT_LE(n, kPropTrianglesInView);
        most = std::max(most, n);
      }
    }
    std::printf("world %d: at most %zu prop triangles in view\n", world, most);
  }
}

}  // namespace
}  // namespace lapyard
