#include "services/PlayTimeTracker.h"

#include <optional>
#include <string>

#include "core/save/LocalSave.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "services/SDKBundle.h"

namespace lapyard {
namespace {

engine::CivilTime UtcToday() {
  const int64_t micros = engine::Clock::Current().UtcMicros();
  int64_t seconds = micros / 1000000;
  if (micros % 1000000 < 0) --seconds;
  return engine::CivilTime::FromUnixSeconds(seconds).Midnight();
}

int64_t DayNumber(const engine::CivilTime& t) { return engine::DaysFromCivil(t.year, t.month, t.day); }

}  // namespace

// Numbers reach the events through our own formatting, never the C locale, so there is no
// process culture to set first.
void PlayTimeTracker::Start() {
  minutes_ = LocalSave::GetInt(COUNT_MINUTE_KEY, -1);
  tenMinutes_ = LocalSave::GetInt(COUNT_TEN_MINUTE_KEY, -1);
  days_ = LocalSave::GetInt(COUNT_DAY_KEY, 0);
  if (minutes_ < 0) {
    // The very first start.
    minutes_ = 0;
    LocalSave::SetInt(COUNT_MINUTE_KEY, minutes_);
    firstDay_ = UtcToday();
    LocalSave::SetDateTime(FIRST_TIME_KEY, firstDay_);
    SendMinute();
  } else if (const std::optional<engine::CivilTime> first = LocalSave::GetDateTime(FIRST_TIME_KEY)) {
    firstDay_ = *first;
  } else {
    // Counts without the day they began (a damaged save): the first day is taken as today.
    engine::Log::Warning(std::string(FIRST_TIME_KEY) + " is missing or not a date; today is used");
    firstDay_ = UtcToday();
    LocalSave::SetDateTime(FIRST_TIME_KEY, firstDay_);
  }
  if (days_ <= 0) CountDays();
  timer_ = 0;
  started_ = true;
}

void PlayTimeTracker::Update() {
  if (!started_) return;
  timer_ += engine::Time().deltaTime;
  if (timer_ < kMinute) return;
  timer_ = 0;
  OnMinute();
}

void PlayTimeTracker::OnMinute() {
  ++minutes_;
  LocalSave::SetInt(COUNT_MINUTE_KEY, minutes_);
  if (minutes_ % 10 == 0) {
    // Stored as -1 until a first block is complete: that block is the first, not the 0th.
    tenMinutes_ = (tenMinutes_ < 0 ? 0 : tenMinutes_) + 1;
    LocalSave::SetInt(COUNT_TEN_MINUTE_KEY, tenMinutes_);
    SDKBundle::TrackAttributionEvent("minutes_10");
  }
  if (minutes_ <= kLastCountedMinute) {
    SendMinute();
    if (days_ <= 0) CountDays();
  }
}

void PlayTimeTracker::SendMinute() const {
  SDKBundle::TrackCustomEvent("minutes_thousand", {minutes_});
  if (days_ <= 0 && minutes_ <= kLastFirstDayMinute) SDKBundle::TrackCustomEvent("minutes", {minutes_});
}

void PlayTimeTracker::CountDays() {
  const int64_t days = DayNumber(UtcToday()) - DayNumber(firstDay_);
  days_ = days > 1000000 ? 1000000 : (days < -1000000 ? -1000000 : static_cast<int>(days));
  LocalSave::SetInt(COUNT_DAY_KEY, days_);
}

}  // namespace lapyard
