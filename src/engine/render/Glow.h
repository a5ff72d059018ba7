#pragma once
// A glow (bloom) on a camera's picture: bright parts bleed light around them. It sits
// on the camera's object and is switched with its enabled flag.

#include "engine/scene/Component.h"

namespace engine {

class Glow final : public Component {
 public:
  float strength = 0.8f;   // how much of the blurred light is added back
  float threshold = 0.7f;  // brightness (0..1) above which a pixel glows
  float radius = 1.0f;     // spread, in multiples of the default blur
};

}  // namespace engine
