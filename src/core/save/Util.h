#pragma once
// Number and date texts of the save. All of them use the "en-US" forms with "."
// as the decimal separator, through std::to_chars/from_chars: never the C locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/CivilTime.h"

namespace engine {
class TextComponent;
}

namespace lapyard {

class Util {
 public:
  // Parses a double as an en-US double parse does: optional blanks around, an optional
  // leading '+' or '-', digits with "," group separators after the first digit, an optional
  // "." fraction and an optional exponent ("1.5e+3"). Texts that name a non-finite value
  // ("NaN", "Infinity") and values too large for a double fail: a save must never load a
  // non-finite balance; a value too small becomes 0. On failure `value` is 0, the error
  // `str + " Error:" + the failure text` is logged (for example
  // "abc Error:Input string was not in a correct format.") and the result is false.
  static bool TryDoubleParse(std::string_view str, double& value);
  // The same for a 64-bit integer: blanks around, an optional sign, decimal digits.
  static bool TryLongParse(std::string_view str, int64_t& value);

  // The default text of a double: the shortest digits that read back to the same value
  // ("0.1", "130", "1e+22"). Non-finite values give "NaN", "Infinity", "-Infinity".
  static std::string FormatDouble(double value);
  // The same text written into buf, for writes that must not allocate (the experience is
  // stored on every lap, and its digits outgrow a short string).
  static std::string_view FormatDouble(double value, char (&buf)[64]);
  // The custom format "0" of gold and diamonds: rounded half away from zero to a whole
  // number, written with no exponent and no group separators (1500 -> "1500",
  // 1e22 -> "10000000000000000000000"): the shortest digits that read back to the rounded
  // value, then zeros down to the units.
  static std::string FormatWhole(double value);
  // Room for the longest whole number: 309 digits and a sign.
  static constexpr size_t kWholeChars = 320;
  // The same text written into buf: the balances are stored at every autosave, and their
  // digits outgrow a short string.
  static std::string_view FormatWhole(double value, char (&buf)[kWholeChars]);
  static std::string FormatLong(int64_t value);

  // The "en-US" general date and time text "M/d/yyyy h:mm:ss tt", e.g.
  // "12/23/2026 2:05:07 PM". Years outside 1..9999 do not read back.
  static std::string FormatDateTime(const engine::CivilTime& time);
  // Reads exactly that pattern (blanks around allowed, "AM"/"PM" in any case); nullopt for
  // anything else, including dates that do not exist.
  static std::optional<engine::CivilTime> ParseDateTime(std::string_view text);

  // Shows the text of a language key in the current language; nothing without a widget.
  static void SetText(engine::TextComponent* text, std::string_view str);
};

}  // namespace lapyard
