/*
 * Converts between calendar dates and seconds since 1970 with integer arithmetic alone, going
 * through a day number in both directions. DaysFromCivil and CivilFromDays undo each other for
 * valid dates; the conversions to and from seconds only add or split off the time of day, and the
 * weekday follows from the day number. IsoUtcText formats what FromUnixSeconds returns. Nothing
 * here keeps state between calls.
 */
#include "engine/base/CivilTime.h"

#include <charconv>

namespace engine {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Writes 7 at width 2 as 07; a value longer than the width is written whole.
void AppendPadded(std::string& out, int64_t value, int width) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  for (auto n = r.ptr - buf; n < width; ++n) out += '0';
  out.append(buf, r.ptr);
}

// Division rounding towards minus infinity (C++ rounds towards zero).
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
  // For -1 / 86400, q is 0 with remainder -1; the signs differ, so the result is -1, the day
  // before.
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

bool IsLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int64_t year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The year is counted from 1 March so that the leap day falls at the end of it; an era is
// the 400-year cycle of 146097 days.
int64_t DaysFromCivil(int64_t year, int month, int day) {
  // January and February count as the last months of the previous year.
  const int64_t y = year - (month <= 2 ? 1 : 0);
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;                                          // [0, 399]
  // The fraction gives the days before a month counted from March: 0 for March, 155 / 5 = 31 for
  // April, 308 / 5 = 61 for May.
  const int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // [0, 365]
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;                  // [0, 146096]
  // 719468 is the day count from 1 March of year 0 to 1970-01-01, which itself gives 4 * 146097 +
  // 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

CivilTime CivilFromDays(int64_t days) {
  const int64_t z = days + 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. The era's last day, 146096, becomes 145999 and
  // so stays in year 399 instead of spilling into 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Inverts the month formula: day 30 gives 152 / 153 = 0, still March, and day 31 gives 157 / 153
  // = 1, April.
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return CivilTime{static_cast<int>(y), static_cast<int>(m), static_cast<int>(d), 0, 0, 0};
}

int WeekdayFromDays(int64_t days) {
  // 1970-01-01 was a Thursday (4).
  const int64_t w = (days + 4) % 7;
  // The remainder keeps the sign of its dividend: day -5 gives -1, which becomes 6, Saturday.
  return static_cast<int>(w < 0 ? w + 7 : w);
}

CivilTime CivilTime::FromUnixSeconds(int64_t seconds) {
  const int64_t days = FloorDiv(seconds, kSecondsPerDay);
  const int64_t rest = seconds - days * kSecondsPerDay;  // [0, 86399]
  CivilTime t = CivilFromDays(days);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

int64_t CivilTime::ToUnixSeconds() const {
  return DaysFromCivil(year, month, day) * kSecondsPerDay + int64_t{hour} * 3600 +
         int64_t{minute} * 60 + second;
}

int CivilTime::DayOfWeek() const { return WeekdayFromDays(DaysFromCivil(year, month, day)); }

bool CivilTime::IsValid() const {
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) && hour >= 0 &&
         hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

std::string IsoUtcText(int64_t utcMicros, bool millis) {
  int64_t seconds = utcMicros / 1000000;
  int64_t fraction = utcMicros % 1000000;
  // Borrows a second so the fraction is never negative: -1 microsecond becomes second -1 and
  // fraction 999999.
  if (fraction < 0) {
    fraction += 1000000;
    --seconds;
  }
  const CivilTime t = CivilTime::FromUnixSeconds(seconds);
  std::string out;
  out.reserve(27);
  AppendPadded(out, t.year, 4);
  out += '-';
  AppendPadded(out, t.month, 2);
  out += '-';
  AppendPadded(out, t.day, 2);
  out += 'T';
  AppendPadded(out, t.hour, 2);
  out += ':';
  AppendPadded(out, t.minute, 2);
  out += ':';
  AppendPadded(out, t.second, 2);
  if (millis) {
    out += '.';
    // Cut, not rounded, so 999999 gives 999 and cannot overflow the three digits.
    AppendPadded(out, fraction / 1000, 3);
  } else if (fraction != 0) {
    out += '.';
    // Padding to six digits first keeps the leading zeros: 12000 becomes 012000, then 012. The
    // fraction is not zero, so the trimming stops at a digit before it reaches the point.
    AppendPadded(out, fraction, 6);
    while (out.back() == '0') out.pop_back();
  }
  out += 'Z';
  return out;
}

}  // namespace engine
