// What the player sees: through the main camera as the booted game places it, for every
// world, road level and device shape, every lap of the road level (a car's roof too), the
// station's fixed points, the lot's spaces and the stretch of the enter path where the
// queue stands fall inside the picture with room to spare, clear of the panels' bands at
// the top and the bottom, in front of the camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/BattleMgr.h"
#include "game/Launch.h"
#include "economy/GradeMgr.h"
#include "economy/RoadInfo.h"
#include "economy/WorldMgr.h"
#include "engine/render/Camera.h"
#include "scene/EarnProxy.h"
#include "scene/LapPolyline.h"
#include "scene/StationLayout.h"
#include "station/ParkPosProxy.h"
#include "support/GameHarness.h"

namespace lapyard {
namespace {

using testing::GameHarness;

int GradeFor(int world, int roadLevel) {
  return world * WorldMgr::WORLD_LEVEL + (roadLevel - 1) * RoadInfo::ROAD_UPGRADE_LEVEL + 1;
}

struct Device {
  DeviceType type;
  int width, height;  // a game area of the class's shape
};

struct Spot {
  std::string name;
  glm::vec3 at;
  float margin;  // the share of the picture's half width or height kept free at its edge
};

// The top panel takes about the top twelfth of the picture, the bottom panel's buttons
// the bottom eighth: shares of the half height a circuit must stay out of.
constexpr float kTopBand = 0.16f;
constexpr float kBottomBand = 0.25f;

std::vector<Spot> Spots(int world, int level) {
  std::vector<Spot> spots = {
      {"money bag", {81.47f, 14.9f, 17.34f}, 0.2f},
      {"earnings text", EarnProxy::SpawnPos, 0.2f},
      {"reward point", {EarnProxy::SpawnPos.x, 0.0f, EarnProxy::SpawnPos.z}, 0.2f},
      {"boarding tip", {98.27f, 14.45f, 27.54f}, 0.2f},
  };
  for (const engine::SplinePathComponent* lap : Laps(world, level)) {
    for (const glm::vec3& p : SampleLap(*lap, 3.0f)) {
      spots.push_back({"lap " + lap->gameObject().name(), p, 0.04f});
      spots.push_back({"car roof on " + lap->gameObject().name(), p + glm::vec3(0.0f, 2.0f, 0.0f), 0.04f});
    }
  }
  EXPECT_FALSE(Laps(world, level).empty()) << "world " << world << " road " << level << " has no laps";
  for (float x : {kStationBox.minX, kStationBox.maxX}) {
    for (float z : {kStationBox.minZ, kStationBox.maxZ}) spots.push_back({"station roof", {x, 12.0f, z}, 0.08f});
  }
  // The lot's front row comfortably inside, its back row at least in the picture.
  for (int i = 0; i < kParkSpaceCount; ++i) {
    spots.push_back({"space " + std::to_string(i), ParkPosProxy::DefaultPosition(i), i < 6 ? 0.2f : 0.1f});
  }
  // The queue stands on the enter path's last half; its ground is in the picture.
  const std::vector<const engine::SplinePathComponent*> walks = Walks(world);
  EXPECT_FALSE(walks.empty()) << "world " << world << " has no walks";
  if (!walks.empty()) {
    const std::vector<glm::vec3> enter = SampleWalk(*walks.front(), 4.0f);
    for (size_t i = enter.size() / 2; i < enter.size(); ++i) {
      spots.push_back({"queue " + std::to_string(i), enter[i], 0.05f});
    }
  }
  return spots;
}

TEST(CameraFraming, TheCircuitTheStationAndTheLotAreInEveryPicture) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  engine::Camera& camera = *engine::Camera::Main();
  const Device devices[] = {{DeviceType::Phone, 720, 1280},
                             {DeviceType::PhoneX, 590, 1280},
                             {DeviceType::PhoneX, 600, 1304},
                             {DeviceType::Ipad, 960, 1280}};
  for (int world = 0; world < 8; ++world) {
    for (int level = 1; level <= 3; ++level) {
      const std::vector<Spot> spots = Spots(world, level);
      for (const Device& d : devices) {
        SCOPED_TRACE(::testing::Message() << "world " << world << " road " << level << " device "
                                          << static_cast<int>(d.type));
        BattleMgr::Instance().deviceType = d.type;
        GradeMgr::Instance().SetCurGrade(GradeFor(world, level));
        WorldMgr::Instance().SetWorldID(world);
        camera.SetPixelRect({0, 0, d.width, d.height});
        for (const Spot& s : spots) {
          const glm::vec3 p = camera.WorldToScreenPoint(s.at);
          const float nx = p.x / static_cast<float>(d.width) * 2.0f - 1.0f;
          const float ny = p.y / static_cast<float>(d.height) * 2.0f - 1.0f;
          EXPECT_GT(p.z, camera.nearClip) << s.name << " behind the camera";
          EXPECT_LT(std::abs(nx), 1.0f - s.margin) << s.name << " at the side edge (" << nx << ", " << ny << ")";
          EXPECT_LT(ny, 1.0f - std::max(s.margin, kTopBand)) << s.name << " under the top panel (" << nx << ", " << ny << ")";
          EXPECT_GT(ny, std::max(s.margin, kBottomBand) - 1.0f) << s.name << " under the bottom panel (" << nx << ", " << ny << ")";
        }
      }
    }
  }
}

}  // namespace
}  // namespace lapyard
