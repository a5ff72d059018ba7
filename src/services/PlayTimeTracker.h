#pragma once
// Minutes played, told to analytics: "minutes_thousand" with the count for each minute up to
// minute 299 (and minute 0 at the very first start), "minutes" likewise but only on the day
// of the first start and up to minute 49, and "minutes_10" to attribution at every tenth
// minute, for as long as the game runs. It sits on the start-up object and counts from the
// start of the process to its end, in play or not; the counts live in the save.

#include <cstdint>
#include <string_view>

#include "engine/base/CivilTime.h"
#include "engine/scene/Component.h"

namespace lapyard {

class PlayTimeTracker final : public engine::Component {
 public:
  static constexpr std::string_view COUNT_MINUTE_KEY = "VexaSDK_COUNT_MINUTE_KEY";
  static constexpr std::string_view COUNT_TEN_MINUTE_KEY = "COUNT_TEN_MINUTE_KEY";
  static constexpr std::string_view COUNT_DAY_KEY = "VexaSDK_COUNT_DAY_KEY";
  static constexpr std::string_view FIRST_TIME_KEY = "VexaSDK_FIRST_TIME_KEY";
  static constexpr float kMinute = 60.0f;
  static constexpr int kLastCountedMinute = 299;
  static constexpr int kLastFirstDayMinute = 49;

  // Loads the counts (the first start sends minute 0); the first frame's step comes after.
  void Start() override;
  void Update() override;

  int minutes() const { return minutes_; }
  int tenMinutes() const { return tenMinutes_; }
  int days() const { return days_; }

 private:
  void OnMinute();
  void SendMinute() const;
  // Whole UTC days from the first start to today, stored.
  void CountDays();

  engine::CivilTime firstDay_;
  float timer_ = 0;
  int minutes_ = 0;
  int tenMinutes_ = 0;
  int days_ = 0;
  bool started_ = false;
};

}  // namespace lapyard
