#pragma once
// Decimal text of an integer for log lines, independent of any locale.

#include <charconv>
#include <string>

namespace engine {

inline std::string IntText(long long value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace engine
