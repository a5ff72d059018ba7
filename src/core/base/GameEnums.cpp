/*
 * Turns enumeration values into text, with a fallback for numbers outside the enumeration.
 */
#include "core/base/GameEnums.h"

namespace lapyard {

std::string GameStateName(GameState s) {
  switch (s) {
    case GameState::None: return "None";
    case GameState::Loading: return "Loading";
    case GameState::Main: return "Main";
    case GameState::Battle: return "Battle";
    case GameState::GameOver: return "GameOver";
  }
  // A value cast from 7 gives "7".
  return std::to_string(static_cast<int32_t>(s));
}

const char* DeviceTypeName(DeviceType d) {
  switch (d) {
    case DeviceType::Phone: return "Phone";
    case DeviceType::PhoneX: return "PhoneX";
    case DeviceType::Ipad: return "Ipad";
  }
  // Only literals are returned, so callers never free the result.
  return "?";
}

}  // namespace lapyard
