#include "engine/physics/RayMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

bool RayEntersBox(const Ray& ray, const glm::vec3& lo, const glm::vec3& hi, float maxDistance, float& distance,
                  glm::vec3& normal) {
  float tEnter = -std::numeric_limits<float>::infinity();
  float tExit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 0;
  for (int a = 0; a < 3; ++a) {
    const float o = ray.origin[a], d = ray.direction[a];
    if (d == 0.0f) {
      // Parallel to this pair of faces: inside the slab or never.
      if (o < lo[a] || o > hi[a]) return false;
      continue;
    }
    float t0 = (lo[a] - o) / d, t1 = (hi[a] - o) / d;
    float sign = -1.0f;  // entering through the low face
    if (t0 > t1) {
      std::swap(t0, t1);
      sign = 1.0f;
    }
    if (t0 > tEnter) {
      tEnter = t0;
      enterAxis = a;
      enterSign = sign;
    }
    tExit = std::min(tExit, t1);
    if (tEnter > tExit) return false;
  }
  // No entry ahead: the box is behind the ray or the ray starts inside it.
  if (enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance) return false;
  distance = tEnter;
  normal = glm::vec3(0.0f);
  normal[enterAxis] = enterSign;
  return true;
}

bool RayEntersSphere(const Ray& ray, const glm::vec3& centre, float radius, float maxDistance, float& distance,
                     glm::vec3& normal) {
  if (!(radius > 0.0f)) return false;
  const glm::vec3 m = ray.origin - centre;
  const float c = glm::dot(m, m) - radius * radius;
  if (c <= 0.0f) return false;  // starts inside (or on) the sphere
  const float b = glm::dot(m, ray.direction);
  if (b > 0.0f) return false;  // outside and pointing away
  const float disc = b * b - c;
  if (disc < 0.0f) return false;
  const float t = -b - std::sqrt(disc);
  if (t < 0.0f || t > maxDistance) return false;
  distance = t;
  normal = glm::normalize(ray.GetPoint(t) - centre);
  return true;
}

float DistanceToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = b - a;
  const float dd = glm::dot(d, d);
  const float f = dd > 0.0f ? std::clamp(glm::dot(p - a, d) / dd, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, a + d * f);
}

}  // namespace engine
