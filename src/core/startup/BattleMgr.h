#pragma once

#include <optional>

#include "core/startup/GameEnums.h"
#include "core/startup/Singleton.h"
#include "engine/scene/ObjectRef.h"

namespace lapyard {

class BattleMgr : public Singleton<BattleMgr> {
 public:
  // The single switch of the per-frame steps: they run only while it is Game.
  BattleState state = BattleState::Wait;
  DeviceType deviceType = DeviceType::Phone;
  // Set before Init to play as another device class than the screen's (testing the framings).
  std::optional<DeviceType> deviceOverride;

  void Init();
  // The start of play: the managers' battle starts in their fixed order, then Game.
  void StartBattle();

 private:
  // The main camera's object, which carries the CameraAdapt.
  engine::ObjectRef cameraAdapt_;
};

}  // namespace lapyard
