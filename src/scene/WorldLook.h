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

// The light a world is seen in, and the station's paving. Each world's light is set so the
// station, the customers and the cars keep their colours: no lit surface that matters comes
// near white, and in the glowing world only the glowing parts pass the glow's threshold.
struct WorldLight {
  glm::vec3 sun;       // colour of the sun
  float intensity;
  glm::vec3 ambient;
  glm::vec4 pad;       // the paving slabs the station stands on
  glm::vec4 padSeam;   // the joints between them
  float glowThreshold;
  float glowStrength;
};

// The look of a world; a world outside 0..7 looks like world 0.
const WorldLook& LookOf(int world);
const WorldLight& LightOf(int world);

}  // namespace lapyard
