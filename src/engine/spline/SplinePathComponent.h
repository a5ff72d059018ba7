#pragma once
// A spline path placed in the scene: the path's stored points are local to the object, and
// sampling gives world positions and rotations through the object's world matrix. Paths
// that others compare with world positions point by point (as the cars' anchor test does)
// belong on objects at the identity placement, where local is world.

#include "engine/scene/Component.h"
#include "engine/spline/SplinePath.h"

namespace engine {

class SplinePathComponent : public Component {
 public:
  SplinePathComponent() = default;
  explicit SplinePathComponent(SplinePath path) : path_(std::move(path)) {}

  const SplinePath& path() const { return path_; }
  // For editing the anchor data in place.
  SplinePath& path() { return path_; }
  void SetPath(SplinePath path) { path_ = std::move(path); }

  // In world space; the rotation looks along the world-space tangent with world up.
  PathPose Sample(float t, EndOfPath end) const;
  glm::vec3 PositionAt(float t, EndOfPath end) const;
  glm::quat RotationAt(float t, EndOfPath end) const;
  glm::vec3 DirectionAt(float t, EndOfPath end) const;

 private:
  SplinePath path_;
};

// Makes the template component type "SplinePath". Its entry holds the path itself (the
// fields of SplinePathJson.h) or names one in a content file:
//   { "type": "SplinePath", "file": "paths/world0", "pointer": "/roads/0/lap/0" }
void RegisterSplinePathComponent();

}  // namespace engine
