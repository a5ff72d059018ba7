#pragma once
// The order's enumerations, with their names for logs and the console.

#include <cstdint>
#include <string_view>

namespace lapyard {

// The size class of an order: what it pays and how long it may take.
enum class OrderType : int32_t { None = 0, Poor = 1, Normal = 2, Middle = 3, High = 4 };
// None: no order taken, offers are shown; Done: every task complete, the reward waits;
// OutTime: the time ran out first.
enum class OrderState : int32_t { None = 0, Doing = 1, Done = 2, OutTime = 3 };
enum class OrderTaskState : int32_t { None = 0, Doing = 1, Done = 2 };

std::string_view OrderTypeName(OrderType type);
std::string_view OrderStateName(OrderState state);

}  // namespace lapyard
