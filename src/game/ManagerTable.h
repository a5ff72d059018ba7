#pragma once
// The game's managers, listed once. A row names a manager, reaches it through its own
// Instance() (which makes it on first use), and gives its place in each of the fixed
// orders: the row order is the order of the Init calls; StartBattle and the per-frame step
// have orders of their own, given as numbers; a phase a manager takes no part in is left
// out of its row. Adding a manager is one row in ManagerTable.cpp.

#include <span>
#include <string_view>

namespace lapyard {

using ManagerStep = void (*)();

struct ManagerRow {
  std::string_view name;
  ManagerStep init = nullptr;
  // Places among the battle starts and the per-frame steps, counted from 1; 0: none.
  int battleOrder = 0;
  ManagerStep startBattle = nullptr;
  int updateOrder = 0;
  ManagerStep update = nullptr;
  // Runs at a quit and at every autosave, before the save messages: what the next start
  // must find even when the program ends right after.
  ManagerStep quitSave = nullptr;
  // Whether the Init call is announced to the lifecycle listener.
  bool traced = true;

};

// Every manager, in Init order.
std::span<const ManagerRow> Managers();
// The rows that take part in the battle start, in its order.
std::span<const ManagerRow* const> BattleOrder();
// The rows that take a per-frame step, in its order.
std::span<const ManagerRow* const> UpdateOrder();

}  // namespace lapyard
