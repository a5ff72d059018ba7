#include "core/time/TimeMgr.h"

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/save/Util.h"
#include "core/time/LocalTime.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

constexpr int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// a / b rounded to the nearest integer, halves to the even neighbour.
constexpr int64_t RoundHalfEven(int64_t a, int64_t b) {
  int64_t q = FloorDiv(a, b);
  const int64_t twice = 2 * (a - q * b);
  if (twice > b || (twice == b && (q & 1) != 0)) ++q;
  return q;
}

engine::CivilTime Today() { return LocalNow(engine::Clock::Current()).Midnight(); }

// The stamps a save can hold: from 1970 to the end of year 9999, the last a date text shows.
constexpr int64_t kLastStampSeconds = 253402300799;

engine::CivilTime AddDays(const engine::CivilTime& date, int64_t days) {
  engine::CivilTime t = engine::CivilFromDays(engine::DaysFromCivil(date.year, date.month, date.day) + days);
  t.hour = date.hour;
  t.minute = date.minute;
  t.second = date.second;
  return t;
}

}  // namespace

TimeMgr::~TimeMgr() { Send::UnregisterReceiver(this); }

void TimeMgr::Init() {
  checkTimer_ = 0;
  checkTimerRunning_ = true;

  SetOpenTime(GetTimeStamp(true));
  m_LogInTime = GetTimeStamp(true);

  m_quitRecord = GetTimeStamp(true);
  if (LocalSave::HasKey(QUIT_GAME_RECORD)) {
    int64_t saved = 0;
    // A text that does not parse is logged by the parser and counts as absent.
    if (Util::TryLongParse(LocalSave::GetString(QUIT_GAME_RECORD, ""), saved)) {
      // Outside these the time away overflows; such a stamp is damage, and no time away is paid.
      if (saved < 0 || saved > kLastStampSeconds) {
        engine::Log::Warning(std::string(QUIT_GAME_RECORD) + " " + std::to_string(saved) +
                             " is outside 0.." + std::to_string(kLastStampSeconds) + "; now is used");
        LocalSave::SetLong(QUIT_GAME_RECORD, m_quitRecord);
      } else {
        m_quitRecord = saved;
      }
    }
  }
  m_quitTime = m_LogInTime - m_quitRecord;
  awayReported_ = false;

  if (std::optional<engine::CivilTime> saved = LocalSave::GetDateTime(LAST_DATE_TIME)) {
    m_lastDateTime = *saved;
  } else {
    if (LocalSave::HasKey(LAST_DATE_TIME)) {
      engine::Log::Warning(std::string(LAST_DATE_TIME) + " \"" + LocalSave::GetString(LAST_DATE_TIME, "") +
                           "\" is not a date; taken as absent");
    }
    m_lastDateTime = AddDays(Today(), -1);
  }
  // A day handled under a clock far ahead would hold back every day change until that day
  // comes; with the clock right again, today counts as handled.
  const engine::CivilTime today = Today();
  if (WholeDaysBetween(today, m_lastDateTime) > 0) {
    engine::Log::Warning(std::string(LAST_DATE_TIME) + " " + Util::FormatDateTime(m_lastDateTime) +
                         " is in the future; today " + Util::FormatDateTime(today) + " is used");
    SetLastDateTime(today);
  }

  Send::RegisterMsg<&TimeMgr::OnFocusOut>(SendType::FocusOut, this);
  Send::RegisterMsg<&TimeMgr::OnFocusOn>(SendType::FocusOn, this);
}

void TimeMgr::Clear() {
  Send::UnregisterMsg<&TimeMgr::OnFocusOut>(SendType::FocusOut, this);
  Send::UnregisterMsg<&TimeMgr::OnFocusOn>(SendType::FocusOn, this);
  checkTimerRunning_ = false;
}

void TimeMgr::StartBattle() {
  isStartBattle = true;
  CheckDayInterval();
  CheckOffline();
}

void TimeMgr::Update() {
  const engine::FrameTime& time = engine::Time();
  if (checkTimerRunning_) {
    checkTimer_ += time.unscaledDeltaTime;
    if (checkTimer_ >= CHECK_INTERVAL) {
      checkTimer_ -= CHECK_INTERVAL;
      CheckDayInterval();
    }
  }
  secondTime += time.smoothDeltaTime;
  if (secondTime >= 1) {
    secondTime = 0;
    Send::SendMsg(SendType::RefreshRewardPlusTime, WriteNexDayIntervalDes());
  }
}

int64_t TimeMgr::GetTimeStamp(bool bflag) const {
  return RoundHalfEven(engine::Clock::Current().UtcMicros(), bflag ? 1000000 : 1000);
}

int64_t TimeMgr::GetTimeStamp(const engine::CivilTime& date, bool bflag) {
  const int64_t seconds = date.ToUnixSeconds();
  return bflag ? seconds : seconds * 1000;
}

std::string TimeMgr::GetNexDayInterval() const {
  const engine::Clock& clock = engine::Clock::Current();
  const int64_t midnight = LocalToUtcSeconds(clock, AddDays(LocalNow(clock).Midnight(), 1));
  std::array<char, 32> buffer;
  return std::string(FormatHms(midnight - UtcSeconds(clock), buffer));
}

std::string TimeMgr::GetNexDayIntervalDes() { return std::string(WriteNexDayIntervalDes()); }

std::string_view TimeMgr::WriteNexDayIntervalDes() {
  if (dayInterval > 0 || IsDayInterval()) return FormatHms(0, text_);
  const engine::Clock& clock = engine::Clock::Current();
  const int64_t next = LocalToUtcSeconds(clock, AddDays(m_lastDateTime, 1));
  return FormatHms(next - UtcSeconds(clock), text_);
}

bool TimeMgr::IsDayInterval() { return RunDayCheck(); }

void TimeMgr::CheckDayInterval() {
  if (!RunDayCheck()) Send::SendMsg(SendType::SkipDaily);
}

bool TimeMgr::RunDayCheck() {
  // A RefreshDaily handler that asks again sees the day as being handled, not as new again.
  if (dayCheckRunning_) return false;
  const engine::CivilTime today = Today();
  const int64_t days = WholeDaysBetween(m_lastDateTime, today);
  dayInterval = days > 0 ? (days > 1000000 ? 1000000 : static_cast<int>(days))
                         : (days < -1000000 ? -1000000 : static_cast<int>(days));
  if (dayInterval <= 0) return false;
  dayCheckRunning_ = true;
  Send::SendMsg(SendType::RefreshDaily);
  SetLastDateTime(today);
  dayInterval = 0;
  dayCheckRunning_ = false;
  return true;
}

void TimeMgr::CheckOffline() {
  if (!isStartBattle) return;
  // A return without a focus loss before it (a window gaining focus at its first show) has
  // been away for no time: the time away of the last return must not be paid again.
  const int64_t away = awayReported_ ? 0 : m_quitTime;
  awayReported_ = true;
  Send::SendMsg(SendType::CheckOffline, away);
  isFocusOut = false;
}

std::string TimeMgr::GetTimeDesc() const { return Util::FormatDateTime(LocalNow(engine::Clock::Current())); }

void TimeMgr::RecordQuitTime() { SetQuitRecord(GetTimeStamp(true)); }

void TimeMgr::SetOpenTime(int64_t value) {
  m_openTime = value;
  LocalSave::SetLong(OPEN_TIME_KEY, value);
}

void TimeMgr::SetQuitRecord(int64_t value) {
  m_quitRecord = value;
  playedAtQuitRecord_ = engine::Time().unscaledTime;
  LocalSave::SetLong(QUIT_GAME_RECORD, value);
}

void TimeMgr::SetLastDateTime(const engine::CivilTime& value) {
  m_lastDateTime = value;
  LocalSave::SetDateTime(LAST_DATE_TIME, value);
}

void TimeMgr::OnFocusOut(const MsgArgs&) {
  SetQuitRecord(GetTimeStamp(true));
  isFocusOut = true;
}

void TimeMgr::OnFocusOn(const MsgArgs&) {
  if (!isFocusOut) return;
  const int64_t now = GetTimeStamp(true);
  isFocusOut = false;
  m_quitTime = now - m_quitRecord;
  // A desktop window keeps playing while it has no focus or is minimised: what was played
  // meanwhile was earned live, and only the rest is time away (a phone stops the loop, so
  // there it is all time away). A clock set back still passes its negative span on.
  const auto played = static_cast<int64_t>(engine::Time().unscaledTime - playedAtQuitRecord_);
  if (m_quitTime > 0) m_quitTime = std::max<int64_t>(0, m_quitTime - played);
  m_LogInTime = now;
  awayReported_ = false;
  Send::SendMsg(SendType::RefreshOfflineTime, m_quitTime);
}

}  // namespace lapyard
