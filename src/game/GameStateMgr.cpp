/*
 * Moves the game from one state to another in a fixed order: the states are recorded, the old
 * windows close, and then the new state's window opens. Because the record comes first, code that
 * runs during the closing and opening already reads the new state.
 */
#include "game/GameStateMgr.h"

#include "game/BattleMgr.h"
#include "game/LifecycleTrace.h"
#include "engine/base/Log.h"
#include "ui/LoadingWindow.h"
#include "ui/MainWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {

void GameStateMgr::SwitchState(GameState state) {
  if (state == curState) engine::Log::Error("The Same State, Please Check Code");
  // On a switch to the current state, preState becomes equal to curState and the earlier state is
  // lost.
  preState = curState;
  curState = state;
  TraceLifecycle("SwitchState " + GameStateName(state));
  // The window groups are numbered like the states, so every grouped and ungrouped window
  // closes at a change of state.
  WindowMgr& windows = WindowMgr::Instance();
  for (int group = static_cast<int>(GameState::None); group <= static_cast<int>(GameState::GameOver); ++group) {
    windows.CloseGroupWindow(group);
  }
  switch (state) {
    case GameState::None:
      break;
    case GameState::Loading:
      windows.OpenWindow<LoadingWindow>();
      break;
    case GameState::Main:
      windows.OpenWindow<MainWindow>();
      // Runs after OpenWindow has returned.
      BattleMgr::Instance().StartBattle();
      break;
    case GameState::Battle:
      windows.OpenWindow("BattleWindow");
      break;
    case GameState::GameOver:
      windows.OpenWindow("GameOverWindow");
      break;
    default:
      engine::Log::Error("Undefined:" + GameStateName(state));
      break;
  }
}

}  // namespace lapyard
