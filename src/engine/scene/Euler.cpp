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
  // Ry(yaw) * Rx(pitch) * Rz(roll) multiplied out: each figure turns its limbs this way every
  // frame, and the general products spent most of their work on the zero terms.
  const glm::vec3 half = glm::radians(degrees) * 0.5f;
  const float cx = std::cos(half.x), sx = std::sin(half.x);
  const float cy = std::cos(half.y), sy = std::sin(half.y);
  const float cz = std::cos(half.z), sz = std::sin(half.z);
  // Ry * Rx = (w, x, y, z) = (cy cx, cy sx, sy cx, -sy sx).
  const float w1 = cy * cx, x1 = cy * sx, y1 = sy * cx, z1 = -(sy * sx);
  return glm::quat(w1 * cz - z1 * sz, x1 * cz + y1 * sz, y1 * cz - x1 * sz, z1 * cz + w1 * sz);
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
