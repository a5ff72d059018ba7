#pragma once
// The quads of an image in its own space: simple (one), sliced (up to nine: the borders
// keep their size, the middle stretches) and filled (a horizontal or vertical part, or a
// radial sweep of up to four quads, one per quarter round the centre).

#include <glm/glm.hpp>

#include "engine/ui/Sprites.h"
#include "engine/ui/UiMath.h"

namespace engine {

enum class ImageType : uint8_t { Simple, Sliced, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left (where the sweep starts from the centre).
struct ImageShape {
  ImageType type = ImageType::Simple;
  FillMethod method = FillMethod::Radial360;
  int origin = 0;
  bool clockwise = true;
  float amount = 1.0f;
  bool fillCenter = true;
};

struct LocalQuad {
  glm::vec2 pos[4];
  glm::vec2 uv[4];
};

inline constexpr int kMaxImageQuads = 9;

// Returns the number of quads written to out.
int BuildImageQuads(const ImageShape& shape, const UiRect& rect, const SpriteInfo& sprite,
                    LocalQuad (&out)[kMaxImageQuads]);

}  // namespace engine
