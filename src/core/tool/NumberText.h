#pragma once
// Number text of the game: "." as decimal separator whatever the process locale, and
// custom-pattern rounding as players know it from the shown digits: the value is first
// taken to its significant digits (15 for a double, 7 for a float), then rounded to the
// shown places with halves away from zero, so 1.45 shows as "1.5" and 12.5 as "13".
//
//   NumberBuffer buf;
//   std::string_view t = FormatFixed(buf, 999.999, 1);   // "1000.0"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lapyard {

// Large enough for every finite double in fixed notation with a few decimals.
using NumberBuffer = std::array<char, 352>;

inline constexpr int kDoubleDigits = 15;
inline constexpr int kFloatDigits = 7;

// `value` with exactly `decimals` places (0..8) and at least `minIntDigits` integer digits,
// rounded as described above. A result that rounds to zero carries no minus sign. The value
// must be finite; a non-finite one gives "--".
std::string_view FormatFixed(NumberBuffer& buf, double value, int decimals, int minIntDigits = 1,
                             int significant = kDoubleDigits);

// Plain decimal digits of an integer.
std::string_view FormatInt(NumberBuffer& buf, int64_t value);
std::string IntText(int64_t value);

}  // namespace lapyard
