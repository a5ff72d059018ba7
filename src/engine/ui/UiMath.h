#pragma once
// Plain 2-D geometry of the UI: rectangles, the affine map from an element's space to the
// canvas, clip rectangles and the nine alignments. Canvas space has its origin at the
// bottom-left of the canvas, x to the right and y up, in canvas units (750 across).

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  // Half-open, so two elements that share an edge never both take a tap on it.
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool Overlaps(const UiRect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  UiRect Intersect(const UiRect& o) const {
    UiRect r{glm::max(min, o.min), glm::min(max, o.max)};
    r.max = glm::max(r.max, r.min);  // an empty intersection stays empty instead of inverted
    return r;
  }
  bool operator==(const UiRect&) const = default;
};

// canvas = o + x * local.x + y * local.y
struct Affine2 {
  glm::vec2 x{1.0f, 0.0f};
  glm::vec2 y{0.0f, 1.0f};
  glm::vec2 o{0.0f, 0.0f};

  glm::vec2 Apply(glm::vec2 p) const { return o + x * p.x + y * p.y; }
  glm::vec2 Linear(glm::vec2 v) const { return x * v.x + y * v.y; }
  // This map after a child's local one: the child's space to this map's target space.
  Affine2 Then(const Affine2& local) const { return {Linear(local.x), Linear(local.y), Apply(local.o)}; }
  // False when the map squashes the plane flat (a scale of 0): nothing maps back.
  bool Invert(glm::vec2 p, glm::vec2& out) const {
    const float det = x.x * y.y - x.y * y.x;
    if (det == 0.0f || !(det == det)) return false;
    const glm::vec2 d = p - o;
    out = {(d.x * y.y - d.y * y.x) / det, (x.x * d.y - x.y * d.x) / det};
    return true;
  }
};

// The scissor rectangle a subtree is drawn and hit inside, in canvas units.
struct ClipRect {
  UiRect rect;
  bool active = false;

  bool Contains(glm::vec2 p) const { return !active || rect.Contains(p); }
  ClipRect Intersect(const UiRect& r) const { return {active ? rect.Intersect(r) : r, true}; }
};

// Row-major from the upper left, as a layout designer names them.
enum class Align : uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// 0 left, 0.5 centre, 1 right.
inline float AlignX(Align a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 1 upper, 0.5 middle, 0 lower (canvas y points up).
inline float AlignY(Align a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine
