/*
 * Makes the plain textures in code on the first lookup and hands them out by name as pointers that
 * callers must not free.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text/GlyphAtlas.h"

namespace engine {
namespace {

Image MakeWhite() { return Image{1, 1, {255, 255, 255, 255}}; }

Image MakeSoftDot() {
  constexpr int kSize = 32;
  Image img{kSize, kSize, std::vector<uint8_t>(kSize * kSize * 4, 255)};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float dx = (float(x) + 0.5f) / kSize * 2.0f - 1.0f, dy = (float(y) + 0.5f) / kSize * 2.0f - 1.0f;
      const float d = std::min(std::sqrt(dx * dx + dy * dy), 1.0f);
      // With t = 1 - d this is t²(3 - 2t), flat at the centre and at the rim: halfway out it gives
      // 0.5, stored as 128. Limiting d to 1 keeps the corners clear.
      const float a = (1.0f - d) * (1.0f - d) * (3.0f - 2.0f * (1.0f - d));  // smooth fall-off to the rim
      img.rgba[static_cast<size_t>(y * kSize + x) * 4 + 3] = static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
    }
  }
  return img;
}

}  // namespace

const Image* BuiltinImage(std::string_view name) {
  static const Image white = MakeWhite();
  static const Image dot = MakeSoftDot();
  if (name == "White") return &white;
  if (name == "Glyphs") return &GlyphAtlasImage();
  if (name == "SoftDot") return &dot;
  return nullptr;
}

}  // namespace engine
