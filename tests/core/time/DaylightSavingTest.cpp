// Day changes and countdowns on the two days a year whose length is not 24 hours, with the
// system clock's own zone rules (Europe/Berlin: UTC+1 in winter, UTC+2 in summer; 2026
// changes on 29 March and 25 October at 01:00 UTC).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include "core/time/TimeMgr.h"
#include "core/time/ClockFixture.h"

namespace lapyard::test {
namespace {

int64_t Utc(int y, int mo, int d, int h, int mi, int s) { return engine::CivilTime{y, mo, d, h, mi, s}.ToUnixSeconds(); }

class DaylightSavingTest : public ClockFixture {
 protected:
  void SetUp() override {
    ClockFixture::SetUp();
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    engine::Clock::SetCurrent(&zone);
  }

  engine::SystemClock system;
  ZoneClock zone{system};
};

TEST_F(DaylightSavingTest, TheSystemClockFollowsTheZoneRules) {
  EXPECT_EQ(system.LocalOffsetSeconds(Utc(2026, 3, 29, 0, 59, 59) * 1000000), 3600);
  EXPECT_EQ(system.LocalOffsetSeconds(Utc(2026, 3, 29, 1, 0, 0) * 1000000), 7200);
  EXPECT_EQ(system.LocalOffsetSeconds(Utc(2026, 10, 25, 0, 59, 59) * 1000000), 7200);
  EXPECT_EQ(system.LocalOffsetSeconds(Utc(2026, 10, 25, 1, 0, 0) * 1000000), 3600);
}

TEST_F(DaylightSavingTest, AShortOrLongDayIsStillOneDay) {
  struct Case {
    const char* name;
    int64_t handledAt;    // UTC second at which the day is handled (its local day is the one stored)
    int64_t askedAt;      // UTC second of the later check
    bool newDay;
    const char* untilMidnightAtHandling;  // the countdown then
  };
  const Case cases[] = {
      // Spring: 23 hours from midnight to midnight.
      {"spring, just before the next midnight", Utc(2026, 3, 28, 23, 0, 30), Utc(2026, 3, 29, 21, 59, 50), false,
       "22:59:30"},
      {"spring, just after the next midnight", Utc(2026, 3, 28, 23, 0, 30), Utc(2026, 3, 29, 22, 0, 5), true,
       "22:59:30"},
      // Autumn: 25 hours; 24.5 hours after midnight it is still the same day.
      {"autumn, late on the long day", Utc(2026, 10, 24, 22, 0, 30), Utc(2026, 10, 25, 22, 30, 0), false,
       "24:59:30"},
      {"autumn, just after the next midnight", Utc(2026, 10, 24, 22, 0, 30), Utc(2026, 10, 25, 23, 0, 1), true,
       "24:59:30"},
  };
  for (const Case& c : cases) {
    store.DeleteAll();
    zone.SetUtcSeconds(c.handledAt);
    TimeMgr& t = Start();
    t.StartBattle();
    EXPECT_EQ(t.GetNexDayInterval(), c.untilMidnightAtHandling) << c.name;
    Take();
    zone.SetUtcSeconds(c.askedAt);
    EXPECT_EQ(t.IsDayInterval(), c.newDay) << c.name;
    EXPECT_EQ(Take(), c.newDay ? std::vector<std::string>{"RefreshDaily"} : std::vector<std::string>{}) << c.name;
  }
}

TEST_F(DaylightSavingTest, TheCountdownIsRealTimeLeftAcrossTheChange) {
  // 01:30 local on the spring day, before the clocks go forward: 21.5 hours are left.
  zone.SetUtcSeconds(Utc(2026, 3, 29, 0, 30, 0));
  TimeMgr& t = Start();
  t.StartBattle();
  EXPECT_EQ(t.GetNexDayInterval(), "21:30:00");
  EXPECT_EQ(t.GetNexDayIntervalDes(), "21:30:00");
  // An hour later the clocks read 03:30 and 20.5 hours are left.
  zone.SetUtcSeconds(Utc(2026, 3, 29, 1, 30, 0));
  EXPECT_EQ(t.GetNexDayIntervalDes(), "20:30:00");
}

}  // namespace
}  // namespace lapyard::test
