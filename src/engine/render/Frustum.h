#pragma once
// The six planes of a camera's view volume, for throwing away what it cannot see.

#include <array>

#include <glm/glm.hpp>

#include "engine/render/Aabb.h"

namespace engine {

class Frustum {
 public:
  // From a projection × view matrix (OpenGL clip space, z in -w..w).
  explicit Frustum(const glm::mat4& viewProjection);

  // False only when the box lies wholly outside one plane; boxes that straddle a corner
  // may count as seen, which costs a draw, never a missing object.
  bool Intersects(const Aabb& box) const;

 private:
  std::array<glm::vec4, 6> planes_;  // inside: dot(xyz, p) + w >= 0
};

}  // namespace engine
