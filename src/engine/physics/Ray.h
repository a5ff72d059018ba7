#pragma once
// A half line: where it starts and the way it points. Cameras make them from screen
// points; ray casts follow them.

#include <glm/glm.hpp>

namespace engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, -1.0f};  // unit length when made by the engine

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
