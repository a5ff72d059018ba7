#pragma once

#include "core/base/GameEnums.h"
#include "core/base/Singleton.h"

namespace lapyard {

class GameStateMgr : public Singleton<GameStateMgr> {
 public:
  GameState curState = GameState::None;
  GameState preState = GameState::None;

  // Closes the open windows of groups 0..4 and opens the new state's window; Main also
  // starts the battle. Switching to the current state is logged but carried out.
  void SwitchState(GameState state);
};

}  // namespace lapyard
