/*
 * Decides from plain geometry which triangles of a model can go: those turned downwards in the
 * mesh's own space, and those buried in a convex part, which is held as a set of face planes. The
 * removal itself is left to DropTriangles.
 */
#include "engine/render/mesh/HiddenFaces.h"

#include "engine/render/mesh/FaceCull.h"

namespace engine::meshes {

bool FacesDown(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float cosine) {
  const glm::vec3 n = glm::cross(b - a, c - a);
  const float length = glm::length(n);
  return length > 0.0f && n.y < -cosine * length;
}

// Faces must wind counter-clockwise seen from outside, as their normals are taken to point
// outward.
ConvexSolid::ConvexSolid(const Mesh& closedConvex) {
  planes_.reserve(closedConvex.triangleCount());
  for (size_t t = 0; t + 2 < closedConvex.indices.size(); t += 3) {
    const glm::vec3& a = closedConvex.vertices[closedConvex.indices[t]].position;
    const glm::vec3& b = closedConvex.vertices[closedConvex.indices[t + 1]].position;
    const glm::vec3& c = closedConvex.vertices[closedConvex.indices[t + 2]].position;
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float area = glm::length(n);
    if (!(area > 1e-10f)) continue;
    planes_.emplace_back(n / area, glm::dot(n / area, a));
  }
}

bool ConvexSolid::Contains(const glm::vec3& p, float margin) const {
  if (planes_.empty()) return false;
  for (const glm::vec4& plane : planes_) {
    // The margin spares triangles lying on a face, the solid's own among them: their distance is
    // 0, which is above -0.002.
    if (glm::dot(glm::vec3(plane), p) - plane.w > -margin) return false;
  }
  return true;
}

// One solid has to hold all three corners; a triangle spanning two overlapping solids is kept.
bool InsideAny(const std::vector<ConvexSolid>& solids, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  for (const ConvexSolid& s : solids) {
    if (s.Contains(a) && s.Contains(b) && s.Contains(c)) return true;
  }
  return false;
}

void DropDownAndBuried(Mesh& mesh, const std::vector<ConvexSolid>& solids, float downCosine) {
  DropTriangles(mesh, [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    return FacesDown(a, b, c, downCosine) || InsideAny(solids, a, b, c);
  });
}

}  // namespace engine::meshes
