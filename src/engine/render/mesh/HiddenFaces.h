#pragma once
// Telling the faces nobody sees: a model built from overlapping simple shapes has faces
// buried inside its other parts, and faces turned away from every camera the game has.
// The software renderer pays for each of them as for a visible one (see FaceCull.h for
// leaving them out).

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine::meshes {

// True when the triangle (counter-clockwise from the front) faces further down than
// `cosine`, e.g. 0.9: within about 26 degrees of straight down. Never for one without area.
bool FacesDown(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float cosine);

// The solid a closed convex mesh encloses, as the planes of its faces: what lies wholly
// inside it is hidden by it.
class ConvexSolid {
 public:
  explicit ConvexSolid(const Mesh& closedConvex);
  // Deeper than `margin` behind every face.
  bool Contains(const glm::vec3& p, float margin = 0.002f) const;

 private:
  std::vector<glm::vec4> planes_;  // normal, distance from the origin
};

// A triangle with its three corners inside one convex solid lies wholly inside it.
bool InsideAny(const std::vector<ConvexSolid>& solids, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);

// Leaves out of a model built from parts the faces turned further down than `downCosine`
// and those buried in one of `solids`, then commits it.
void DropDownAndBuried(Mesh& mesh, const std::vector<ConvexSolid>& solids, float downCosine);

}  // namespace engine::meshes
