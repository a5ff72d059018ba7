/*
 * Cuts a script line into words and turns words into numbers or UTC times and back. The parsers
 * accept a word only when all of it fits the form, and answer nothing otherwise, so a caller can
 * tell a bad word from a zero. Quoted is the counterpart of SplitWords for blanks, empty words and
 * a leading #. The functions share no state and can be called in any order.
 */
#include "app/ScriptWords.h"

#include <charconv>
#include <cmath>

#include "engine/base/CivilTime.h"

namespace lapyard::script {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Exactly `count` decimal digits at text[pos..].
std::optional<int> Digits(std::string_view text, size_t pos, size_t count) {
  if (pos + count > text.size()) return std::nullopt;
  int v = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

SplitLine SplitWords(std::string_view line) {
  SplitLine out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    // Tested only where a word begins, so a#b stays one word, and "#a" in quotes is a word too
    // because its first character is the quote.
    if (i >= line.size() || line[i] == '#') break;
    std::string word;
    while (i < line.size() && !IsBlank(line[i])) {
      // A quoted stretch is joined to whatever touches it: s:"two words" becomes the single word
      // s:two words, and "" alone gives an empty word.
      if (line[i] == '"') {
        const size_t close = line.find('"', i + 1);
        if (close == std::string_view::npos) {
          // The words finished so far are kept, but the one with the open quote is dropped, so
          // check this flag before using the words.
          out.unclosedQuote = true;
          return out;
        }
        word.append(line.substr(i + 1, close - i - 1));
        i = close + 1;
      } else {
        word += line[i++];
      }
    }
    out.words.push_back(std::move(word));
  }
  return out;
}

namespace {

// Shortest round-trip text, written out in full for the magnitudes of gold, prices and
// times (plain shortest text would write 100000 as 1e+05); an exponent only far outside.
template <class T>
std::string Shortest(T value) {
  char buf[400];
  const T magnitude = value < 0 ? -value : value;
  // Zero is named apart because it lies below the lower bound. NaN and infinity fail the range
  // test and take the general format.
  const bool plain = magnitude == 0 || (magnitude >= T(1e-5) && magnitude < T(1e21));
  const auto r = plain ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                       : std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

}  // namespace

std::string NumberText(double value) { return Shortest(value); }
std::string NumberText(float value) { return Shortest(value); }

std::optional<double> ParseNumber(std::string_view word) {
  // from_chars takes no leading plus; a script writer may well write one.
  if (!word.empty() && word.front() == '+') {
    word.remove_prefix(1);
    if (!word.empty() && word.front() == '-') return std::nullopt;
  }
  double v = 0;
  const char* end = word.data() + word.size();
  const auto r = std::from_chars(word.data(), end, v);
  // The r.ptr test rejects trailing characters, as in "12x"; isfinite rejects "inf" and "nan",
  // which from_chars reads as numbers.
  if (word.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int64_t> ParseWhole(std::string_view word) {
  int64_t v = 0;
  const char* end = word.data() + word.size();
  const auto r = std::from_chars(word.data(), end, v);
  if (word.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
  return v;
}

std::optional<int64_t> ParseUtc(std::string_view w) {
  // YYYY-MM-DDTHH:MM:SS[.f{1,6}]Z
  if (w.size() < 20 || w[4] != '-' || w[7] != '-' || w[10] != 'T' || w[13] != ':' || w[16] != ':' ||
      w.back() != 'Z') {
    return std::nullopt;
  }
  const auto year = Digits(w, 0, 4), month = Digits(w, 5, 2), day = Digits(w, 8, 2);
  const auto hour = Digits(w, 11, 2), minute = Digits(w, 14, 2), second = Digits(w, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  int64_t fraction = 0;
  // The length test above guarantees at least 20 characters, so this is empty for a time without a
  // fraction and ".25" for one ending in 00.25Z.
  const std::string_view tail = w.substr(19, w.size() - 20);  // between the seconds and the Z
  if (!tail.empty()) {
    if (tail.front() != '.' || tail.size() < 2 || tail.size() > 7) return std::nullopt;
    const auto digits = Digits(tail, 1, tail.size() - 1);
    if (!digits) return std::nullopt;
    fraction = *digits;
    // Pads the fraction to six digits to make it microseconds: ".25" is read as 25 and multiplied
    // by ten four times, giving 250000.
    for (size_t n = tail.size() - 1; n < 6; ++n) fraction *= 10;
  }
  const engine::CivilTime t{*year, *month, *day, *hour, *minute, *second};
  if (!t.IsValid()) return std::nullopt;
  return t.ToUnixSeconds() * 1000000 + fraction;
}

std::string UtcText(int64_t micros) {
  return engine::IsoUtcText(micros, false);
}

std::string Quoted(std::string_view word) {
  bool plain = !word.empty();
  for (char c : word) plain = plain && !IsBlank(c);
  // A leading # needs quotes, or SplitWords would take the word for a comment. Testing plain first
  // keeps front() from being called on an empty word.
  if (plain && word.front() != '#') return std::string(word);
  // Appended to, not "\"" + a temporary: GCC 12 at -O3 warns falsely (-Wrestrict) on a
  // literal put before a temporary string.
  std::string quoted = "\"";
  quoted += word;
  quoted += '"';
  return quoted;
}

}  // namespace lapyard::script
