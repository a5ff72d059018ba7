#pragma once
// The words of a script line and the number and date texts the script console reads and
// prints. Numbers go through std::from_chars / std::to_chars (shortest text that reads back
// to the same value), so a script reads and prints the same on every machine and locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lapyard::script {

struct SplitLine {
  std::vector<std::string> words;
  bool unclosedQuote = false;
};

// Words are separated by blanks. A "double-quoted" stretch keeps its blanks and loses its
// quotes (pref "RefitStreet lights0", s:"two words"); a word that starts with # outside
// quotes starts a comment that runs to the end of the line.
SplitLine SplitWords(std::string_view line);

// The shortest text that reads back to the same value, without an exponent from 1e-5 to
// 1e21 ("100000", "0.1", "1e+22").
std::string NumberText(double value);
std::string NumberText(float value);
// A word that is a finite number as a whole, or nothing.
std::optional<double> ParseNumber(std::string_view word);
// A word that is a whole number as a whole (an optional minus, decimal digits), or nothing.
std::optional<int64_t> ParseWhole(std::string_view word);

// "2026-12-24T08:00:00Z" or "2026-12-24T08:00:00.25Z" (UTC, the Z required): microseconds
// since 1970-01-01, or nothing for any other text or a date that does not exist.
std::optional<int64_t> ParseUtc(std::string_view word);
// The same form back; the fraction only when there is one.
std::string UtcText(int64_t micros);

// The word as a script would write it again: quoted when it holds a blank, or is empty.
std::string Quoted(std::string_view word);

}  // namespace lapyard::script
