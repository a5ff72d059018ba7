#pragma once
// Composite formatting of display texts: "{0}", "{1}" ... take the arguments, "{{" and "}}"
// stand for the braces. Translations are data, so a pattern is never trusted: a placeholder
// that is malformed or names a missing argument, and a lone brace, stay in the text as
// written and the result says so, instead of failing the whole text.

#include <span>
#include <string>
#include <string_view>

namespace lapyard {

struct FormattedText {
  std::string text;
  bool clean = true;  // false when something of the pattern was kept as written
};

FormattedText FormatPlaceholders(std::string_view pattern, std::span<const std::string_view> args);

}  // namespace lapyard
