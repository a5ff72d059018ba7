/*
 * Removes triangles from a mesh by a test and packs the vertices that remain. The camera-box
 * removal is that same walk with the plane test as its predicate, so both leave a committed mesh
 * with rebuilt indices.
 */
#include "engine/render/mesh/FaceCull.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine::meshes {

bool FacesAwayFrom(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const Aabb& eyes, float margin) {
  if (!eyes.Valid()) return false;
  const glm::vec3 n = glm::cross(b - a, c - a);
  const float length = glm::length(n);
  if (!(length > 0.0f)) return false;
  // The distance to the plane is linear over the box, so its largest value is at a corner.
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 eye((corner & 1) ? eyes.max.x : eyes.min.x, (corner & 2) ? eyes.max.y : eyes.min.y,
                        (corner & 4) ? eyes.max.z : eyes.min.z);
    // n is not unit length, so the margin is scaled to match: with a length of 2 and a margin of
    // 0.5, each corner must give -1 or less.
    if (glm::dot(eye - a, n) > -margin * length) return false;
  }
  return true;
}

void DropTriangles(Mesh& mesh, const TriangleTest& drop) {
  constexpr uint32_t kUnused = std::numeric_limits<uint32_t>::max();
  std::vector<uint32_t> remap(mesh.vertices.size(), kUnused);
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  vertices.reserve(mesh.vertices.size());
  indices.reserve(mesh.indices.size());
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t* tri = &mesh.indices[t];
    if (tri[0] >= mesh.vertices.size() || tri[1] >= mesh.vertices.size() || tri[2] >= mesh.vertices.size()) continue;
    if (drop && drop(mesh.vertices[tri[0]].position, mesh.vertices[tri[1]].position, mesh.vertices[tri[2]].position)) continue;
    for (int k = 0; k < 3; ++k) {
      // A vertex gets its new number at first use and shares it afterwards: a first kept triangle
      // 5, 2, 7 becomes 0, 1, 2.
      uint32_t& to = remap[tri[k]];
      if (to == kUnused) {
        to = static_cast<uint32_t>(vertices.size());
        vertices.push_back(mesh.vertices[tri[k]]);
      }
      indices.push_back(to);
    }
  }
  mesh.vertices = std::move(vertices);
  mesh.indices = std::move(indices);
  mesh.Commit();
}

// The box must be in the mesh's own space, as positions are tested untransformed.
void DropFacesAwayFrom(Mesh& mesh, const Aabb& eyes, float margin) {
  DropTriangles(mesh, [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) { return FacesAwayFrom(a, b, c, eyes, margin); });
}

}  // namespace engine::meshes
