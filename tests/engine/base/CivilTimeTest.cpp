/*
 * Checks the conversions between calendar fields and seconds or days counted from 1970-01-01, in
 * both directions. A table of known moments pins absolute values, including negative ones before
 * the epoch. A sweep over consecutive days then checks that the dates in between have no gaps or
 * repeats, and the last test covers leap years, out-of-range fields and midnight.
 */
#include "engine/base/CivilTime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Moment {
  CivilTime civil;
  int64_t seconds;
  int weekday;  // 0 = Sunday
};

// Reference values from Python's calendar.timegm.
const Moment kMoments[] = {
    {{1970, 1, 1, 0, 0, 0}, 0, 4},
    {{1969, 12, 31, 23, 59, 59}, -1, 3},
    {{2000, 2, 29, 12, 0, 0}, 951825600, 2},
    {{2026, 12, 23, 14, 5, 7}, 1798034707, 3},
    {{1, 1, 1, 0, 0, 0}, -62135596800, 1},
    {{9999, 12, 31, 23, 59, 59}, 253402300799, 5},
    {{1900, 3, 1, 0, 0, 0}, -2203891200, 4},
    {{2038, 1, 19, 3, 14, 8}, 2147483648, 2},
    {{1600, 2, 29, 6, 30, 0}, -11670975000, 2},
};

TEST(CivilTime, KnownMoments) {
  for (const Moment& m : kMoments) {
    SCOPED_TRACE(m.seconds);
    // Each direction is compared with the outside reference and not just with the other, so two
    // errors that cancel out would still show.
    EXPECT_EQ(m.civil.ToUnixSeconds(), m.seconds);
    EXPECT_EQ(CivilTime::FromUnixSeconds(m.seconds), m.civil);
    EXPECT_EQ(m.civil.DayOfWeek(), m.weekday);
    EXPECT_TRUE(m.civil.IsValid());
  }
}

TEST(CivilTime, EveryDayFollowsThePreviousOne) {
  // 400 years either side of the epoch: dates advance one by one and weekdays cycle.
  CivilTime prev = CivilFromDays(-146097 - 1);
  // 146097 days is one full 400-year Gregorian cycle (400 * 365 + 97 leap days), so each side of
  // the epoch meets every leap year rule. Starting one day earlier gives the first round a
  // predecessor.
  for (int64_t day = -146097; day <= 146097; ++day) {
    const CivilTime t = CivilFromDays(day);
    ASSERT_EQ(DaysFromCivil(t.year, t.month, t.day), day);
    ASSERT_TRUE(t.IsValid());
    // A step must be one of three kinds: next day, first of the next month, or New Year. The month
    // step also requires the previous day to be the last of its month, so a skipped 29 February
    // fails.
    const bool nextDay = t.year == prev.year && t.month == prev.month && t.day == prev.day + 1;
    const bool nextMonth = t.year == prev.year && t.month == prev.month + 1 && t.day == 1 &&
                           prev.day == DaysInMonth(prev.year, prev.month);
    const bool nextYear = t.year == prev.year + 1 && t.month == 1 && t.day == 1 && prev.month == 12 && prev.day == 31;
    ASSERT_TRUE(nextDay || nextMonth || nextYear) << t.year << "-" << t.month << "-" << t.day;
    // Saturday (6) wraps to Sunday (0). The negative days matter because % in C++ keeps the sign
    // of the dividend.
    ASSERT_EQ(WeekdayFromDays(day), (WeekdayFromDays(day - 1) + 1) % 7);
    prev = t;
  }
}

TEST(CivilTime, LeapYearsAndValidity) {
  // 2000 is divisible by 400 and is a leap year; 1900 is divisible by 100 but not by 400 and is
  // not.
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(2026));
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(2026, 2), 28);
  // A month out of range has 0 days, so no day number can fit in it.
  EXPECT_EQ(DaysInMonth(2026, 13), 0);
  EXPECT_FALSE((CivilTime{2026, 2, 29, 0, 0, 0}.IsValid()));
  // Hour 24 is refused and not read as midnight of the next day.
  EXPECT_FALSE((CivilTime{2026, 1, 1, 24, 0, 0}.IsValid()));
  EXPECT_FALSE((CivilTime{2026, 0, 1, 0, 0, 0}.IsValid()));
  EXPECT_EQ((CivilTime{2026, 12, 23, 14, 5, 7}.Midnight()), (CivilTime{2026, 12, 23, 0, 0, 0}));
}

}  // namespace
}  // namespace engine
