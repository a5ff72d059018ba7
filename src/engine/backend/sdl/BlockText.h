#pragma once
// Lays a short text out in the 5 × 7 font as solid pixel rectangles, centred in a view and
// as large as fits. Pure arithmetic: the window draws the rectangles, tests read them.

#include <cstddef>
#include <span>
#include <string_view>

namespace engine {

// Pixels, origin at the view's top-left corner.
struct PixelRect {
  float x0, y0, x1, y1;
};

struct BlockTextLayout {
  size_t rectCount = 0;
  int scale = 0;  // view pixels per font pixel
  int left = 0, top = 0, width = 0, height = 0;  // the text's box
};

// Characters beyond this are not shown; game state names are far shorter.
inline constexpr size_t kBlockTextMaxChars = 48;
// Enough rectangles for any text of kBlockTextMaxChars characters.
inline constexpr size_t kBlockTextMaxRects = kBlockTextMaxChars * 7 * 3;

// Fills `out` (at most out.size() rectangles; the rest of the text is dropped).
// Multi-byte UTF-8 characters show as one "?" each.
BlockTextLayout LayoutBlockText(std::string_view text, int viewWidth, int viewHeight, std::span<PixelRect> out);

}  // namespace engine
