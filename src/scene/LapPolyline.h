#pragma once
// The laps of a world as polylines on the ground, for what is built along or around them:
// the road strips follow them, the scenery keeps clear of them and of the customers' walks.

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/spline/SplinePathComponent.h"

namespace lapyard {

// Points along the closed lap about `step` units apart (at least 16, at most 1024), by arc
// length, starting at the lap's point 0; the last point is not repeated. Empty for a lap
// without length.
std::vector<glm::vec3> SampleLap(const engine::SplinePathComponent& lap, float step);

// The same along an open path, both ends included.
std::vector<glm::vec3> SampleWalk(const engine::SplinePathComponent& walk, float step);

// Ground distance (x, z) from p to the polyline, closed unless told otherwise; a huge
// number for an empty one.
float GroundDistance(const glm::vec3& p, std::span<const glm::vec3> line, bool closed = true);

// The plain lap of a world's road level (1..3) from the path root, or null when the world
// or the level has no path set.
const engine::SplinePathComponent* PlainLap(int world, int roadLevel);

// Every lap of a world's road level (1..3), the plain one first; empty without a path set.
std::vector<const engine::SplinePathComponent*> Laps(int world, int roadLevel);

// A world's enter paths, then its outer paths (road level 1: every level walks the same
// ground); empty when the world has no path set.
std::vector<const engine::SplinePathComponent*> Walks(int world);

}  // namespace lapyard
