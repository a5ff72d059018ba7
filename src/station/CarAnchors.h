#pragma once
// How a car finds the anchors it passes. Each anchor has a probe point: the stored point
// after it on a closed path, its outgoing handle on an open one. A car reports the first
// anchor, in anchor order, whose probe lies within reach of the stretch it drove since its
// last check, never the anchor it reported last. Testing the stretch rather than the spot
// keeps a fast car from jumping over a probe between two checks; at normal speed both
// find the same anchors.

#include <glm/vec3.hpp>

#include "engine/spline/SplinePath.h"

namespace lapyard {

// The probe point of anchor i, as stored (no transform); the origin on an empty path.
glm::vec3 ProbePoint(const engine::SplinePath& path, int anchor);

// The first anchor other than lastIndex whose probe is at most `reach` from the segment
// from..to; -1 when none.
int FindPassedAnchor(const engine::SplinePath& path, const glm::vec3& from, const glm::vec3& to, int lastIndex,
                     float reach);

}  // namespace lapyard
