/*
 * Stateless helpers over a spline path: one searches its anchors for one near a position, the
 * others pass straight through to the path.
 */
#include "station/PathAnchors.h"

#include <glm/geometric.hpp>

#include "station/CarAnchors.h"

namespace lapyard {

int GetClosestRootPoint(const engine::SplinePath& path, const glm::vec3& position, int lastIndex) {
  if (path.PointCount() == 0) return -1;
  for (int i = 0; i < path.AnchorCount(); ++i) {
    // Passing over lastIndex lets a car still within reach of its last anchor find the next one.
    if (i == lastIndex) continue;
    if (glm::distance(ProbePoint(path, i), position) <= kAnchorReach) return i;
  }
  return -1;
}

engine::AnchorPair GetDriftData(const engine::SplinePath& path, int index) { return path.AnchorData(index); }

void SetDrift(engine::SplinePath& path, int index, engine::AnchorPair pair) { path.SetAnchorData(index, pair); }

glm::vec3 GetFirsetPoint(const engine::SplinePath& path) { return path.FirstPoint(); }

}  // namespace lapyard
