#pragma once
// The scene's sun: a directional light shining along its object's +Z axis, and the
// ambient light every surface gets whichever way it faces. The first live light is used.

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class DirectionalLight final : public Component {
 public:
  glm::vec3 colour{1.0f, 0.97f, 0.92f};
  float intensity = 0.85f;
  glm::vec3 ambient{0.42f, 0.45f, 0.52f};

  // The way the light travels, unit length.
  glm::vec3 Direction() const;

  // What surfaces get when the scene has no light.
  static constexpr glm::vec3 kDefaultAmbient{0.75f, 0.75f, 0.78f};

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
