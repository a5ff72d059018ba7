#pragma once
// Fits the main camera to the device and to the station on show: the field of view by
// device class and world, a fixed viewpoint per world and road level (a longer circuit
// needs a wider framing), and the glow on in world 5 only. The orientation belongs to the
// scene and is never touched here. BattleMgr finds it at start-up and drives it.

#include <vector>

#include <glm/glm.hpp>

#include "core/bus/MsgArgs.h"
#include "engine/render/Camera.h"
#include "engine/render/Glow.h"
#include "engine/scene/Component.h"

namespace lapyard {

class CameraAdapt : public engine::Component {
 public:
  // Every place here lies in kCameraRegion (SceneryBuilder.h): the scenery leaves out the
  // faces no point of that box sees, so a place outside it would look at holes.
  glm::vec3 world2Pos{43.5f, 108.5f, 112.7f};
  std::vector<glm::vec3> worldPosList{{50.6f, 90.0f, 96.8f}, {40.0f, 99.0f, 104.0f}, {40.0f, 105.0f, 110.0f}};
  std::vector<glm::vec3> world3PosList{{47.1f, 129.2f, 105.5f}, {45.9f, 122.7f, 103.0f}, {39.9f, 129.3f, 106.6f}};
  std::vector<glm::vec3> world4PosList{{47.5f, 90.0f, 96.8f}, {38.0f, 105.0f, 109.0f}, {37.3f, 114.3f, 110.0f}};
  std::vector<glm::vec3> world5PosList{{36.8f, 123.9f, 111.5f}};
  std::vector<glm::vec3> world6PosList{{43.4f, 114.8f, 107.9f}};
  engine::Glow* effect = nullptr;
  engine::Camera* mainCamera = nullptr;
  float ipadView1 = 55.0f;

  ~CameraAdapt() override;

  void Init();
  void OnOpen();
  void OnClose();
  void StartBattle();
  void RefreshPos();
  void RefreshEffect();
  // The viewpoint of the current world for a road-level index; (0, 0, 0) when the index is
  // past the world's list (logged).
  glm::vec3 GetRoadPos(int index) const;

 private:
  void OnStationChange(const MsgArgs& args);
  void OnUnlockRoad(const MsgArgs& args);
};

}  // namespace lapyard
