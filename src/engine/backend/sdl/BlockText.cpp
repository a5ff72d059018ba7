#include "engine/backend/sdl/BlockText.h"

#include <algorithm>

#include "engine/render/text/GlyphFont.h"

namespace engine {
namespace {

// The text may take this share of the view's width, and its letters this share of its
// height: large enough to read at a glance, small enough to leave room around it.
constexpr float kWidthShare = 0.8f;
constexpr float kHeightShare = 0.1f;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// One byte per shown character: ASCII as it is, every multi-byte character as '?'.
size_t ShownCharacters(std::string_view text, char* shown, size_t capacity) {
  size_t n = 0;
  for (char c : text) {
    if (n == capacity) break;
    if (IsContinuationByte(c)) continue;
    shown[n++] = (static_cast<unsigned char>(c) < 0x80u) ? c : '?';
  }
  return n;
}

}  // namespace

BlockTextLayout LayoutBlockText(std::string_view text, int viewWidth, int viewHeight, std::span<PixelRect> out) {
  BlockTextLayout layout;
  char shown[kBlockTextMaxChars];
  const size_t n = ShownCharacters(text, shown, kBlockTextMaxChars);
  if (n == 0 || viewWidth <= 0 || viewHeight <= 0) return layout;

  const int units = static_cast<int>(n) * kGlyphAdvance - 1;
  const float byWidth = kWidthShare * static_cast<float>(viewWidth) / static_cast<float>(units);
  const float byHeight = kHeightShare * static_cast<float>(viewHeight) / static_cast<float>(kGlyphRows);
  // Whole pixels per font pixel keep the edges crisp and the glyphs even.
  layout.scale = std::max(1, static_cast<int>(std::min(byWidth, byHeight)));
  layout.width = units * layout.scale;
  layout.height = kGlyphRows * layout.scale;
  layout.left = (viewWidth - layout.width) / 2;
  layout.top = (viewHeight - layout.height) / 2;

  const float s = static_cast<float>(layout.scale);
  for (size_t i = 0; i < n; ++i) {
    const GlyphRows& g = Glyph(shown[i]);
    const int glyphLeft = layout.left + static_cast<int>(i) * kGlyphAdvance * layout.scale;
    for (int row = 0; row < kGlyphRows; ++row) {
      int column = 0;
      while (column < kGlyphColumns) {
        if (!GlyphPixel(g, column, row)) {
          ++column;
          continue;
        }
        // One rectangle per run of lit pixels in a row.
        const int start = column;
        while (column < kGlyphColumns && GlyphPixel(g, column, row)) ++column;
        if (layout.rectCount == out.size()) return layout;
        const float x0 = static_cast<float>(glyphLeft) + static_cast<float>(start) * s;
        const float y0 = static_cast<float>(layout.top) + static_cast<float>(row) * s;
        out[layout.rectCount++] = {x0, y0, x0 + static_cast<float>(column - start) * s, y0 + s};
      }
    }
  }
  return layout;
}

}  // namespace engine
