#pragma once
// What the cars read of their lap path: the anchor a car has come up to, the data stored on
// an anchor, and the point where a car joins the lap. The data kinds a car reacts to are
// named on the car; this file knows only where to look.

#include <glm/vec3.hpp>

#include "engine/spline/SplinePath.h"

namespace lapyard {

// How close a car must come to an anchor's probe point.
inline constexpr float kAnchorReach = 2.0f;

// The first anchor (in anchor order) other than lastIndex whose probe point lies within
// kAnchorReach of the position, or -1. The probe of anchor i is stored point 3(i + 1) on a
// closed path (the next anchor) and 3(i + 1) - 2 on an open one (its outgoing handle),
// clamped to the stored points; points are compared as stored, without any transform.
int GetClosestRootPoint(const engine::SplinePath& path, const glm::vec3& position, int lastIndex);
// The (kind, value) pair of the anchor; (0, 0) when none was authored.
engine::AnchorPair GetDriftData(const engine::SplinePath& path, int index);
// Stores the pair of the anchor and marks the path as changed.
void SetDrift(engine::SplinePath& path, int index, engine::AnchorPair pair);
// Stored point 0.
glm::vec3 GetFirsetPoint(const engine::SplinePath& path);

}  // namespace lapyard
