#pragma once
// One task of the current order: the laps counted in a world and the lap target. Both are
// stored at every change under "ORDER_TASK_{world}" and "ORDER_TARGET_TASK_{world}", so a
// restart finds the laps already driven.

#include <string>
#include <string_view>

#include "boosters/OrderTypes.h"

namespace lapyard {

class OrderTaskInfo {
 public:
  static constexpr std::string_view TASK_COUNT = "ORDER_TASK";
  static constexpr std::string_view TARGET_COUNT = "ORDER_TARGET_TASK";

  // Reads the world's stored count and target; Doing when the target is above 0.
  explicit OrderTaskInfo(int worldID);

  int WorldID() const { return worldID_; }
  OrderTaskState CurTaskState() const { return state_; }
  void SetCurTaskState(OrderTaskState state) { state_ = state; }
  double TaskCount() const { return m_taskCount; }
  void SetTaskCount(double value);
  double TargetCount() const { return m_targetCount; }
  void SetTargetCount(double value);

  // A task without a target has nothing left to drive.
  bool IsDone() const { return m_taskCount >= m_targetCount; }
  // 0..1; 1 for a task without a target.
  float GetProgress() const;
  // "count/target" in the game's amount text.
  std::string GetDes() const;
  // Laps of another world are not this task's. Posts OrderTaskCountChange [this], and
  // OrderTaskDone [this] when the target is reached.
  void AddTaskCount(double num, int world);
  // Stores both values again (the save's periodic write).
  void SaveData() const;

  // "{prefix}_{world}".
  static std::string GetSaveKey(std::string_view prefix, int world);

 private:
  static double ReadStored(const std::string& key);

  int worldID_ = 0;
  OrderTaskState state_ = OrderTaskState::None;
  double m_taskCount = 0;
  double m_targetCount = 0;
  std::string countKey_;
  std::string targetKey_;
};

}  // namespace lapyard
