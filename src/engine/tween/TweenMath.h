#pragma once
// Geometry the tweens need: Euler angles in the scene's convention, and points along a path
// at an even speed.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine::tween_detail {

// Degrees, yaw (y) then pitch (x) then roll (z), as GameObject::SetLocalEulerAngles.
glm::quat EulerToQuat(const glm::vec3& degrees);
// The inverse, each angle in (-180, 180], as GameObject::LocalEulerAngles.
glm::vec3 QuatToEuler(const glm::quat& q);

// Fills arc with the running length at each sample of the path through points:
// (points - 1) * steps + 1 values, steps samples per segment (1 for straight segments).
void BuildArcTable(const std::vector<glm::vec3>& points, PathType type, int steps, std::vector<float>& arc);
// The point at a fraction of the path's length (clamped to [0, 1]).
glm::vec3 SamplePath(const std::vector<glm::vec3>& points, PathType type, int steps, const std::vector<float>& arc,
                     float fraction);

}  // namespace engine::tween_detail
