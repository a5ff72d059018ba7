#include "engine/scene/Euler.h"

#include <cmath>

namespace engine {
namespace {

float WrapDegrees(float d) {
  // atan2 may give exactly -180; the documented range is (-180, 180].
  return d <= -180.0f ? d + 360.0f : d;
}

}  // namespace

glm::quat EulerDegreesToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEulerDegrees(const glm::quat& q) {
  // Inverse of R = Ry(yaw) * Rx(pitch) * Rz(roll); m[col][row].
  const glm::mat3 m = glm::mat3_cast(q);
  const float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
  const float pitch = std::asin(sinPitch);
  float yaw;
  float roll;
  if (std::fabs(sinPitch) < 0.99999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: yaw and roll turn about the same axis; put it all in yaw.
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0.0f;
  }
  return {WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)), WrapDegrees(glm::degrees(roll))};
}

}  // namespace engine
