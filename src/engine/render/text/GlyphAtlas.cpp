/*
 * Paints the bitmap font into one image on first request and computes where each character lies in
 * it. Both halves use the same cell constants and the same row-by-row order, so a layout change
 * must reach both.
 */
#include "engine/render/text/GlyphAtlas.h"

#include "engine/render/text/GlyphFont.h"

namespace engine {
namespace {

constexpr int kCellColumns = kGlyphColumns + 2;  // a clear font pixel on each side
constexpr int kCellRows = kGlyphRows + 2;
constexpr int kCount = kGlyphAtlasLast - kGlyphAtlasFirst + 1;
// Rounded up: 95 characters in 16 columns need (95 + 15) / 16 = 6 rows.
constexpr int kRows = (kCount + kGlyphAtlasColumns - 1) / kGlyphAtlasColumns;

Image MakeAtlas() {
  Image img;
  // 16 × 7 × 4 = 448 texels wide, and 6 × 9 × 4 = 216 high.
  img.width = kGlyphAtlasColumns * kCellColumns * kGlyphAtlasScale;
  img.height = kRows * kCellRows * kGlyphAtlasScale;
  img.rgba.assign(static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4, 0);
  // Clear texels are white too, so filtering at a glyph's edge fades its alpha, not its colour.
  for (size_t i = 0; i < img.rgba.size(); i += 4) img.rgba[i] = img.rgba[i + 1] = img.rgba[i + 2] = 255;
  for (int i = 0; i < kCount; ++i) {
    const char c = static_cast<char>(kGlyphAtlasFirst + i);
    const GlyphRows& g = Glyph(c);
    // In font pixels, not texels: "A" is number 33, so column 1, row 2, with its cell at (7, 18).
    const int cellX = (i % kGlyphAtlasColumns) * kCellColumns, cellY = (i / kGlyphAtlasColumns) * kCellRows;
    for (int row = 0; row < kGlyphRows; ++row) {
      for (int col = 0; col < kGlyphColumns; ++col) {
        if (!GlyphPixel(g, col, row)) continue;
        for (int dy = 0; dy < kGlyphAtlasScale; ++dy) {
          for (int dx = 0; dx < kGlyphAtlasScale; ++dx) {
            // The added 1 steps over the clear border before scaling to texels.
            const int x = (cellX + 1 + col) * kGlyphAtlasScale + dx, y = (cellY + 1 + row) * kGlyphAtlasScale + dy;
            img.rgba[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4 + 3] = 255;
          }
        }
      }
    }
  }
  return img;
}

}  // namespace

const Image& GlyphAtlasImage() {
  static const Image atlas = MakeAtlas();
  return atlas;
}

GlyphUv GlyphAtlasUv(char c) {
  // Replaced before the index is taken, which keeps i within the grid.
  if (c < kGlyphAtlasFirst || c > kGlyphAtlasLast || !HasGlyph(c)) c = '?';
  const int i = c - kGlyphAtlasFirst;
  const float cellW = 1.0f / float(kGlyphAtlasColumns), cellH = 1.0f / float(kRows);
  // One font pixel in texture coordinates: px is 1/112, so half of it is 2 of the 448 texels.
  const float px = cellW / float(kCellColumns), py = cellH / float(kCellRows);
  const glm::vec2 cell(float(i % kGlyphAtlasColumns) * cellW, float(i / kGlyphAtlasColumns) * cellH);
  return {cell + glm::vec2(0.5f * px, 0.5f * py), cell + glm::vec2(cellW - 0.5f * px, cellH - 0.5f * py)};
}

}  // namespace engine
