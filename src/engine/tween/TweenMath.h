#pragma once
// Geometry the tweens need: points along a path at an even speed.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine::tween_detail {

// Fills arc with the running length at each sample of the path through points:
// (points - 1) * steps + 1 values, steps samples per segment (1 for straight segments).
void BuildArcTable(const std::vector<glm::vec3>& points, PathType type, int steps, std::vector<float>& arc);
// The point at a fraction of the path's length (clamped to [0, 1]).
glm::vec3 SamplePath(const std::vector<glm::vec3>& points, PathType type, int steps, const std::vector<float>& arc,
                     float fraction);

}  // namespace engine::tween_detail
