/*
 * Measures how far a point lies from a shape's edge and paints shapes from that measure.
 * PaintShape clips the shape's Bounds to the sprite's box, turns them into rows and columns, and
 * at each texel centre converts Distance into coverage. Shapes use canvas units with y up while
 * picture rows run down, so rows are flipped on the way. Each call blends over the texels already
 * there, so the order of calls decides what lies on top.
 */
#include "engine/render/atlas/AtlasShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // Clamping t keeps the nearest point between the ends: from (0,0) to (10,0), the point (13,4)
  // gives 1.3, held at 1, and so a distance of 5. Ends that coincide would divide by zero, so t
  // stays 0 and a is measured.
  const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

// Non-zero winding, so a star drawn as one outline is solid.
bool InsidePolygon(glm::vec2 p, const std::vector<glm::vec2>& pts) {
  int winding = 0;
  for (size_t i = 0, n = pts.size(); i < n; ++i) {
    const glm::vec2 a = pts[i], b = pts[(i + 1) % n];
    // Positive when p lies left of the edge from a to b. The tests below include the lower end of
    // an edge and exclude the upper, so a corner level with p is not counted twice.
    const float side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
    if (a.y <= p.y) {
      if (b.y > p.y && side > 0) ++winding;
    } else if (b.y <= p.y && side < 0) {
      --winding;
    }
  }
  return winding != 0;
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

float AtlasShape::Distance(glm::vec2 p) const {
  switch (kind) {
    case ShapeKind::Rect: {
      const glm::vec2 half{box.z * 0.5f, box.w * 0.5f};
      const glm::vec2 centre{box.x + half.x, box.y + half.y};
      const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
      // Measures from an inner rectangle shrunk by r, then takes r off again, which rounds the
      // corners. For a 10 by 10 box with r = 2, a point 6 right of the centre has q = (3, -3) and
      // a distance of 3 - 2 = 1.
      const glm::vec2 q = glm::abs(p - centre) - (half - glm::vec2(r));
      return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
    }
    case ShapeKind::Circle:
      return glm::length(p - glm::vec2(box.x, box.y)) - box.z;
    case ShapeKind::Ring:
      return std::fabs(glm::length(p - glm::vec2(box.x, box.y)) - box.z) - width * 0.5f;
    case ShapeKind::Line:
      // With too few points the distance is huge, so coverage is zero and nothing is painted.
      if (points.size() < 2) return 1e9f;
      return SegmentDistance(p, points[0], points[1]) - width * 0.5f;
    case ShapeKind::Polygon: {
      if (points.size() < 3) return 1e9f;
      float d = 1e9f;
      for (size_t i = 0, n = points.size(); i < n; ++i) d = std::min(d, SegmentDistance(p, points[i], points[(i + 1) % n]));
      return InsidePolygon(p, points) ? -d : d;
    }
  }
  return 1e9f;
}

void AtlasShape::Bounds(glm::vec2& min, glm::vec2& max) const {
  switch (kind) {
    case ShapeKind::Rect:
      min = {box.x, box.y};
      max = {box.x + box.z, box.y + box.w};
      break;
    case ShapeKind::Circle:
    case ShapeKind::Ring: {
      const float r = box.z + (kind == ShapeKind::Ring ? width * 0.5f : 0.0f);
      min = glm::vec2(box.x, box.y) - glm::vec2(r);
      max = glm::vec2(box.x, box.y) + glm::vec2(r);
      break;
    }
    case ShapeKind::Line:
    case ShapeKind::Polygon:
      min = glm::vec2(1e9f);
      max = glm::vec2(-1e9f);
      for (glm::vec2 q : points) {
        min = glm::min(min, q);
        max = glm::max(max, q);
      }
      if (kind == ShapeKind::Line) {
        min -= glm::vec2(width * 0.5f);
        max += glm::vec2(width * 0.5f);
      }
      break;
  }
  // The margin holds the soft edge and the anti-aliasing. PaintShape takes the same soft + 1 off
  // again to find the gradient's ends, so the two must change together.
  min -= glm::vec2(soft + 1.0f);
  max += glm::vec2(soft + 1.0f);
}

void PaintShape(Image& picture, const SpriteRegion& region, const AtlasShape& shape) {
  const float scale = region.scale;
  glm::vec2 lo, hi;
  shape.Bounds(lo, hi);
  lo = glm::max(lo, glm::vec2(0.0f));
  hi = glm::min(hi, region.size);
  // Also ends the call for a shape without points, whose bounds are still inverted.
  if (!(hi.x > lo.x) || !(hi.y > lo.y)) return;
  const float boxHeight = region.size.y * scale;
  // Texel columns and rows of the box (rows count down from the box's top).
  const int c0 = static_cast<int>(std::floor(lo.x * scale)), c1 = static_cast<int>(std::ceil(hi.x * scale));
  // The flip: a box 32 units high at scale 2 has 64 rows, and a top edge at y = 30 starts at row
  // 4.
  const int r0 = static_cast<int>(std::floor(boxHeight - hi.y * scale));
  const int r1 = static_cast<int>(std::ceil(boxHeight - lo.y * scale));
  // One texel of anti-aliasing at least, so edges stay smooth at any scale.
  const float fade = std::max(1.0f / scale, shape.soft);
  glm::vec2 top, bottom;
  shape.Bounds(bottom, top);
  // Uses the unclipped bounds, so a shape that is partly outside the box keeps its gradient where
  // it was.
  const float gradLo = bottom.y + shape.soft + 1.0f, gradHi = top.y - shape.soft - 1.0f;
  for (int row = std::max(r0, 0); row < r1; ++row) {
    const int py = region.y + row;
    if (py < 0 || py >= picture.height) continue;
    const float v = (boxHeight - (static_cast<float>(row) + 0.5f)) / scale;
    const float g = gradHi > gradLo ? std::clamp((v - gradLo) / (gradHi - gradLo), 0.0f, 1.0f) : 1.0f;
    const glm::vec4 c = glm::mix(shape.colour2, shape.colour, g);
    for (int col = std::max(c0, 0); col < c1; ++col) {
      const int px = region.x + col;
      if (px < 0 || px >= picture.width) continue;
      const float u = (static_cast<float>(col) + 0.5f) / scale;
      // Coverage is one half on the edge itself. With a fade of 0.5 it reaches 1 at 0.25 units
      // inside and 0 at 0.25 outside.
      float cover = std::clamp(0.5f - shape.Distance({u, v}) / fade, 0.0f, 1.0f);
      if (shape.soft > 0.0f) cover = cover * cover * (3.0f - 2.0f * cover);
      const float a = c.a * cover;
      if (a <= 0.0f) continue;
      uint8_t* t = picture.rgba.data() + (static_cast<size_t>(py) * static_cast<size_t>(picture.width) + static_cast<size_t>(px)) * 4;
      if (a >= 1.0f) {
        // Most texels of a solid shape: nothing shows through.
        t[0] = Byte(c.r);
        t[1] = Byte(c.g);
        t[2] = Byte(c.b);
        t[3] = 255;
        continue;
      }
      const float keep = 1.0f - a;
      // The stored texel is already multiplied by its alpha, so it is scaled by keep alone; only
      // the new colour is multiplied by a.
      t[0] = Byte(c.r * a + t[0] / 255.0f * keep);
      t[1] = Byte(c.g * a + t[1] / 255.0f * keep);
      t[2] = Byte(c.b * a + t[2] / 255.0f * keep);
      t[3] = Byte(a + t[3] / 255.0f * keep);
    }
  }
}

}  // namespace engine
