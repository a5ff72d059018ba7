#pragma once
// Ray casts against the live colliders of the scene.

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Layers.h"
#include "engine/physics/Ray.h"

namespace engine {

class Collider;
class GameObject;

struct RaycastHit {
  GameObject* gameObject = nullptr;
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

class Physics {
 public:
  // The nearest collider of a layer in layerMask that the ray enters within maxDistance.
  // The direction is normalised here; a zero direction, a NaN or a negative distance hits
  // nothing. A collider the ray starts inside is not hit.
  static bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit& hit);
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask = kAllLayers);

  // The live colliders, in the order they became live.
  static const std::vector<Collider*>& Colliders();

 private:
  friend class Collider;
  static void Add(Collider* c);
  static void Remove(Collider* c);
};

}  // namespace engine
