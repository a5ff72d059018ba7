#pragma once
// The tasks of the current order, one per world it names.

#include <memory>
#include <vector>

#include "boosters/OrderShowInfo.h"
#include "boosters/OrderTaskInfo.h"

namespace lapyard {

class OrderInfo {
 public:
  // A task per world of the order, with the laps already stored for that world and the
  // order's target.
  void SetData(const OrderShowInfo& order);
  // Every task's count and target back to 0 (stored), and no tasks.
  void ClearData();
  // The unfinished task of the world; otherwise the last unfinished one; otherwise null.
  OrderTaskInfo* GetTipTaskInfo(int world) const;
  // No task has laps left to drive.
  bool IsDone() const;
  // Stores the counts and targets of the running tasks.
  void SaveData() const;

  const std::vector<std::unique_ptr<OrderTaskInfo>>& taskInfoList() const { return taskInfoList_; }

 private:
  std::vector<std::unique_ptr<OrderTaskInfo>> taskInfoList_;
};

}  // namespace lapyard
