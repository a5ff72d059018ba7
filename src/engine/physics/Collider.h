#pragma once
// Shapes that ray casts can hit, on scene objects. A collider takes part while it is
// enabled on an object active in the hierarchy; it follows the object's world transform
// (position, rotation and scale) and belongs to one layer.

#include <glm/glm.hpp>

#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider : public Component {
 public:
  int layer() const { return layer_; }
  // 0..31; anything else logs one warning line and keeps the old layer.
  void SetLayer(int layer);

  // The distance along the ray (unit direction) where it enters the shape, with the
  // surface normal there; false when it misses, when the entry lies beyond maxDistance or
  // when the ray starts inside the shape.
  virtual bool Intersect(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int layer_ = 0;
};

// An axis-aligned box in the object's own space.
class BoxCollider final : public Collider {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  bool Intersect(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const override;
};

// A sphere in the object's own space; under a non-uniform scale the largest axis sets
// the radius.
class SphereCollider final : public Collider {
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;

  bool Intersect(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const override;
};

}  // namespace engine
