/*
 * Holds the list of live colliders and finds the nearest one a ray enters. Colliders add and
 * remove themselves through the private calls, and the list does not own them. A ray cast walks
 * the whole list in order, filters by layer, and shrinks its reach with each nearer hit.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

std::vector<Collider*>& List() {
  static std::vector<Collider*> list = [] {
    std::vector<Collider*> v;
    v.reserve(256);
    return v;
  }();
  return list;
}

}  // namespace

const std::vector<Collider*>& Physics::Colliders() { return List(); }

void Physics::Add(Collider* c) {
  auto& list = List();
  if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

void Physics::Remove(Collider* c) {
  auto& list = List();
  // Order is kept, so equal distances always resolve the same way.
  if (auto it = std::find(list.begin(), list.end(), c); it != list.end()) list.erase(it);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit& hit) {
  const float length = glm::length(ray.direction);
  // The negated comparisons also reject NaN, and the sum turns non-finite when a coordinate is. An
  // infinite maxDistance passes.
  if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance >= 0.0f) || !std::isfinite(ray.origin.x + ray.origin.y + ray.origin.z)) {
    return false;
  }
  const Ray unit{ray.origin, ray.direction / length};
  bool found = false;
  float best = maxDistance;
  for (Collider* c : List()) {
    if (!(layerMask & Layers::MaskOf(c->layer()))) continue;
    float d = 0;
    glm::vec3 n;
    if (!c->Intersect(unit, best, d, n)) continue;
    // A first hit exactly at maxDistance counts; later, an equal distance keeps the earlier
    // collider. On a miss, hit stays untouched.
    if (found && d >= best) continue;
    found = true;
    best = d;
    hit.gameObject = &c->gameObject();
    hit.collider = c;
    hit.distance = d;
    hit.normal = n;
    hit.point = unit.GetPoint(d);
  }
  return found;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
  RaycastHit hit;
  if (Raycast(ray, maxDistance, layerMask, hit)) return hit;
  return std::nullopt;
}

}  // namespace engine
