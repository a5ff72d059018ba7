#include "station/PathAnchors.h"

#include <glm/geometric.hpp>

namespace lapyard {

int GetClosestRootPoint(const engine::SplinePath& path, const glm::vec3& position, int lastIndex) {
  const auto& points = path.points();
  const int last = path.PointCount() - 1;
  if (last < 0) return -1;
  for (int i = 0; i < path.AnchorCount(); ++i) {
    if (i == lastIndex) continue;
    int probe = path.closed() ? 3 * (i + 1) : 3 * (i + 1) - 2;
    probe = probe < 0 ? 0 : (probe > last ? last : probe);
    if (glm::distance(points[static_cast<size_t>(probe)], position) <= kAnchorReach) return i;
  }
  return -1;
}

engine::AnchorPair GetDriftData(const engine::SplinePath& path, int index) { return path.AnchorData(index); }

void SetDrift(engine::SplinePath& path, int index, engine::AnchorPair pair) { path.SetAnchorData(index, pair); }

glm::vec3 GetFirsetPoint(const engine::SplinePath& path) { return path.FirstPoint(); }

}  // namespace lapyard
