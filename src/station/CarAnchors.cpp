/*
 * Turns the stretch a car drove into the index of an anchor, testing one probe point per anchor.
 */
#include "station/CarAnchors.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/physics/RayMath.h"

namespace lapyard {

glm::vec3 ProbePoint(const engine::SplinePath& path, int anchor) {
  const int count = path.PointCount();
  if (count == 0) return glm::vec3(0.0f);
  // With 12 stored points, anchor 0 probes index 3 when closed and 1 when open; closed anchor 3
  // gives 12, clamped to 11.
  const int k = path.closed() ? 3 * (anchor + 1) : 3 * (anchor + 1) - 2;
  return path.points()[static_cast<size_t>(std::clamp(k, 0, count - 1))];
}

int FindPassedAnchor(const engine::SplinePath& path, const glm::vec3& from, const glm::vec3& to, int lastIndex,
                     float reach) {
  const int anchors = path.AnchorCount();
  for (int i = 0; i < anchors; ++i) {
    if (i == lastIndex) continue;
    if (engine::DistanceToSegment(ProbePoint(path, i), from, to) <= reach) return i;
  }
  return -1;
}

}  // namespace lapyard
