#pragma once
// One order as offered and, once chosen, as the current one: its size, its state, one task
// per world (the world and its lap target at the same position of the two lists) and its
// time limit. It is kept in the save as JSON with its members in this order:
//
//   {"CurOrderType":3,"CurOrderState":1,"taskKey":[0,2],"taskValue":[840,425],"OrderTime":300.0}

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "boosters/OrderTypes.h"

namespace lapyard {

struct OrderShowInfo {
  OrderType CurOrderType = OrderType::None;
  OrderState CurOrderState = OrderState::None;
  std::vector<int32_t> taskKey;    // world index of each task
  std::vector<int64_t> taskValue;  // lap target of each task
  float OrderTime = 0;             // time limit in seconds

  nlohmann::ordered_json ToJson() const;
  // nullopt with `why` set when the value is not such a record, names a world outside
  // 0..7, a type or state the game does not have, or lists of different lengths: loading
  // it would make tasks the game cannot keep.
  static std::optional<OrderShowInfo> FromJson(const nlohmann::json& value, std::string& why);

  bool operator==(const OrderShowInfo&) const = default;
};

// The offers as stored: {"target": [offer, ...]}.
std::string OffersToText(const std::vector<OrderShowInfo>& offers);
std::optional<std::vector<OrderShowInfo>> OffersFromText(std::string_view text, std::string& why);
std::string OrderToText(const OrderShowInfo& order);
std::optional<OrderShowInfo> OrderFromText(std::string_view text, std::string& why);

}  // namespace lapyard
