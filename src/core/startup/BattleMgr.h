#pragma once

#include "core/startup/GameEnums.h"
#include "core/startup/Singleton.h"

namespace lapyard {

class BattleMgr : public Singleton<BattleMgr> {
 public:
  // The single switch of the per-frame steps: they run only while it is Game.
  BattleState state = BattleState::Wait;
  DeviceType deviceType = DeviceType::Phone;

  void Init();
  // The start of play: the managers' battle starts in their fixed order, then Game.
  void StartBattle();
};

}  // namespace lapyard
