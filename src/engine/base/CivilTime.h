#pragma once
// A civil (calendar) date and time of day with no time zone attached, and its conversion to
// and from seconds since 1970-01-01 00:00:00. The calendar is the proleptic Gregorian one;
// the arithmetic is Howard Hinnant's days-from-civil, so results do not depend on libc, the
// TZ variable or the year range of time_t. Which zone a value means (UTC or local) is the
// caller's: convert a Clock's UtcMicros() or LocalMicros() and you get that clock's reading.

#include <cstdint>
#include <string>

namespace engine {

struct CivilTime {
  int year = 1970;
  int month = 1;   // 1..12
  int day = 1;     // 1..DaysInMonth(year, month)
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59 (no leap seconds, as in Unix time)

  // Floor semantics: -1 is 1969-12-31 23:59:59. Valid while the year fits an int.
  static CivilTime FromUnixSeconds(int64_t seconds);
  // Expects a valid value (see IsValid); day and time fields out of range are simply added
  // on (day 32 of January is 1 February), a month out of 1..12 is not meaningful.
  int64_t ToUnixSeconds() const;
  // 0 = Sunday .. 6 = Saturday, the numbering the saved week days use.
  int DayOfWeek() const;
  bool IsValid() const;
  // The same date at 00:00:00.
  CivilTime Midnight() const { return CivilTime{year, month, day, 0, 0, 0}; }

  friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

bool IsLeapYear(int64_t year);
// 0 for a month outside 1..12.
int DaysInMonth(int64_t year, int month);
// Days since 1970-01-01 of the given date (negative before it).
int64_t DaysFromCivil(int64_t year, int month, int day);
// The date of a day number; time fields are zero.
CivilTime CivilFromDays(int64_t days);
// 0 = Sunday .. 6 = Saturday.
int WeekdayFromDays(int64_t days);

// A UTC instant as ISO 8601 text, "2026-12-24T08:00:12.814Z". With `millis` the fraction is
// always three digits (fixed-width, for files read by tools); without, it keeps only the
// digits it needs and is left out on a whole second ("2026-12-24T08:00:00Z").
std::string IsoUtcText(int64_t utcMicros, bool millis);

}  // namespace engine
