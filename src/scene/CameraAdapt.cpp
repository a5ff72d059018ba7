/*
 * Frames the lot by setting the camera's field of view, position and glow from the current world,
 * road level and device class. Init caches the camera and glow that the refreshes use, and OnOpen
 * subscribes to world changes and road unlocks, so the framing keeps up with both. A road unlock
 * moves the camera but leaves the glow alone, which depends on the world only.
 */
#include "scene/CameraAdapt.h"

#include "core/bus/Send.h"
#include "core/base/BattleInfo.h"
#include "economy/RoadMgr.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace lapyard {
namespace {

glm::vec3 Pick(const std::vector<glm::vec3>& list, int index, const char* error) {
  if (index < 0 || index >= static_cast<int>(list.size())) {
    engine::Log::Error(error);
    return glm::vec3(0.0f);
  }
  return list[static_cast<size_t>(index)];
}

glm::vec3 First(const std::vector<glm::vec3>& list) { return list.empty() ? glm::vec3(0.0f) : list.front(); }

}  // namespace

CameraAdapt::~CameraAdapt() { Send::UnregisterReceiver(this); }

void CameraAdapt::Init() {
  mainCamera = gameObject().GetComponent<engine::Camera>();
  effect = gameObject().GetComponent<engine::Glow>();
  if (effect) effect->SetEnabled(false);
}

void CameraAdapt::OnOpen() {
  Send::RegisterMsg<&CameraAdapt::OnStationChange>(SendType::WorldChange, this);
  Send::RegisterMsg<&CameraAdapt::OnUnlockRoad>(SendType::UnlockRoad, this);
}

void CameraAdapt::OnClose() {
  Send::UnregisterMsg<&CameraAdapt::OnStationChange>(SendType::WorldChange, this);
  Send::UnregisterMsg<&CameraAdapt::OnUnlockRoad>(SendType::UnlockRoad, this);
}

void CameraAdapt::StartBattle() {
  RefreshPos();
  RefreshEffect();
}

void CameraAdapt::OnStationChange(const MsgArgs&) {
  RefreshPos();
  RefreshEffect();
}

void CameraAdapt::OnUnlockRoad(const MsgArgs&) { RefreshPos(); }

void CameraAdapt::RefreshPos() {
  const int world = WorldMgr::Instance().WorldID();
  const DeviceType device = BattleInfo::Instance().deviceType;
  if (world == 1) {
    if (mainCamera) mainCamera->fieldOfView = device == DeviceType::Ipad ? 58.0f : device == DeviceType::PhoneX ? 66.0f : 60.0f;
    gameObject().SetWorldPosition(world2Pos);
    return;
  }
  // Outside world 1 an Ipad has no angle of its own: every device but PhoneX takes ipadView1.
  if (mainCamera) mainCamera->fieldOfView = device == DeviceType::PhoneX ? 66.0f : ipadView1;
  // Asking may announce a new road level, whose UnlockRoad runs a nested refresh first;
  // this one then recomputes with the same answer.
  const int level = RoadMgr::Instance().GetRoadLevel(world);
  // Levels 1, 2 and 3 give entries 0, 1 and 2; any other level falls back to entry 0.
  const int index = level == 3 ? 2 : level == 2 ? 1 : 0;
  const glm::vec3 p = GetRoadPos(index);
  // Zero is GetRoadPos's answer for no viewpoint, so the camera keeps its last place instead of
  // jumping to the origin.
  if (p != glm::vec3(0.0f)) gameObject().SetWorldPosition(p);
}

// World IDs count from 0 but the list names from 1, so ID 2 reads world3PosList; IDs 6 and 7 share
// world 0's list.
glm::vec3 CameraAdapt::GetRoadPos(int index) const {
  switch (WorldMgr::Instance().WorldID()) {
    case 0:
    case 6:
    case 7:
      return Pick(worldPosList, index, "Out worldPosList list count");
    case 2:
      return Pick(world3PosList, index, "Out world3PosList list count");
    case 3:
      return Pick(world4PosList, index, "Out world4PosList list count");
    case 4:
      return First(world5PosList);
    case 5:
      return First(world6PosList);
    default:
      return glm::vec3(0.0f);
  }
}

void CameraAdapt::RefreshEffect() {
  if (effect) effect->SetEnabled(WorldMgr::Instance().WorldID() == 5);
}

}  // namespace lapyard
