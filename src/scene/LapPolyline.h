#pragma once
// The laps of a world as polylines on the ground, for what is built along or around them:
// the road strips follow them, the scenery keeps clear of them.

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/spline/SplinePathComponent.h"

namespace lapyard {

// Points along the closed lap about `step` units apart (at least 16, at most 1024), by arc
// length, starting at the lap's point 0; the last point is not repeated. Empty for a lap
// without length.
std::vector<glm::vec3> SampleLap(const engine::SplinePathComponent& lap, float step);

// Ground distance (x, z) from p to the closed polyline; a huge number for an empty one.
float GroundDistance(const glm::vec3& p, std::span<const glm::vec3> loop);

// The plain lap of a world's road level (1..3) from the path root, or null when the world
// or the level has no path set.
const engine::SplinePathComponent* PlainLap(int world, int roadLevel);

}  // namespace lapyard
