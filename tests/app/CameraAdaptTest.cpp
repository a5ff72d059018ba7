// The main camera's framing for each world, road level and device class, on a booted
// game: the position and field of view, the glow of world 5, and the moves on a road rise.
#include <gtest/gtest.h>

#include <vector>

#include "core/bus/Send.h"
#include "game/BattleMgr.h"
#include "economy/GradeMgr.h"
#include "economy/RoadInfo.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Glow.h"
#include "engine/scene/GameObject.h"
#include "scene/CameraAdapt.h"
#include "game/Launch.h"
#include "support/GameHarness.h"

namespace lapyard {
namespace {

using testing::GameHarness;

// The grade at which a world stands at a road level.
int GradeFor(int world, int roadLevel) {
  // Worlds count from 0 and road levels from 1; the final 1 lands on the first grade of the level.
  // World 0 at road 1 gives grade 1, and each further road level adds ROAD_UPGRADE_LEVEL.
  return world * WorldMgr::WORLD_LEVEL + (roadLevel - 1) * RoadInfo::ROAD_UPGRADE_LEVEL + 1;
}

// Uses EXPECT_NE because the ASSERT macros need a function that returns void, and this one returns
// a reference.
CameraAdapt& MainAdapt() {
  engine::Camera* camera = engine::Camera::Main();
  EXPECT_NE(camera, nullptr);
  CameraAdapt* adapt = camera->gameObject().GetComponent<CameraAdapt>();
  EXPECT_NE(adapt, nullptr);
  return *adapt;
}

// The scene moves the places to fit its circuits (CameraFramingTest holds those); the
// mechanism is checked here with the component's own places.
void UseOwnPlaces(CameraAdapt& adapt) {
  const CameraAdapt own;
  adapt.world2Pos = own.world2Pos;
  adapt.worldPosList = own.worldPosList;
  adapt.world3PosList = own.world3PosList;
  adapt.world4PosList = own.world4PosList;
  adapt.world5PosList = own.world5PosList;
  adapt.world6PosList = own.world6PosList;
  adapt.ipadView1 = own.ipadView1;
}

// Compares each axis on its own, so a failure names the one that is off, and allows for float
// rounding.
void ExpectAt(const glm::vec3& got, const glm::vec3& want) {
  EXPECT_FLOAT_EQ(got.x, want.x);
  EXPECT_FLOAT_EQ(got.y, want.y);
  EXPECT_FLOAT_EQ(got.z, want.z);
}

TEST(CameraAdapt, FramesEveryWorldRoadLevelAndDevice) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  CameraAdapt& adapt = MainAdapt();
  UseOwnPlaces(adapt);
  engine::Camera& camera = *engine::Camera::Main();
  ASSERT_NE(adapt.effect, nullptr);

  struct Case {
    int world, level;
    DeviceType device;
    glm::vec3 pos;
    float fov;
  };
  const std::vector<Case> cases = {
      {0, 1, DeviceType::Phone, {50.6f, 90.0f, 96.8f}, 55},   {0, 2, DeviceType::Phone, {40.0f, 99.0f, 104.0f}, 55},
      {0, 3, DeviceType::PhoneX, {40.0f, 105.0f, 110.0f}, 66}, {0, 1, DeviceType::Ipad, {50.6f, 90.0f, 96.8f}, 55},
      {1, 1, DeviceType::Phone, {43.5f, 108.5f, 112.7f}, 60}, {1, 2, DeviceType::PhoneX, {43.5f, 108.5f, 112.7f}, 66},
      {1, 3, DeviceType::Ipad, {43.5f, 108.5f, 112.7f}, 58},  {2, 1, DeviceType::Phone, {47.1f, 129.2f, 105.5f}, 55},
      {2, 2, DeviceType::Ipad, {45.9f, 122.7f, 103.0f}, 55},  {2, 3, DeviceType::PhoneX, {39.9f, 129.3f, 106.6f}, 66},
      {3, 1, DeviceType::PhoneX, {47.5f, 90.0f, 96.8f}, 66},  {3, 2, DeviceType::Phone, {38.0f, 105.0f, 109.0f}, 55},
      {3, 3, DeviceType::Ipad, {37.3f, 114.3f, 110.0f}, 55},  {4, 1, DeviceType::Phone, {36.8f, 123.9f, 111.5f}, 55},
      {4, 3, DeviceType::PhoneX, {36.8f, 123.9f, 111.5f}, 66}, {5, 2, DeviceType::Ipad, {43.4f, 114.8f, 107.9f}, 55},
      {5, 3, DeviceType::Phone, {43.4f, 114.8f, 107.9f}, 55}, {6, 2, DeviceType::Phone, {40.0f, 99.0f, 104.0f}, 55},
      {7, 3, DeviceType::PhoneX, {40.0f, 105.0f, 110.0f}, 66}, {7, 1, DeviceType::Ipad, {50.6f, 90.0f, 96.8f}, 55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "world " << c.world << " road " << c.level << " device " << static_cast<int>(c.device));
    BattleMgr::Instance().deviceType = c.device;
    GradeMgr::Instance().SetCurGrade(GradeFor(c.world, c.level));
    WorldMgr::Instance().SetWorldID(c.world);
    ExpectAt(adapt.gameObject().WorldPosition(), c.pos);
    EXPECT_FLOAT_EQ(camera.fieldOfView, c.fov);
    EXPECT_EQ(adapt.effect->enabled(), c.world == 5);
  }
}

TEST(CameraAdapt, RoadRiseMovesTheCameraAndKeepsItsTurn) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  CameraAdapt& adapt = MainAdapt();
  const glm::quat turn = adapt.gameObject().WorldRotation();
  ExpectAt(adapt.gameObject().WorldPosition(), adapt.worldPosList[0]);
  UseOwnPlaces(adapt);

  // A grade rise lifts world 0 to road level 2: the camera moves at once.
  GradeMgr::Instance().SetCurGrade(GradeFor(0, 2));
  ExpectAt(adapt.gameObject().WorldPosition(), {40.0f, 99.0f, 104.0f});
  EXPECT_EQ(adapt.gameObject().WorldRotation(), turn);

  // A rise announced for another world recomputes world 0's viewpoint: no move.
  Send::SendMsg(SendType::UnlockRoad, 3, 2);
  ExpectAt(adapt.gameObject().WorldPosition(), {40.0f, 99.0f, 104.0f});
}

TEST(CameraAdapt, IndexPastTheListLogsAndStaysWhileTheFieldOfViewChanges) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  CameraAdapt& adapt = MainAdapt();
  engine::Camera& camera = *engine::Camera::Main();
  // One entry is left, too few for road level 3. The list named world4 serves world ID 3, as list
  // names count from one and IDs from zero.
  adapt.world4PosList.resize(1);
  GradeMgr::Instance().SetCurGrade(GradeFor(3, 3));
  BattleMgr::Instance().deviceType = DeviceType::PhoneX;
  // Read after the grade and device changes, so that only the world change below is tested for
  // leaving the camera in place.
  const glm::vec3 before = adapt.gameObject().WorldPosition();

  // Has to exist before the world changes, or the error would be logged with nothing capturing it.
  engine::LogCapture log;
  WorldMgr::Instance().SetWorldID(3);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Out world4PosList list count"));
  ExpectAt(adapt.gameObject().WorldPosition(), before);
  // The new field of view shows that the device's part still applies when no position can be
  // found.
  EXPECT_FLOAT_EQ(camera.fieldOfView, 66.0f);

  // Leaving world 5 switches the glow off again.
  WorldMgr::Instance().SetWorldID(5);
  // Checked as on first, so the later false is a real change and not just the starting state.
  EXPECT_TRUE(adapt.effect->enabled());
  WorldMgr::Instance().SetWorldID(0);
  EXPECT_FALSE(adapt.effect->enabled());
}

}  // namespace
}  // namespace lapyard
