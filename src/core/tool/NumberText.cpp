/*
 * Turns doubles and integers into decimal text inside a caller-supplied buffer, without touching
 * the locale. FormatFixed first reduces the value to a string of significant digits plus an
 * exponent, then rounds that string at the requested place and lays it out. The number views it
 * returns point into the buffer, so they hold until the buffer is reused or destroyed; IntText
 * copies its view into an owned string instead.
 */
#include "core/tool/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lapyard {

std::string_view FormatFixed(NumberBuffer& buf, double value, int decimals, int minIntDigits, int significant) {
  if (!std::isfinite(value)) return "--";
  decimals = std::clamp(decimals, 0, 8);
  minIntDigits = std::clamp(minIntDigits, 1, 32);
  significant = std::clamp(significant, 1, 17);

  const bool negative = std::signbit(value);
  const double a = std::fabs(value);

  // Significant digits d[0..n) and exponent e: a ≈ d0.d1d2... × 10^e.
  char digits[40];
  // Zero skips the conversion and leaves n at 0, which the layout below treats as plain zero.
  int n = 0;
  int e = 0;
  if (a != 0) {
    char sci[48];
    auto r = std::to_chars(sci, sci + sizeof sci, a, std::chars_format::scientific, significant - 1);
    const char* p = sci;
    for (; p < r.ptr && *p != 'e'; ++p) {
      if (*p >= '0' && *p <= '9') digits[n++] = *p;
    }
    if (p < r.ptr) {
      ++p;  // 'e'
      // from_chars does not accept a leading plus sign, so it is stepped over; a minus must stay.
      if (*p == '+') ++p;
      std::from_chars(p, r.ptr, e);
    }
  }

  // Round at the first hidden place.
  int keep = e + 1 + decimals;
  // 999.999 with one decimal has e = 2 and keep = 4. The fifth digit, 9, rounds up, the four kept
  // nines turn to zeros, and the carry gives 10000 with e = 3, shown as "1000.0".
  if (n > 0) {
    // A negative keep means the value is below a tenth of the last shown unit, so it cannot round
    // up. At keep = 0 it still can: 0.5 without decimals becomes "1".
    if (keep < 0) {
      n = 0;
    } else if (keep < n) {
      const bool up = digits[keep] >= '5';
      n = keep;
      if (up) {
        int i = n - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
          ++digits[i];
        } else {
          // Every kept digit carried over (or none was kept): one more leading digit.
          std::copy_backward(digits, digits + n, digits + n + 1);
          digits[0] = '1';
          ++n;
          ++e;
        }
      }
    }
  }
  bool zero = true;
  for (int i = 0; i < n; ++i) zero = zero && digits[i] == '0';
  if (zero) {
    n = 0;
    e = 0;
  }
  // Places outside the stored digits read as 0, both past the end and before the start: 0.05 has e
  // = -2, so its first decimal is index -1.
  auto digitAt = [&](int i) { return i >= 0 && i < n ? digits[i] : '0'; };

  char* out = buf.data();
  if (negative && !zero) *out++ = '-';
  const int intDigits = n == 0 ? 1 : std::max(e + 1, 1);
  for (int i = intDigits; i < minIntDigits; ++i) *out++ = '0';
  if (n == 0 || e < 0) {
    *out++ = '0';
  } else {
    for (int i = 0; i <= e; ++i) *out++ = digitAt(i);
  }
  if (decimals > 0) {
    *out++ = '.';
    for (int k = 0; k < decimals; ++k) *out++ = n == 0 ? '0' : digitAt(e + 1 + k);
  }
  return {buf.data(), static_cast<size_t>(out - buf.data())};
}

std::string_view FormatInt(NumberBuffer& buf, int64_t value) {
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  return {buf.data(), static_cast<size_t>(r.ptr - buf.data())};
}

std::string IntText(int64_t value) {
  NumberBuffer buf;
  return std::string(FormatInt(buf, value));
}

}  // namespace lapyard
