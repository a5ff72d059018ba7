#pragma once
// What a rewarded advertisement is for, and the key of each timed bonus. The value names
// are part of the save ("Reward_Plus_DoubleIncome") and of analytics names, so they never
// change.

#include <cstdint>
#include <optional>
#include <string_view>

namespace lapyard {

enum class AdType : int32_t {
  Speed = 0,
  DoubleGold = 1,
  Exp = 2,
  FlyBonus = 3,
  LevelUp = 4,
  Offline = 5,
  DoubleIncome = 6,
  Boost = 7,
  NewSkin = 8,
  Spin = 9,
  Repair = 10,
  NewOrder = 11,
  AddOrderTime = 12,
  CollectOrderReward = 13,
  Sign = 14,
  Refit = 15,
  FreeUpgrade = 16,
};

inline constexpr int kAdTypeCount = 17;

// The value name ("DoubleIncome"); "" for a value outside the enumeration.
std::string_view AdTypeName(AdType type);
// The value of a name; nothing for a name that is none.
std::optional<AdType> AdTypeFromName(std::string_view name);

}  // namespace lapyard
