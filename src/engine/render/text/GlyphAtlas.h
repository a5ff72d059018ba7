#pragma once
// The 5 × 7 font as one texture: printable ASCII in a 16-column grid, each font pixel
// kScale texels wide, each glyph with one clear font pixel around it so that filtering
// never picks up a neighbour.

#include <glm/glm.hpp>

#include "engine/render/Image.h"

namespace engine {

inline constexpr int kGlyphAtlasScale = 4;
inline constexpr int kGlyphAtlasColumns = 16;
inline constexpr char kGlyphAtlasFirst = ' ';
inline constexpr char kGlyphAtlasLast = '~';

struct GlyphUv {
  glm::vec2 topLeft, bottomRight;  // texture coordinates, v down the image
};

const Image& GlyphAtlasImage();
// The glyph's cell with half a font pixel of its clear border on every side, i.e. a
// 6 × 8 font-pixel area centred on the glyph. Characters outside the atlas give "?".
GlyphUv GlyphAtlasUv(char c);

}  // namespace engine
