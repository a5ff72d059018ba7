// The minutes played as analytics hears them: minute 0 at the very first start, each minute
// up to 299, the first day's minutes up to 49, every tenth minute to attribution for ever.
#include "services/PlayTimeTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/LocalSave.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "services/SDKBundle.h"

namespace lapyard {
namespace {

// Eight hours past midnight, so a first day stored as a moment and not as a date would differ from
// the Midnight() expected below.
constexpr int64_t kToday = 1766563200;  // 2025-12-24 08:00:00 UTC

// The events heard, as design identifiers, attribution events as "@name".
std::vector<std::string> Heard() {
  std::vector<std::string> out;
  for (const AnalyticsEvent& e : SDKBundle::Events()) {
    if (e.form == AnalyticsEvent::Form::Attribution) {
      out.push_back("@" + e.name);
      continue;
    }
    for (const std::string& id : e.DesignIds()) out.push_back(id);
  }
  return out;
}

// Frames of a quarter second, the longest a frame is taken to be; a quarter adds up to whole
// seconds without rounding.
void Play(PlayTimeTracker& tracker, int seconds) {
  for (int i = 0; i < seconds * 4; ++i) {
    // Update takes no argument, so the shared frame time has to move first. The wall clock stands
    // still meanwhile, so the day does not change however long is played.
    engine::Time().Advance(0.25f, false);
    tracker.Update();
  }
}

struct MinutesCase {
  const char* name;
  int storedMinutes;   // -1: never started (nothing stored)
  int firstDayAgo;     // the stored first day, days before today
  // Not stored for a first start. It may disagree with firstDayAgo, as in
  // ADayLaterNoFirstDayMinutes (0 stored, one day gone), and the tracker must then work out the
  // days anew.
  int storedDays;      // "VexaSDK_COUNT_DAY_KEY" as stored
  int seconds;         // played
  std::vector<std::string> heard;
  int minutesAfter;
};

void PrintTo(const MinutesCase& c, std::ostream* os) { *os << c.name; }

// Sixty seconds from a stored 9 reach minute 10, which goes to attribution first and then to both
// minute counts; from 49 they reach 50, past the last first-day minute. From 298, 120 seconds send
// 299 and then only the tenth-minute event at 300.
const MinutesCase kMinutesCases[] = {
    {"FirstStart", -1, 0, 0, 59, {"minutes_thousand:0", "minutes:0"}, 0},
    {"FirstMinute", -1, 0, 0, 60, {"minutes_thousand:0", "minutes:0", "minutes_thousand:1", "minutes:1"}, 1},
    {"NineMinutesFiftyNine", 9, 0, 0, 59, {}, 9},
    {"TenthMinute", 9, 0, 0, 60, {"@minutes_10", "minutes_thousand:10", "minutes:10"}, 10},
    {"FiftiethMinuteIsPastTheFirstDaysCount", 49, 0, 0, 60, {"@minutes_10", "minutes_thousand:50"}, 50},
    {"ADayLaterNoFirstDayMinutes", 20, 1, 0, 60, {"minutes_thousand:21"}, 21},
    {"MinutesTwoNinetyNineAndThreeHundred", 298, 0, 0, 120, {"minutes_thousand:299", "@minutes_10"}, 300},
    {"PastThreeHundredOnlyTheTens", 309, 3, 3, 60, {"@minutes_10"}, 310},
};

class PlayTimeMinutes : public ::testing::TestWithParam<MinutesCase> {
 protected:
  void SetUp() override { engine::Clock::SetCurrent(&clock); }
  void TearDown() override { engine::Clock::SetCurrent(nullptr); }
  engine::ManualClock clock{kToday * 1000000};
};

TEST_P(PlayTimeMinutes, SendsTheMinuteEventsOfTheTimePlayed) {
  const MinutesCase& c = GetParam();
  if (c.storedMinutes >= 0) {
    LocalSave::SetInt(PlayTimeTracker::COUNT_MINUTE_KEY, c.storedMinutes);
    LocalSave::SetInt(PlayTimeTracker::COUNT_DAY_KEY, c.storedDays);
    // The first day is kept as a midnight: one day ago gives 2025-12-23 00:00, so whole days lie
    // between it and today's date.
    LocalSave::SetDateTime(PlayTimeTracker::FIRST_TIME_KEY,
                           engine::CivilTime::FromUnixSeconds(kToday - c.firstDayAgo * 86400).Midnight());
  }
  // Cleared before Start, so that whatever Start sends is checked as well.
  SDKBundle::ClearEvents();
  PlayTimeTracker* tracker = engine::GameObject::Create("tracker")->AddComponent<PlayTimeTracker>();
  tracker->Start();
  Play(*tracker, c.seconds);
  EXPECT_EQ(Heard(), c.heard);
  EXPECT_EQ(tracker->minutes(), c.minutesAfter);
  // The count must already be in the save although no save message was sent; -1 is no expected
  // count, so a value never written fails too.
  EXPECT_EQ(LocalSave::GetInt(PlayTimeTracker::COUNT_MINUTE_KEY, -1), c.minutesAfter);
  EXPECT_EQ(tracker->days(), c.firstDayAgo);
}

INSTANTIATE_TEST_SUITE_P(Table, PlayTimeMinutes, ::testing::ValuesIn(kMinutesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayTimeTracker, TheFirstStartStoresTodayAndTheTenMinuteBlocksCountFromOne) {
  engine::ManualClock clock{kToday * 1000000};
  engine::Clock::SetCurrent(&clock);
  PlayTimeTracker* tracker = engine::GameObject::Create("tracker")->AddComponent<PlayTimeTracker>();
  tracker->Start();
  EXPECT_EQ(LocalSave::GetDateTime(PlayTimeTracker::FIRST_TIME_KEY),
            engine::CivilTime::FromUnixSeconds(kToday).Midnight());
  EXPECT_EQ(LocalSave::GetInt(PlayTimeTracker::COUNT_DAY_KEY, -9), 0);
  // 1200 seconds, or 4800 frames, complete exactly two blocks of ten minutes; a block counts when
  // it ends, not when it begins, or this would give three.
  Play(*tracker, 20 * 60);
  EXPECT_EQ(tracker->tenMinutes(), 2);
  EXPECT_EQ(LocalSave::GetInt(PlayTimeTracker::COUNT_TEN_MINUTE_KEY, -1), 2);
  // This clock is local and a plain TEST has no TearDown, so the static pointer has to be cleared
  // before the clock goes.
  engine::Clock::SetCurrent(nullptr);
}

TEST(PlayTimeTracker, CountsWithoutTheirFirstDayTakeTodayAndSayIt) {
  engine::ManualClock clock{kToday * 1000000};
  engine::Clock::SetCurrent(&clock);
  // A stored minute count is enough to mark an earlier start, even though the date stored next
  // cannot be read.
  LocalSave::SetInt(PlayTimeTracker::COUNT_MINUTE_KEY, 12);
  LocalSave::SetString(PlayTimeTracker::FIRST_TIME_KEY, "yesterday");
  SDKBundle::ClearEvents();
  engine::LogCapture log;
  PlayTimeTracker* tracker = engine::GameObject::Create("tracker")->AddComponent<PlayTimeTracker>();
  tracker->Start();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "VexaSDK_FIRST_TIME_KEY is missing or not a date; today is used"));
  EXPECT_TRUE(SDKBundle::Events().empty()) << "no minute 0 again: it is no first start";
  EXPECT_EQ(tracker->minutes(), 12);
  // Today is stored as well as used, so the unreadable text is replaced by a proper date.
  EXPECT_EQ(LocalSave::GetDateTime(PlayTimeTracker::FIRST_TIME_KEY),
            engine::CivilTime::FromUnixSeconds(kToday).Midnight());
  engine::Clock::SetCurrent(nullptr);
}

}  // namespace
}  // namespace lapyard
