/*
 * Enters a light in the render world's list while it is enabled and derives its direction from the
 * object's world rotation.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

glm::vec3 DirectionalLight::Direction() const {
  return glm::normalize(gameObject().WorldRotation() * glm::vec3(0, 0, 1));
}

void DirectionalLight::OnEnable() { RenderWorld::Join(RenderWorld::Get().lights_, this); }
void DirectionalLight::OnDisable() { RenderWorld::Leave(RenderWorld::Get().lights_, this); }

}  // namespace engine
