#pragma once
// The enumerations the reference tables name by member. Each one keeps its numbers fixed
// (saves and tables rely on them) and carries its member names for the table reader.
//
//   std::optional<RefitType> t = ParseEnum<RefitType>("speedup");   // RefitType::SpeedUp
//   std::string_view n = EnumName(SignType::Diamond);              // "Diamond"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace lapyard {

// Sign-in reward of one day.
enum class SignType : int { Skin = 0, Diamond = 1 };
// What a station refit improves.
enum class RefitType : int { Speed = 0, Gold = 1, SpeedUp = 2, ShotCut = 3 };
// Lucky-wheel sector reward.
enum class RewardType : int { Speed = 0, DoubleGold = 1, Exp = 2, Gold = 3, Diamond = 4 };
// What a shop product gives.
enum class IAPRewardType : int {
  None = 0,
  RemoveAds = 1,
  RemoveAdsLimit = 2,
  RemoveAdsPlus = 3,
  Diamond = 4,
  Restore = 5,
};
// The purchase service's kind of product.
enum class ProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };
// Page of the facilities window.
enum class FacilitiesType : int { None = 0, Station = 1, Refit = 2, Manager = 3, Ultra = 4 };

// Names of an enumeration whose members are numbered 0, 1, 2 ... in declaration order.
template <class E>
struct EnumNames;

template <>
struct EnumNames<SignType> {
  static constexpr std::string_view type = "SignType";
  static constexpr std::array<std::string_view, 2> names{"Skin", "Diamond"};
};
template <>
struct EnumNames<RefitType> {
  static constexpr std::string_view type = "RefitType";
  static constexpr std::array<std::string_view, 4> names{"Speed", "Gold", "SpeedUp", "ShotCut"};
};
template <>
struct EnumNames<RewardType> {
  static constexpr std::string_view type = "RewardType";
  static constexpr std::array<std::string_view, 5> names{"Speed", "DoubleGold", "Exp", "Gold", "Diamond"};
};
template <>
struct EnumNames<IAPRewardType> {
  static constexpr std::string_view type = "IAPRewardType";
  static constexpr std::array<std::string_view, 6> names{"None",          "RemoveAds", "RemoveAdsLimit",
                                                         "RemoveAdsPlus", "Diamond",   "Restore"};
};
template <>
struct EnumNames<ProductType> {
  static constexpr std::string_view type = "ProductType";
  static constexpr std::array<std::string_view, 3> names{"Consumable", "NonConsumable", "Subscription"};
};
template <>
struct EnumNames<FacilitiesType> {
  static constexpr std::string_view type = "FacilitiesType";
  static constexpr std::array<std::string_view, 5> names{"None", "Station", "Refit", "Manager", "Ultra"};
};

// ASCII letter case only: member names are ASCII.
constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The member named `text`, ignoring letter case; nothing when no member has that name.
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view text) {
  const auto& names = EnumNames<E>::names;
  for (size_t i = 0; i < names.size(); ++i) {
    if (EqualsIgnoreCase(names[i], text)) return static_cast<E>(i);
  }
  return std::nullopt;
}

// The member's name; "" for a number outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
  const auto i = static_cast<size_t>(value);
  const auto& names = EnumNames<E>::names;
  return i < names.size() ? names[i] : std::string_view{};
}

}  // namespace lapyard
