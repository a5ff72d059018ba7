/*
 * Builds the text in one pass from left to right. Arguments are appended without being scanned, so
 * braces inside them stay literal.
 */
#include "core/settings/TextFormat.h"

#include <charconv>

namespace lapyard {

FormattedText FormatPlaceholders(std::string_view pattern, std::span<const std::string_view> args) {
  FormattedText out;
  out.text.reserve(pattern.size() + 16);
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        out.text += '}';
        i += 2;
      } else {
        out.text += '}';
        out.clean = false;
        ++i;
      }
      continue;
    }
    if (c != '{') {
      out.text += c;
      ++i;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out.text += '{';
      i += 2;
      continue;
    }
    // "{digits}" with an argument of that index; anything else is kept as written.
    const size_t close = pattern.find('}', i + 1);
    size_t index = 0;
    bool ok = false;
    if (close != std::string_view::npos && close > i + 1) {
      const char* first = pattern.data() + i + 1;
      const char* last = pattern.data() + close;
      auto [ptr, ec] = std::from_chars(first, last, index);
      // The number must fill the braces: "{1x}" stops at the x and fails, as does "{2}" with two
      // arguments.
      ok = ec == std::errc() && ptr == last && index < args.size();
    }
    if (ok) {
      out.text += args[index];
      i = close + 1;
    } else {
      // Just the brace is copied and the scan resumes behind it, so in "{a{0}" the inner
      // placeholder is still replaced.
      out.text += '{';
      out.clean = false;
      ++i;
    }
  }
  return out;
}

}  // namespace lapyard
