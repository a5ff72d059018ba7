#pragma once
// A cross-section swept along a path: road strips, kerbs, rails and walls. The profile is
// a polyline across the path, x to the right of the direction of travel and y up; each
// of its segments faces to the left of its own direction (so a profile drawn left to
// right along the ground faces up). The path is a polyline of world points; a spline is
// sampled into one by its owner.

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine::meshes {

struct ExtrudeOptions {
  bool closed = false;              // the path is a loop: its last point joins its first
  glm::vec3 up{0.0f, 1.0f, 0.0f};   // what "up" means for the profile
  float uvLength = 1.0f;            // path distance per unit of the v texture coordinate
  // Colour of profile segment `segment` on the piece of path whose middle lies
  // `distance` along it; white when empty.
  std::function<glm::vec4(size_t segment, float distance)> colourAt;
};

// Empty (one warning line) with fewer than two distinct path points or profile points.
Mesh Extrude(std::span<const glm::vec2> profile, std::span<const glm::vec3> path, const ExtrudeOptions& options);

struct RoadStripOptions {
  float width = 6.0f;          // the driving surface
  float kerbWidth = 0.6f;      // 0: no kerbs
  float kerbHeight = 0.12f;
  float stripeLength = 1.5f;   // kerb stripes alternate this often along the path
  glm::vec4 road{0.32f, 0.33f, 0.37f, 1.0f};
  glm::vec4 kerbA{0.86f, 0.18f, 0.16f, 1.0f};
  glm::vec4 kerbB{0.96f, 0.96f, 0.94f, 1.0f};
  bool closed = false;
  float uvLength = 6.0f;
};

// A road along the path (its centre line), with striped kerbs on both edges.
Mesh RoadStrip(std::span<const glm::vec3> path, const RoadStripOptions& options);

// The path without the points that lie within `tolerance` of the straight line between
// the points kept around them: a straight stretch keeps only its ends, a bend what its
// shape needs. The first point always stays; a closed path's join counts as a bend too.
std::vector<glm::vec3> DropStraightPoints(std::span<const glm::vec3> path, float tolerance, bool closed);

}  // namespace engine::meshes
