/*
 * Keeps the tasks of one order and answers questions about them as a group. SetData rebuilds the
 * list from the order's paired world and target lists, GetTipTaskInfo picks the task a lap should
 * go to, and IsDone tells when nothing is left to drive. The setters used here write to the store
 * as well, so filling or clearing the list also changes the save.
 */
#include "boosters/OrderInfo.h"

#include <algorithm>

namespace lapyard {

void OrderInfo::SetData(const OrderShowInfo& order) {
  taskInfoList_.clear();
  // Worlds and targets pair by position; an entry without a partner makes no task.
  const size_t n = std::min(order.taskKey.size(), order.taskValue.size());
  for (size_t i = 0; i < n; ++i) {
    auto task = std::make_unique<OrderTaskInfo>(order.taskKey[i]);
    task->SetTargetCount(static_cast<double>(order.taskValue[i]));
    task->SetCurTaskState(task->IsDone() ? OrderTaskState::Done : OrderTaskState::Doing);
    taskInfoList_.push_back(std::move(task));
  }
}

void OrderInfo::ClearData() {
  // The zeros must reach the store before the tasks go: the next task made for the same world
  // reads its starting count from there.
  for (const auto& task : taskInfoList_) {
    task->SetTaskCount(0);
    task->SetTargetCount(0);
    task->SetCurTaskState(OrderTaskState::None);
  }
  taskInfoList_.clear();
}

OrderTaskInfo* OrderInfo::GetTipTaskInfo(int world) const {
  OrderTaskInfo* last = nullptr;
  for (const auto& task : taskInfoList_) {
    if (task->IsDone()) continue;
    if (task->WorldID() == world) return task.get();
    last = task.get();
  }
  return last;
}

bool OrderInfo::IsDone() const {
  for (const auto& task : taskInfoList_) {
    if (!task->IsDone()) return false;
  }
  // An order without tasks counts as done too.
  return true;
}

void OrderInfo::SaveData() const {
  for (const auto& task : taskInfoList_) {
    if (task->CurTaskState() != OrderTaskState::None) task->SaveData();
  }
}

}  // namespace lapyard
