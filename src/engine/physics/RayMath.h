#pragma once
// Ray against shape tests and distances in plain maths, shared by the colliders, the
// builders of paths and meshes, and the tests.

#include <glm/glm.hpp>

#include "engine/physics/Ray.h"

namespace engine {

// Entry distance of the ray into the box [lo, hi] and the face normal there. False when
// the ray misses, starts inside or enters beyond maxDistance. The direction need not be
// unit length: distances are in multiples of it.
bool RayEntersBox(const Ray& ray, const glm::vec3& lo, const glm::vec3& hi, float maxDistance, float& distance,
                  glm::vec3& normal);

// The same for a sphere; the direction must be unit length.
bool RayEntersSphere(const Ray& ray, const glm::vec3& centre, float radius, float maxDistance, float& distance,
                     glm::vec3& normal);

// Distance from p to the nearest point of the segment from a to b (to a when they meet).
float DistanceToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b);

}  // namespace engine
