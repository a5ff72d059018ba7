#pragma once
// What gives each of the eight worlds its own character: the colours of its ground, road,
// kerbs and sky, and the kind of scenery that stands around the circuit.

#include <glm/glm.hpp>

namespace lapyard {

enum class Scenery { Meadow, Desert, NeonCity, Snow, Beach, Volcano, Autumn, Moon };

struct WorldLook {
  Scenery scenery;
  glm::vec4 ground;
  glm::vec4 groundPatch;  // lighter patches and paths on the ground
  glm::vec4 road;
  glm::vec4 kerbA, kerbB;
  glm::vec3 sky;
  glm::vec4 building;     // the station's walls
  glm::vec4 roof;
};

// The look of a world; a world outside 0..7 looks like world 0.
const WorldLook& LookOf(int world);

}  // namespace lapyard
