#include "station/CarAnchors.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace lapyard {

glm::vec3 ProbePoint(const engine::SplinePath& path, int anchor) {
  const int count = path.PointCount();
  if (count == 0) return glm::vec3(0.0f);
  const int k = path.closed() ? 3 * (anchor + 1) : 3 * (anchor + 1) - 2;
  return path.points()[static_cast<size_t>(std::clamp(k, 0, count - 1))];
}

namespace {

float SegmentDistance(const glm::vec3& q, const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = b - a;
  const float dd = glm::dot(d, d);
  const float f = dd > 0.0f ? std::clamp(glm::dot(q - a, d) / dd, 0.0f, 1.0f) : 0.0f;
  return glm::distance(q, a + d * f);
}

}  // namespace

int FindPassedAnchor(const engine::SplinePath& path, const glm::vec3& from, const glm::vec3& to, int lastIndex,
                     float reach) {
  const int anchors = path.AnchorCount();
  for (int i = 0; i < anchors; ++i) {
    if (i == lastIndex) continue;
    if (SegmentDistance(ProbePoint(path, i), from, to) <= reach) return i;
  }
  return -1;
}

}  // namespace lapyard
