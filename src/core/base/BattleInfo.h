#pragma once
// What every part of the game may read of the battle: whether play runs and which device
// class the screen was taken for. BattleMgr, at the top of the game, decides both; keeping
// the record down here lets the station, the scene and the windows read them without
// reaching up to the start-up wiring.

#include <optional>

#include "core/base/GameEnums.h"
#include "core/base/Singleton.h"

namespace lapyard {

class BattleInfo : public Singleton<BattleInfo> {
 public:
  // The single switch of the per-frame steps: they run only while it is Game.
  BattleState state = BattleState::Wait;
  DeviceType deviceType = DeviceType::Phone;
  // Set before start-up to play as another device class than the screen's (the framings).
  std::optional<DeviceType> deviceOverride;

 private:
  friend class Singleton<BattleInfo>;
  BattleInfo() = default;
};

}  // namespace lapyard
