/*
 * Removes triangles that a caller's test calls hidden, and supplies a test for triangles buried in
 * convex solids. A ConvexSolid turns a closed mesh into face planes once, and InsideAny then
 * checks a triangle's corners against them.
 */
#include "engine/render/mesh/MeshTrim.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine::meshes {

void DropFaces(Mesh& mesh, const HiddenFace& hidden) {
  constexpr uint32_t kUnused = std::numeric_limits<uint32_t>::max();
  // Old vertex index to new one, filled on first use, so shared vertices stay shared and
  // unreferenced ones vanish.
  std::vector<uint32_t> remap(mesh.vertices.size(), kUnused);
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  vertices.reserve(mesh.vertices.size());
  indices.reserve(mesh.indices.size());
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t i[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
    if (i[0] >= mesh.vertices.size() || i[1] >= mesh.vertices.size() || i[2] >= mesh.vertices.size()) continue;
    const glm::vec3& a = mesh.vertices[i[0]].position;
    const glm::vec3& b = mesh.vertices[i[1]].position;
    const glm::vec3& c = mesh.vertices[i[2]].position;
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float area = glm::length(n);
    // Written as a negation so that NaN is dropped too; it also keeps the division away from zero.
    if (!(area > 1e-10f) || hidden(a, b, c, n / area)) continue;
    for (uint32_t k : i) {
      if (remap[k] == kUnused) {
        remap[k] = static_cast<uint32_t>(vertices.size());
        vertices.push_back(mesh.vertices[k]);
      }
      indices.push_back(remap[k]);
    }
  }
  mesh.vertices = std::move(vertices);
  mesh.indices = std::move(indices);
  mesh.Commit();
}

// Needs valid indices and counter-clockwise faces seen from outside, since the winding decides
// which side counts as inside.
ConvexSolid::ConvexSolid(const Mesh& closedConvex) {
  planes_.reserve(closedConvex.triangleCount());
  for (size_t t = 0; t + 2 < closedConvex.indices.size(); t += 3) {
    const glm::vec3& a = closedConvex.vertices[closedConvex.indices[t]].position;
    const glm::vec3& b = closedConvex.vertices[closedConvex.indices[t + 1]].position;
    const glm::vec3& c = closedConvex.vertices[closedConvex.indices[t + 2]].position;
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float area = glm::length(n);
    if (!(area > 1e-10f)) continue;
    // xyz is the unit normal and w its distance from the origin: a face at x = 1 looking along +X
    // gives (1, 0, 0, 1).
    planes_.emplace_back(n / area, glm::dot(n / area, a));
  }
}

bool ConvexSolid::Contains(const glm::vec3& p, float margin) const {
  if (planes_.empty()) return false;
  for (const glm::vec4& plane : planes_) {
    // A point must lie at least margin behind each plane. For the face at x = 1 and margin 0.1, x
    // = 0.95 fails and x = 0.85 passes.
    if (glm::dot(glm::vec3(plane), p) - plane.w > -margin) return false;
  }
  return true;
}

// One solid must hold all three corners; convexity then covers the whole triangle. A triangle
// spread over two solids gives false.
bool InsideAny(const std::vector<ConvexSolid>& solids, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  for (const ConvexSolid& s : solids) {
    if (s.Contains(a) && s.Contains(b) && s.Contains(c)) return true;
  }
  return false;
}

}  // namespace engine::meshes
