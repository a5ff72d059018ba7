/*
 * Converts advert types to their saved names and back through one table, so both directions agree.
 */
#include "services/AdType.h"

#include <array>

namespace lapyard {
namespace {

// Position is the enum value: "DoubleIncome" sits at index 6. A missing entry still compiles and
// leaves an empty name at the end.
constexpr std::array<std::string_view, kAdTypeCount> kNames = {
    "Speed",  "DoubleGold", "Exp",      "FlyBonus",     "LevelUp",            "Offline",
    "DoubleIncome", "Boost", "NewSkin", "Spin",         "Repair",             "NewOrder",
    "AddOrderTime", "CollectOrderReward", "Sign", "Refit", "FreeUpgrade",
};

}  // namespace

std::string_view AdTypeName(AdType type) {
  const auto i = static_cast<int32_t>(type);
  return i >= 0 && i < kAdTypeCount ? kNames[static_cast<size_t>(i)] : std::string_view{};
}

// Matching is exact and case-sensitive; the index found becomes the value.
std::optional<AdType> AdTypeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<AdType>(i);
  }
  return std::nullopt;
}

}  // namespace lapyard
