/*
 * Turns orders and offer lists into the JSON text kept in the save and back. Writing is direct;
 * reading checks every member before the record is accepted, since the text may not be what the
 * game wrote. Failures throw nothing for bad text or values: the functions return nullopt and put
 * a readable reason in `why`, which the caller logs. A record is taken whole or not at all, and
 * one bad offer rejects its entire list.
 */
#include "boosters/OrderShowInfo.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/tool/NumberText.h"
#include "economy/EconomyTypes.h"

namespace lapyard {
namespace {

// A JSON integer of the range, for a member that is one.
std::optional<int64_t> WholeIn(const nlohmann::json& v, int64_t low, int64_t high) {
  int64_t n = 0;
  // Tested first because the library also reports unsigned values as integers. One above the
  // int64_t maximum, such as 9223372036854775808, would wrap to a negative number if read as
  // signed.
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    n = static_cast<int64_t>(u);
  } else if (v.is_number_integer()) {
    n = v.get<int64_t>();
  } else {
    // A number written with a fraction part, such as 3.0, is a float to the library and is refused
    // too.
    return std::nullopt;
  }
  if (n < low || n > high) return std::nullopt;
  return n;
}

// The reason, word by word: a literal put before a temporary string makes GCC 12 at -O3
// warn falsely (-Wrestrict).
void Say(std::string& why, std::initializer_list<std::string_view> parts) {
  // Cleared before the parts are read, so no part may be a view into `why` itself.
  why.clear();
  for (std::string_view p : parts) why += p;
}

const nlohmann::json* Member(const nlohmann::json& o, std::string_view name, std::string& why) {
  const auto it = o.find(name);
  if (it == o.end()) {
    why = "no member ";
    why += name;
    return nullptr;
  }
  // Points into `o`, so it is valid only as long as that object lives unchanged.
  return &*it;
}

}  // namespace

std::string_view OrderTypeName(OrderType type) {
  switch (type) {
    case OrderType::None:
      return "None";
    case OrderType::Poor:
      return "Poor";
    case OrderType::Normal:
      return "Normal";
    case OrderType::Middle:
      return "Middle";
    case OrderType::High:
      return "High";
  }
  return "?";
}

std::string_view OrderStateName(OrderState state) {
  switch (state) {
    case OrderState::None:
      return "None";
    case OrderState::Doing:
      return "Doing";
    case OrderState::Done:
      return "Done";
    case OrderState::OutTime:
      return "OutTime";
  }
  return "?";
}

nlohmann::ordered_json OrderShowInfo::ToJson() const {
  // The ordered variant keeps members in the order they are added; the plain one would sort them
  // by name and change the stored text.
  nlohmann::ordered_json o = nlohmann::ordered_json::object();
  o["CurOrderType"] = static_cast<int32_t>(CurOrderType);
  o["CurOrderState"] = static_cast<int32_t>(CurOrderState);
  o["taskKey"] = taskKey;
  o["taskValue"] = taskValue;
  o["OrderTime"] = static_cast<double>(OrderTime);
  return o;
}

std::optional<OrderShowInfo> OrderShowInfo::FromJson(const nlohmann::json& value, std::string& why) {
  if (!value.is_object()) {
    why = "not an object";
    return std::nullopt;
  }
  OrderShowInfo info;
  // Each lookup runs only if the one before succeeded, so `why` names the first missing member and
  // a null `time` at the end stands for a failure anywhere in the chain.
  const nlohmann::json* type = Member(value, "CurOrderType", why);
  const nlohmann::json* state = type ? Member(value, "CurOrderState", why) : nullptr;
  const nlohmann::json* keys = state ? Member(value, "taskKey", why) : nullptr;
  const nlohmann::json* values = keys ? Member(value, "taskValue", why) : nullptr;
  const nlohmann::json* time = values ? Member(value, "OrderTime", why) : nullptr;
  if (!time) return std::nullopt;

  // The range test makes the later cast to the enum valid. It relies on High being the largest
  // type, as the state's test relies on OutTime.
  const auto t = WholeIn(*type, 0, static_cast<int64_t>(OrderType::High));
  if (!t) {
    Say(why, {"CurOrderType ", type->dump(), " is no order type"});
    return std::nullopt;
  }
  const auto s = WholeIn(*state, 0, static_cast<int64_t>(OrderState::OutTime));
  if (!s) {
    Say(why, {"CurOrderState ", state->dump(), " is no order state"});
    return std::nullopt;
  }
  info.CurOrderType = static_cast<OrderType>(*t);
  info.CurOrderState = static_cast<OrderState>(*s);
  if (!keys->is_array() || !values->is_array()) {
    why = "taskKey and taskValue must be lists";
    return std::nullopt;
  }
  // A world and its target belong together by position, so lists of different lengths have no
  // sound pairing.
  if (keys->size() != values->size()) {
    Say(why, {"taskKey has ", IntText(static_cast<int64_t>(keys->size())), " worlds but taskValue ",
              IntText(static_cast<int64_t>(values->size())), " targets"});
    return std::nullopt;
  }
  for (const nlohmann::json& k : *keys) {
    // The world later becomes part of a task's save keys and must be an existing index.
    const auto w = WholeIn(k, 0, kWorldCount - 1);
    if (!w) {
      Say(why, {"taskKey names world ", k.dump(), ", not one of 0..", IntText(kWorldCount - 1)});
      return std::nullopt;
    }
    info.taskKey.push_back(static_cast<int32_t>(*w));
  }
  for (const nlohmann::json& v : *values) {
    // The full range only demands a whole number. A target of 0 passes; Init deals with a running
    // order that has no laps to drive.
    const auto n = WholeIn(v, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    if (!n) {
      Say(why, {"taskValue holds ", v.dump(), ", not a whole number"});
      return std::nullopt;
    }
    info.taskValue.push_back(*n);
  }
  // Whole numbers and fractions are both accepted. The size is checked because converting a double
  // beyond float's range is undefined.
  if (!time->is_number() || !std::isfinite(time->get<double>()) ||
      std::fabs(time->get<double>()) > std::numeric_limits<float>::max()) {
    Say(why, {"OrderTime ", time->dump(), " is not a number of seconds"});
    return std::nullopt;
  }
  info.OrderTime = static_cast<float>(time->get<double>());
  return info;
}

std::string OffersToText(const std::vector<OrderShowInfo>& offers) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const OrderShowInfo& o : offers) list.push_back(o.ToJson());
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  // The list is wrapped in an object under "target", the same name OffersFromText looks for.
  root["target"] = std::move(list);
  return root.dump();
}

std::optional<std::vector<OrderShowInfo>> OffersFromText(std::string_view text, std::string& why) {
  // The last argument turns exceptions off: bad text gives a discarded value, which is tested
  // next.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    why = "not JSON";
    return std::nullopt;
  }
  // The order of the tests matters: on a const object, [] with a missing key is undefined, so
  // contains must come first.
  if (!root.is_object() || !root.contains("target") || !root["target"].is_array()) {
    why = "no list \"target\"";
    return std::nullopt;
  }
  std::vector<OrderShowInfo> offers;
  for (const nlohmann::json& o : root["target"]) {
    std::optional<OrderShowInfo> offer = OrderShowInfo::FromJson(o, why);
    if (!offer) {
      // A copy, because Say empties `why` before it joins the parts. The position counts from 1: a
      // bad third offer reads "offer 3: " and then the inner reason.
      const std::string inner = why;
      Say(why, {"offer ", IntText(static_cast<int64_t>(offers.size()) + 1), ": ", inner});
      return std::nullopt;
    }
    offers.push_back(std::move(*offer));
  }
  return offers;
}

std::string OrderToText(const OrderShowInfo& order) { return order.ToJson().dump(); }

std::optional<OrderShowInfo> OrderFromText(std::string_view text, std::string& why) {
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    why = "not JSON";
    return std::nullopt;
  }
  return OrderShowInfo::FromJson(root, why);
}

}  // namespace lapyard
