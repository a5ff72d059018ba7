#pragma once
// Code points of a UTF-8 line, for asking a font which characters it has. A broken
// sequence yields the replacement character, as the shaper draws it.

#include <cstddef>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// The code point starting at `at`, and `at` moved past it.
inline char32_t DecodeUtf8(std::string_view s, size_t& at) {
  const auto lead = static_cast<unsigned char>(s[at++]);
  if (lead < 0x80) return lead;
  size_t len = 0;
  char32_t cp = 0;
  if ((lead >> 5) == 0x6) {
    len = 1, cp = lead & 0x1F;
  } else if ((lead >> 4) == 0xE) {
    len = 2, cp = lead & 0x0F;
  } else if ((lead >> 3) == 0x1E) {
    len = 3, cp = lead & 0x07;
  } else {
    return kReplacementChar;
  }
  for (size_t i = 0; i < len; ++i) {
    if (at >= s.size() || (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80) return kReplacementChar;
    cp = (cp << 6) | (static_cast<unsigned char>(s[at++]) & 0x3F);
  }
  return cp;
}

}  // namespace engine
