#pragma once
// Asks once for a store rating: the first time the player's level reaches 3, unless the
// player has rated, the prompt has opened before, the device clock went back since the
// start, or it opened less than two hours ago (which only matters when the count was
// reset while the time stayed).

#include <cstdint>
#include <string_view>

#include "core/base/Singleton.h"
#include "core/bus/MsgArgs.h"

namespace lapyard {

class RateMgr : public Singleton<RateMgr> {
 public:
  static constexpr std::string_view LAST_RATE_TIME_KEY = "LastRateTimeKey";
  static constexpr std::string_view RATE_COUNT_KEY = "RateCountKey";
  static constexpr std::string_view HAS_RATING_KEY = "HasRating";
  static constexpr int RATE_GRADE = 3;
  static constexpr int64_t MIN_SECONDS_BETWEEN = 7199;

  void Init();
  void Clear();

  void ShowRate(int grade);
  void OpenRate();
  bool ChangeWithOpen() const;
  bool ChangeWithLast() const;
  void HasRate();
  static bool HasRating();

  int64_t LastRateTime() const { return m_lastRateTime; }
  void SetLastRateTime(int64_t value);
  int RateCount() const { return m_rateCount; }
  void SetRateCount(int value);

  // The rating window, set by the windows above; without it the prompt only counts.
  void (*openRateWindow)() = nullptr;

 private:
  friend class Singleton<RateMgr>;
  RateMgr() = default;

  void OnGradeChange(const MsgArgs& args);
  void OnAlreadyRate(const MsgArgs& args);

  int64_t m_lastRateTime = 0;
  int m_rateCount = 0;
};

}  // namespace lapyard
