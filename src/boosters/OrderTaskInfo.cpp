/*
 * Counts the laps of one world towards an order's target and keeps both numbers in the store under
 * keys made from the world's index. The constructor loads them, and each setter writes its number
 * back at once, so progress outlives the object. AddTaskCount is the path of a driven lap: it
 * adds, stores, announces the count and, on reaching the target, posts OrderTaskDone.
 */
#include "boosters/OrderTaskInfo.h"

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/save/Util.h"
#include "core/tool/NumberText.h"
#include "core/tool/ToolMgr.h"

namespace lapyard {
namespace {

void Store(const std::string& key, double value) {
  // Written on every counted lap: the digits go through a buffer, not a new string.
  char buf[64];
  LocalSave::SetString(key, Util::FormatDouble(value, buf));
}

}  // namespace

// The prefix, an underscore and the index: world 2 gives a key ending in "_2". The order manager
// builds the same keys to reset stored laps.
std::string OrderTaskInfo::GetSaveKey(std::string_view prefix, int world) {
  std::string key(prefix);
  key += '_';
  key += IntText(world);
  return key;
}

double OrderTaskInfo::ReadStored(const std::string& key) {
  double value = 0;
  // Text that does not read as a number is logged by the parse and leaves 0.
  if (!Util::TryDoubleParse(LocalSave::GetString(key, "0"), value)) value = 0;
  return value;
}

OrderTaskInfo::OrderTaskInfo(int worldID)
    : worldID_(worldID), countKey_(GetSaveKey(TASK_COUNT, worldID)), targetKey_(GetSaveKey(TARGET_COUNT, worldID)) {
  m_taskCount = ReadStored(countKey_);
  m_targetCount = ReadStored(targetKey_);
  // A provisional state from the stored target; OrderInfo::SetData sets the target and the state
  // again.
  state_ = m_targetCount > 0 ? OrderTaskState::Doing : OrderTaskState::None;
}

void OrderTaskInfo::SetTaskCount(double value) {
  m_taskCount = value;
  Store(countKey_, value);
}

void OrderTaskInfo::SetTargetCount(double value) {
  m_targetCount = value;
  Store(targetKey_, value);
}

float OrderTaskInfo::GetProgress() const {
  // Nothing to drive counts as complete, which also avoids dividing by zero.
  if (!(m_targetCount > 0)) return 1.0f;
  // 30 of 120 laps give 0.25; laps beyond the target stay at 1.
  const double p = m_taskCount / m_targetCount;
  return static_cast<float>(p < 0 ? 0 : (p > 1 ? 1 : p));
}

std::string OrderTaskInfo::GetDes() const {
  std::string des = ToolMgr::ACNum(m_taskCount, false, 3);
  des += '/';
  des += ToolMgr::ACNum(m_targetCount, false, 3);
  return des;
}

void OrderTaskInfo::AddTaskCount(double num, int world) {
  if (world != worldID_) return;
  SetTaskCount(m_taskCount + num);
  Send::SendMsg(SendType::OrderTaskCountChange, this);
  // The state test lets completion be posted once, though later laps still add to the count. The
  // state is set before the post, so handlers already see Done.
  if (IsDone() && state_ != OrderTaskState::Done) {
    state_ = OrderTaskState::Done;
    Send::SendMsg(SendType::OrderTaskDone, this);
  }
}

void OrderTaskInfo::SaveData() const {
  Store(countKey_, m_taskCount);
  Store(targetKey_, m_targetCount);
}

}  // namespace lapyard
