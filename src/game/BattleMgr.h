#pragma once

#include "core/base/BattleInfo.h"
#include "core/base/Singleton.h"
#include "engine/scene/ObjectRef.h"

namespace lapyard {

class BattleMgr : public Singleton<BattleMgr> {
 public:
  // The battle's record, which the rest of the game reads through BattleInfo.
  BattleState& state = BattleInfo::Instance().state;
  DeviceType& deviceType = BattleInfo::Instance().deviceType;
  std::optional<DeviceType>& deviceOverride = BattleInfo::Instance().deviceOverride;

  void Init();
  // The start of play: the managers' battle starts in their fixed order, then Game.
  void StartBattle();

 private:
  // The main camera's object, which carries the CameraAdapt.
  engine::ObjectRef cameraAdapt_;
};

}  // namespace lapyard
