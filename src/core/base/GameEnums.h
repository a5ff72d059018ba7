#pragma once

#include <cstdint>
#include <string>

namespace lapyard {

enum class GameState : int32_t { None = 0, Loading = 1, Main = 2, Battle = 3, GameOver = 4 };
enum class BattleState : int32_t { Wait = 0, Game = 1, Pause = 2, WaitRevive = 3, GameOver = 4 };
enum class DeviceType : int32_t { Phone = 0, PhoneX = 1, Ipad = 2 };

// The enumeration's member name, or the number for a value outside it.
std::string GameStateName(GameState s);
const char* DeviceTypeName(DeviceType d);

}  // namespace lapyard
