#pragma once
// Unix time stamps, the time the player was away (from leaving the game to coming back,
// across restarts), and the change of the calendar day that resets the daily counters.
// Calendar arithmetic is on the machine's local civil dates, so a daylight-saving day is
// still one day; stamps are UTC.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"
#include "engine/base/CivilTime.h"

namespace lapyard {

class TimeMgr : public Singleton<TimeMgr> {
 public:
  static constexpr std::string_view OPEN_TIME_KEY = "OpenTimeKey";
  static constexpr std::string_view QUIT_GAME_RECORD = "QUIT_GAME_RECORD";
  static constexpr std::string_view LAST_DATE_TIME = "LAST_DATE_TIME";
  // Seconds between two day checks of the periodic timer.
  static constexpr double CHECK_INTERVAL = 60.0;

  // Public so that a test can start the game's clock twice on one save, as a restart does.
  TimeMgr() = default;
  ~TimeMgr();
  TimeMgr(const TimeMgr&) = delete;
  TimeMgr& operator=(const TimeMgr&) = delete;

  void Init();
  void Clear();
  // Play has started: the day check, then the time away of this start.
  void StartBattle();
  // The per-frame step: the periodic day check and the once-per-second countdown.
  void Update();

  // Now (UTC) since 1970 in seconds (bflag) or milliseconds, rounded to the nearest, halves
  // to even.
  int64_t GetTimeStamp(bool bflag) const;
  // The same for a date-time taken as it stands (no zone conversion).
  static int64_t GetTimeStamp(const engine::CivilTime& date, bool bflag);
  int64_t GetOffTime() const { return m_quitTime; }
  // Time left until the next local midnight, "hh:mm:ss".
  std::string GetNexDayInterval() const;
  // "00:00:00" while a day change is pending (it is handled on the way); otherwise the time
  // from now to the day after the last handled day, "hh:mm:ss".
  std::string GetNexDayIntervalDes();
  // Runs the day check; true when it found a new day.
  bool IsDayInterval();
  // Runs the day check; SkipDaily when there is no new day.
  void CheckDayInterval();
  // Once play has started: CheckOffline with the seconds away of the last return (0 when
  // that time away was reported already).
  void CheckOffline();
  // The local now as date-time text.
  std::string GetTimeDesc() const;
  // Writes the quit record without marking the game as away, so that after a crash the
  // time away is measured from the last save and not from the last focus loss. While the
  // game is away the record of the focus loss stands.
  void RecordQuitTime();

  int64_t OpenTime() const { return m_openTime; }
  void SetOpenTime(int64_t value);
  int64_t QuitRecord() const { return m_quitRecord; }
  void SetQuitRecord(int64_t value);
  const engine::CivilTime& LastDateTime() const { return m_lastDateTime; }
  void SetLastDateTime(const engine::CivilTime& value);
  int64_t LogInTime() const { return m_LogInTime; }

  bool isFocusOut = false;
  bool isStartBattle = false;
  int dayInterval = 0;
  float secondTime = 1;

 private:
  void OnFocusOut(const MsgArgs& args);
  void OnFocusOn(const MsgArgs& args);
  bool RunDayCheck();
  // The countdown of GetNexDayIntervalDes, written into the kept buffer.
  std::string_view WriteNexDayIntervalDes();

  int64_t m_openTime = 0;
  int64_t m_quitRecord = 0;
  int64_t m_quitTime = 0;
  int64_t m_LogInTime = 0;
  engine::CivilTime m_lastDateTime;
  double checkTimer_ = 0;
  bool checkTimerRunning_ = false;
  bool awayReported_ = false;
  double playedAtQuitRecord_ = 0;  // unscaled play time when the quit record was written
  bool dayCheckRunning_ = false;
  std::array<char, 32> text_{};
};

}  // namespace lapyard
