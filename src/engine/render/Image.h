#pragma once
// RGBA pixels on the CPU, rows from the top; and the textures the engine makes itself.

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width × height × 4, first row at the top
};

// "White" (1 × 1), "Glyphs" (the 5 × 7 font, white on clear, see GlyphAtlas.h) and
// "SoftDot" (a round white spot fading to clear, for particles); null for other names.
const Image* BuiltinImage(std::string_view name);

}  // namespace engine
