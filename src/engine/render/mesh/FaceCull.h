#pragma once
// Leaving out what a camera never draws. A triangle is drawn only from in front of its
// plane; when the camera can only stand inside a known box, a triangle with every point
// of that box behind its plane costs its vertices and set-up each frame and shows nothing.

#include <functional>

#include <glm/glm.hpp>

#include "engine/render/Aabb.h"
#include "engine/render/Mesh.h"

namespace engine::meshes {

// True when every point of `eyes` lies more than `margin` behind the triangle's plane
// (a, b, c counter-clockwise from the front). A triangle without area is never away.
bool FacesAwayFrom(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const Aabb& eyes, float margin = 0.5f);

using TriangleTest = std::function<bool(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)>;

// Removes the triangles `drop` picks, and the vertices only they used, then commits.
void DropTriangles(Mesh& mesh, const TriangleTest& drop);

// Removes the triangles that face away from every point of `eyes`.
void DropFacesAwayFrom(Mesh& mesh, const Aabb& eyes, float margin = 0.5f);

}  // namespace engine::meshes
