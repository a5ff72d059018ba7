/*
 * Keeps a mode's remaining seconds and first-purchase flag in step between memory and the save.
 * Load comes first, since the other calls work from the members alone. Purchases and frame ticks
 * both change the time through SetTime, which clamps, posts and stores it.
 */
#include "boosters/TimedModeInfo.h"

#include <cmath>
#include <string>

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "economy/CurrencyMgr.h"
#include "engine/base/Log.h"
#include "services/SDKBundle.h"

namespace lapyard {

void TimedModeInfo::Load() {
  m_first = LocalSave::GetBool(keys_.firstKey, true);
  const float stored = LocalSave::GetFloat(keys_.timeKey, 0.0f);
  // NaN would slip past the comparison with 0, and an infinite time would never run down.
  if (!std::isfinite(stored) || stored < 0) {
    engine::Log::Warning("the stored " + std::string(keys_.timeKey) + " is not a time left; 0 is used");
    m_time = 0;
    LocalSave::SetFloat(keys_.timeKey, 0.0f);
  } else {
    m_time = stored;
  }
}

void TimedModeInfo::SetFirst(bool value) {
  m_first = value;
  LocalSave::SetBool(keys_.firstKey, value);
}

void TimedModeInfo::SetTime(float value) {
  m_time = value > 0 ? value : 0;
  Send::SendMsg(keys_.timeChange, m_time);
  LocalSave::SetFloat(keys_.timeKey, m_time);
}

bool TimedModeInfo::CanBuy(bool enable) const {
  // A disabled mode is not for sale, not even free: its time would never run.
  return enable && (m_first || costNum <= CurrencyMgr::Instance().Diamond());
}

bool TimedModeInfo::TryBuy(const Tuning& tuning) {
  if (!CanBuy(tuning.enable)) return false;
  float added = 0;
  if (m_first) {
    SetFirst(false);
    added = tuning.freeTime;
  } else {
    SDKBundle::TrackCustomEvent(keys_.costEvent);
    CurrencyMgr::Instance().MinusGold(costNum, GoldType::Diamond);
    added = tuning.time;
  }
  // Time left is kept: 30 seconds plus a bought 60 gives 90.
  SetTime(m_time + added);
  return true;
}

bool TimedModeInfo::Tick(bool enable, float dt) {
  if (!IsActive(enable)) return false;
  // With 0.01 left and dt 0.02, SetTime stores 0 and this frame still counts as running.
  SetTime(m_time - dt);
  return true;
}

}  // namespace lapyard
