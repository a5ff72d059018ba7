#pragma once
// Geometry checks shared by the mesh tests.

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine::test {

// Triangles that face against their own vertex normals (wrong winding or normals), or
// that have no area.
inline int FacingFaults(const Mesh& m) {
  int faults = 0;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const Vertex& a = m.vertices[m.indices[t]];
    const Vertex& b = m.vertices[m.indices[t + 1]];
    const Vertex& c = m.vertices[m.indices[t + 2]];
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    const float area = glm::length(face);
    if (area <= 1e-9f || glm::dot(face / area, a.normal + b.normal + c.normal) <= 0.0f) ++faults;
  }
  return faults;
}

// The volume enclosed, positive when the triangles face outwards.
inline float SignedVolume(const Mesh& m) {
  double v = 0;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const glm::dvec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
                     c = m.vertices[m.indices[t + 2]].position;
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return static_cast<float>(v);
}

// The sum of the triangles' area vectors: zero for a closed surface.
inline float OpenArea(const Mesh& m) {
  glm::dvec3 sum(0.0);
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const glm::dvec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
                     c = m.vertices[m.indices[t + 2]].position;
    sum += glm::cross(b - a, c - a) * 0.5;
  }
  return static_cast<float>(glm::length(sum));
}

inline bool UnitNormals(const Mesh& m) {
  for (const Vertex& v : m.vertices) {
    if (std::abs(glm::length(v.normal) - 1.0f) > 1e-4f) return false;
  }
  return true;
}

}  // namespace engine::test
