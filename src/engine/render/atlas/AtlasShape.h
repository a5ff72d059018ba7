#pragma once
// The shapes our sprites are drawn from, and their painting into a picture: rounded
// rectangles, circles, rings, thick lines and polygons, anti-aliased by their distance to
// the edge, each in one colour or a top-to-bottom gradient, optionally soft (a shadow).
// Coordinates are canvas units of the sprite's own box, origin bottom-left, y up.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Image.h"

namespace engine {

enum class ShapeKind : uint8_t { Rect, Circle, Ring, Line, Polygon };

struct AtlasShape {
  ShapeKind kind = ShapeKind::Rect;
  glm::vec4 colour{1.0f};   // straight RGBA at the top of the shape
  glm::vec4 colour2{1.0f};  // at its bottom (the same colour when there is no gradient)
  float soft = 0.0f;        // canvas units the edge fades over, beyond the anti-aliasing
  // Rect: x, y, width, height; Circle and Ring: centre x, y and radius.
  glm::vec4 box{0.0f};
  float radius = 0.0f;  // Rect: corner radius
  float width = 0.0f;   // Ring and Line: stroke width
  std::vector<glm::vec2> points;  // Line: its two ends; Polygon: its corners in order

  // Signed distance from the shape's edge, negative inside, in canvas units.
  float Distance(glm::vec2 p) const;
  // The box (min, max) the shape touches, its soft edge included.
  void Bounds(glm::vec2& min, glm::vec2& max) const;
};

// Where a sprite lies in its atlas picture: the top-left texel of its box, and texels per
// canvas unit. The box spans size × scale texels from there.
struct SpriteRegion {
  int x = 0, y = 0;
  glm::vec2 size{0.0f};
  float scale = 1.0f;
};

// Paints the shape over what the picture holds there (premultiplied "over"), clipped to
// the sprite's box.
void PaintShape(Image& picture, const SpriteRegion& region, const AtlasShape& shape);

}  // namespace engine
