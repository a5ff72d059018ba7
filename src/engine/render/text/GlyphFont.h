#pragma once
// A blocky 5 × 7 bitmap font for the few words and numbers shown before real text exists
// (the window's state name, 3D texts): capital letters, digits and a little punctuation.
// No font file is needed.

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

inline constexpr int kGlyphColumns = 5;
inline constexpr int kGlyphRows = 7;
// Columns from one glyph's left edge to the next one's.
inline constexpr int kGlyphAdvance = kGlyphColumns + 1;

// Rows top to bottom; bit 4 is the leftmost column.
using GlyphRows = std::array<uint8_t, kGlyphRows>;

// The glyph for a character, lower case shown as upper case. A space has an empty glyph;
// anything the font lacks is shown as "?" so a missing letter is visible, not silent.
const GlyphRows& Glyph(char c);

// Whether the font draws this character itself (rather than as "?").
bool HasGlyph(char c);

inline bool GlyphPixel(const GlyphRows& g, int column, int row) {
  return (g[static_cast<size_t>(row)] >> (kGlyphColumns - 1 - column)) & 1u;
}

}  // namespace engine
