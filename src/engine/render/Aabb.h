#pragma once
// Axis-aligned bounds, for culling and sorting.

#include <glm/glm.hpp>
#include <limits>

namespace engine {

struct Aabb {
  glm::vec3 min{std::numeric_limits<float>::infinity()};
  glm::vec3 max{-std::numeric_limits<float>::infinity()};

  bool Valid() const { return min.x <= max.x && min.y <= max.y && min.z <= max.z; }
  void Add(const glm::vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  void Add(const Aabb& b) {
    if (!b.Valid()) return;
    min = glm::min(min, b.min);
    max = glm::max(max, b.max);
  }
  glm::vec3 Centre() const { return (min + max) * 0.5f; }
  glm::vec3 Extents() const { return (max - min) * 0.5f; }
};

// The bounds of a box after a transform (the box of the transformed box).
inline Aabb TransformAabb(const Aabb& b, const glm::mat4& m) {
  if (!b.Valid()) return b;
  const glm::vec3 c = glm::vec3(m * glm::vec4(b.Centre(), 1.0f));
  const glm::vec3 e = b.Extents();
  const glm::mat3 a = glm::mat3(m);
  const glm::vec3 r = glm::abs(a[0]) * e.x + glm::abs(a[1]) * e.y + glm::abs(a[2]) * e.z;
  return Aabb{c - r, c + r};
}

}  // namespace engine
