/*
 * Tests rays against boxes and spheres placed by their object's world matrix. Enabling a collider
 * registers it with Physics and disabling removes it. The box test moves the ray into local space,
 * while the sphere test moves the sphere into world space.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayMath.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Collider::SetLayer(int layer) {
  // Layers outside the range are refused, not clamped.
  if (layer < 0 || layer >= kLayerCount) {
    Log::Warning("collider layer " + std::to_string(layer) + " is not 0 to 31; it stays " + std::to_string(layer_));
    return;
  }
  layer_ = layer;
}

void Collider::OnEnable() { Physics::Add(this); }
void Collider::OnDisable() { Physics::Remove(this); }

bool BoxCollider::Intersect(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const {
  const glm::mat4& world = gameObject().WorldMatrix();
  // A box flattened to nothing by a zero scale cannot be hit.
  if (std::fabs(glm::determinant(glm::mat3(world))) < 1e-12f) return false;
  const glm::mat4 toLocal = glm::inverse(world);
  // The direction is not renormalised, so distances along the local ray are world distances.
  const Ray local{glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f)), glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f))};
  // Taking the absolute size keeps the minimum corner below the maximum when a size is negative.
  const glm::vec3 half = glm::abs(size) * 0.5f;
  glm::vec3 localNormal;
  if (!RayEntersBox(local, center - half, center + half, maxDistance, distance, localNormal)) return false;
  // Normals need the inverse transpose to stay perpendicular under non-uniform scale; toLocal is
  // already the inverse, so only the transpose remains.
  normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * localNormal);
  return true;
}

bool SphereCollider::Intersect(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const {
  const glm::mat4& world = gameObject().WorldMatrix();
  const glm::vec3 centre = glm::vec3(world * glm::vec4(center, 1.0f));
  // The length of each matrix column is the scale along that axis. Scales 1, 2 and 3 with radius
  // 0.5 give a world radius of 1.5.
  const float scale = std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                                glm::length(glm::vec3(world[2]))});
  return RayEntersSphere(ray, centre, std::fabs(radius) * scale, maxDistance, distance, normal);
}

}  // namespace engine
