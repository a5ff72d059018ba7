#pragma once
// Euler angles in the scene's convention: degrees, applied yaw (y), then pitch (x), then
// roll (z). Read back, each angle lies in (-180, 180].

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

glm::quat EulerDegreesToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEulerDegrees(const glm::quat& q);

}  // namespace engine
