/*
 * Converts numbers and date-times to the text kept in the save and back again. Parsing trims
 * blanks, checks the grammar by hand and requires the whole text to be used up; the standard
 * library then does the numeric conversion. The internal number parsers return a failure text or
 * null, which the public Try functions turn into an error line and a zero, while ParseDateTime
 * reports failure silently with nullopt. Formats and parsers must change together, or existing
 * saves stop reading back.
 */
#include "core/save/Util.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/base/Log.h"

namespace lapyard {
namespace {

// The failure texts the parse errors are logged with; the save's log lines keep these words.
constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kDoubleRange = "Value was either too large or too small for a Double.";
constexpr const char* kLongRange = "Value was either too large or too small for an Int64.";
constexpr const char* kNotFinite = "Value is not a finite number.";

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Folds ASCII letters only and ignores the locale, so the result is the same on every device.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Null on success; otherwise the failure text.
const char* ParseDouble(std::string_view str, double& out) {
  std::string_view s = Trim(str);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // Checked after the sign is removed, so "-Infinity" is caught too. These words get their own
  // failure text instead of the bad-format one.
  if (EqualsNoCase(s, "nan") || EqualsNoCase(s, "infinity") || s == "\xE2\x88\x9E" /* ∞ */) return kNotFinite;

  // Validate the grammar ourselves (from_chars would also take "inf", "nan" and a bare
  // "1e"), and copy the text without group separators for from_chars.
  std::string clean;
  clean.reserve(s.size() + 1);
  if (negative) clean.push_back('-');
  size_t i = 0;
  int intDigits = 0;           // significant digits before the point
  int leadingFractionZeros = 0;  // zeros after the point before the first nonzero digit
  bool seenDigit = false;
  bool seenNonzero = false;
  // Commas are dropped wherever they follow a digit, without checking groups of three: "1,234"
  // gives 1234 and "1,5" gives 15. A comma before the first digit ends the loop and the text is
  // refused.
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (IsDigit(c)) {
      seenDigit = true;
      if (c != '0') seenNonzero = true;
      if (seenNonzero) ++intDigits;
      clean.push_back(c);
    } else if (c == ',' && seenDigit) {
      continue;
    } else {
      break;
    }
  }
  if (i < s.size() && s[i] == '.') {
    clean.push_back('.');
    for (++i; i < s.size() && IsDigit(s[i]); ++i) {
      seenDigit = true;
      if (!seenNonzero) {
        if (s[i] == '0') {
          ++leadingFractionZeros;
        } else {
          seenNonzero = true;
        }
      }
      clean.push_back(s[i]);
    }
  }
  // One digit on either side of the point is enough, so "5." and ".5" pass while "." does not.
  if (!seenDigit) return kBadFormat;
  int64_t exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    bool expNegative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
    if (j >= s.size() || !IsDigit(s[j])) return kBadFormat;
    clean.push_back('e');
    if (expNegative) clean.push_back('-');
    for (; j < s.size() && IsDigit(s[j]); ++j) {
      clean.push_back(s[j]);
      // The cap keeps a very long exponent from overflowing the integer. The value is used only to
      // tell too large from too small, so its exact size beyond the cap does not matter.
      if (exponent < 1000000000) exponent = exponent * 10 + (s[j] - '0');
    }
    if (expNegative) exponent = -exponent;
    i = j;
  }
  // Anything left over, such as the x in "12x", makes the whole text invalid.
  if (i != s.size()) return kBadFormat;

  double v = 0;
  const auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), v);
  // from_chars reports overflow and underflow with the same code. "1e400" has one integer digit,
  // so its magnitude is 0 + 400 and it is an error. "0.001e-400" has two leading fraction zeros,
  // giving -3 - 400 = -403, and it becomes zero with its sign kept.
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small: the decimal magnitude of the first significant digit says which.
    const int64_t magnitude = (intDigits > 0 ? intDigits - 1 : -(leadingFractionZeros + 1)) + exponent;
    if (magnitude >= 0) return kDoubleRange;
    out = negative ? -0.0 : 0.0;
    return nullptr;
  }
  if (ec != std::errc() || ptr != clean.data() + clean.size()) return kBadFormat;
  if (!std::isfinite(v)) return kDoubleRange;
  out = v;
  return nullptr;
}

// Stricter than ParseDouble: after an optional sign only digits are accepted, so "1,000" and "5.0"
// are bad format. out is written only on success.
const char* ParseLong(std::string_view str, int64_t& out) {
  std::string_view s = Trim(str);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return kBadFormat;
  for (char c : s) {
    if (!IsDigit(c)) return kBadFormat;
  }
  // Accumulate the magnitude as unsigned so that the most negative value fits.
  uint64_t magnitude = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
  // The negative side reaches one further: 9223372036854775808 is accepted with a minus sign and
  // is out of range without one.
  const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  if (ec == std::errc::result_out_of_range || magnitude > limit) return kLongRange;
  if (ec != std::errc() || ptr != s.data() + s.size()) return kBadFormat;
  // Negating while still unsigned wraps instead of overflowing, which matters for the most
  // negative value, whose magnitude has no positive int64_t.
  out = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return nullptr;
}

// Reads 1..maxDigits decimal digits (exactly maxDigits when exact).
bool ReadNumber(std::string_view& s, int minDigits, int maxDigits, int& out) {
  int n = 0;
  int v = 0;
  while (n < maxDigits && n < static_cast<int>(s.size()) && IsDigit(s[n])) v = v * 10 + (s[n++] - '0');
  // A failed read leaves both s and out untouched. A surplus digit is not an error here: with a
  // maximum of 2, "123" yields 12 and leaves "3", and the separator expected next then fails.
  if (n < minDigits) return false;
  out = v;
  s.remove_prefix(static_cast<size_t>(n));
  return true;
}

bool ReadChar(std::string_view& s, char c) {
  if (s.empty() || s.front() != c) return false;
  s.remove_prefix(1);
  return true;
}

}  // namespace

// value is written in both cases, so a caller may ignore the result and take 0 for unreadable
// text. The log line shows the text as passed in, before trimming.
bool Util::TryDoubleParse(std::string_view str, double& value) {
  double v = 0;
  if (const char* failure = ParseDouble(str, v)) {
    value = 0;
    engine::Log::Error(std::string(str) + " Error:" + failure);
    return false;
  }
  value = v;
  return true;
}

bool Util::TryLongParse(std::string_view str, int64_t& value) {
  int64_t v = 0;
  if (const char* failure = ParseLong(str, v)) {
    value = 0;
    engine::Log::Error(std::string(str) + " Error:" + failure);
    return false;
  }
  value = v;
  return true;
}

// The view points into buf or at a literal, so buf must outlive it, and it is not null-terminated.
// The shortest form may use an exponent, which ParseDouble reads back; the non-finite words are
// refused there.
std::string_view Util::FormatDouble(double value, char (&buf)[64]) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string_view(buf, static_cast<size_t>(res.ptr - buf));
}

std::string Util::FormatDouble(double value) {
  char buf[64];
  return std::string(FormatDouble(value, buf));
}

std::string_view Util::FormatWhole(double value, char (&out)[kWholeChars]) {
  if (!std::isfinite(value)) {
    char buf[64];
    const std::string_view text = FormatDouble(value, buf);
    std::memcpy(out, text.data(), text.size());
    return std::string_view(out, text.size());
  }
  const double whole = std::round(value);  // halves away from zero, exactly
  if (whole == 0) return "0";              // never "-0"
  // The shortest digits that read back to `whole`, then zeros up to the units: 4.5e22 is
  // "45000000000000000000000" rather than its binary expansion "44999999999999997902848".
  // For a whole number the digits never reach past the units, so no fraction is lost.
  char buf[64];
  // For 1500 this gives "1.5e+03": the loop copies "15" and counts 2 digits, the exponent is 3,
  // and 3 + 1 - 2 = 2 zeros complete "1500". For 7 it gives "7e+00" and no zeros are added.
  const auto res = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::scientific);
  const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));  // "-d.ddde+XX"
  const size_t e = sci.find('e');
  size_t n = 0;
  int digits = 0;
  for (char c : sci.substr(0, e)) {
    if (c == '-' || IsDigit(c)) out[n++] = c;
    if (IsDigit(c)) ++digits;
  }
  int exponent = 0;
  std::string_view exp = sci.substr(e + 1);
  // from_chars does not accept a leading plus sign, and to_chars writes one here.
  if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  if (exponent + 1 > digits) {
    // A finite double's exponent is at most 308: the zeros always fit.
    const size_t zeros = static_cast<size_t>(exponent + 1 - digits);
    std::memset(out + n, '0', zeros);
    n += zeros;
  }
  return std::string_view(out, n);
}

std::string Util::FormatWhole(double value) {
  char buf[kWholeChars];
  return std::string(FormatWhole(value, buf));
}

std::string Util::FormatLong(int64_t value) {
  // The longest value takes 20 characters, a minus sign and 19 digits.
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::string Util::FormatDateTime(const engine::CivilTime& t) {
  // Hours 0 and 12 both print as 12 and differ only in AM or PM; 13 prints as 1.
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char buf[64];
  // The year is padded to four digits and minutes and seconds to two because ParseDateTime demands
  // exactly those widths.
  std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", t.month, t.day, t.year, hour12, t.minute, t.second,
                t.hour < 12 ? "AM" : "PM");
  return buf;
}

std::optional<engine::CivilTime> Util::ParseDateTime(std::string_view text) {
  std::string_view s = Trim(text);
  engine::CivilTime t;
  int hour12 = 0;
  // Each successful read shortens s, so the order of the calls is the format itself. After the
  // last blank s must hold just the AM or PM mark; extra text behind it fails the comparison
  // below.
  if (!ReadNumber(s, 1, 2, t.month) || !ReadChar(s, '/') || !ReadNumber(s, 1, 2, t.day) || !ReadChar(s, '/') ||
      !ReadNumber(s, 4, 4, t.year) || !ReadChar(s, ' ') || !ReadNumber(s, 1, 2, hour12) || !ReadChar(s, ':') ||
      !ReadNumber(s, 2, 2, t.minute) || !ReadChar(s, ':') || !ReadNumber(s, 2, 2, t.second) || !ReadChar(s, ' ')) {
    return std::nullopt;
  }
  bool pm;
  if (EqualsNoCase(s, "AM")) {
    pm = false;
  } else if (EqualsNoCase(s, "PM")) {
    pm = true;
  } else {
    return std::nullopt;
  }
  // Checked before the conversion, which would hide a bad hour: 13 with PM would come out as 13
  // and 0 with AM as 0.
  if (hour12 < 1 || hour12 > 12 || t.year < 1) return std::nullopt;
  // 12 % 12 is 0, so 12 AM becomes 0 and 12 PM becomes 12, while 2 PM becomes 14.
  t.hour = hour12 % 12 + (pm ? 12 : 0);
  // The reads above limit only the number of digits, so a month of 99 gets this far.
  if (!t.IsValid()) return std::nullopt;
  return t;
}

}  // namespace lapyard
