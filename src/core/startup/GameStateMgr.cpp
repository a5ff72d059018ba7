#include "core/startup/GameStateMgr.h"

#include "core/startup/BattleMgr.h"
#include "core/startup/LifecycleTrace.h"
#include "engine/base/Log.h"

namespace lapyard {

void GameStateMgr::SwitchState(GameState state) {
  if (state == curState) engine::Log::Error("The Same State, Please Check Code");
  preState = curState;
  curState = state;
  TraceLifecycle("SwitchState " + GameStateName(state));
  // The window groups 0..4 are closed here and the state's window opened once the window
  // framework exists (LoadingWindow for Loading, MainWindow for Main).
  switch (state) {
    case GameState::None:
    case GameState::Loading:
    case GameState::Battle:
    case GameState::GameOver:
      break;
    case GameState::Main:
      BattleMgr::Instance().StartBattle();
      break;
    default:
      engine::Log::Error("Undefined:" + GameStateName(state));
      break;
  }
}

}  // namespace lapyard
