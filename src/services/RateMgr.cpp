#include "services/RateMgr.h"

#include <charconv>
#include <string>

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/time/TimeMgr.h"
#include "engine/base/Log.h"

namespace lapyard {

void RateMgr::Init() {
  // Written as decimal text; a damaged value counts as never, so the prompt may come.
  const std::string last = LocalSave::GetString(LAST_RATE_TIME_KEY, "0");
  int64_t parsed = 0;
  const auto [end, ec] = std::from_chars(last.data(), last.data() + last.size(), parsed);
  if (ec != std::errc() || end != last.data() + last.size()) {
    engine::Log::Warning("RateMgr: " + std::string(LAST_RATE_TIME_KEY) + " is not a number: '" + last + "'; taken as 0");
    parsed = 0;
  }
  m_lastRateTime = parsed;
  m_rateCount = LocalSave::GetInt(RATE_COUNT_KEY, 0);
  Clear();
  Send::RegisterMsg<&RateMgr::OnGradeChange>(SendType::GradeChange, this);
  Send::RegisterMsg<&RateMgr::OnAlreadyRate>(SendType::AlreadyRate, this);
}

void RateMgr::Clear() {
  Send::UnregisterMsg<&RateMgr::OnGradeChange>(SendType::GradeChange, this);
  Send::UnregisterMsg<&RateMgr::OnAlreadyRate>(SendType::AlreadyRate, this);
}

// A level the player earned comes one at a time; a jump of several is the developer's
// cheat, over which a prompt to rate the game would only be in the way.
void RateMgr::OnGradeChange(const MsgArgs& args) {
  if (args.Int(0) != 1) return;
  ShowRate(args.Int(1));
}

void RateMgr::OnAlreadyRate(const MsgArgs&) { HasRate(); }

bool RateMgr::HasRating() { return LocalSave::GetBool(HAS_RATING_KEY, false); }

void RateMgr::ShowRate(int grade) {
  if (!HasRating() && grade >= RATE_GRADE && m_rateCount == 0) OpenRate();
}

void RateMgr::OpenRate() {
  if (!ChangeWithOpen() || !ChangeWithLast()) return;
  SetRateCount(m_rateCount + 1);
  SetLastRateTime(TimeMgr::Instance().GetTimeStamp(true));
  if (openRateWindow) openRateWindow();
}

bool RateMgr::ChangeWithOpen() const {
  return TimeMgr::Instance().GetTimeStamp(true) - TimeMgr::Instance().OpenTime() >= 0;
}

bool RateMgr::ChangeWithLast() const {
  return TimeMgr::Instance().GetTimeStamp(true) - m_lastRateTime > MIN_SECONDS_BETWEEN;
}

void RateMgr::HasRate() { LocalSave::SetBool(HAS_RATING_KEY, true); }

void RateMgr::SetLastRateTime(int64_t value) {
  m_lastRateTime = value;
  LocalSave::SetString(LAST_RATE_TIME_KEY, std::to_string(value));
}

void RateMgr::SetRateCount(int value) {
  m_rateCount = value;
  LocalSave::SetInt(RATE_COUNT_KEY, value);
}

}  // namespace lapyard
