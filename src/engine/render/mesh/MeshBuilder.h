#pragma once
// Procedural low-poly shapes, centred on the origin with Y up, with outward normals,
// counter-clockwise front faces, a vertex colour and texture coordinates. Segment counts
// are clamped to 3..128 (rings to 1..64); negative sizes count as their size.

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine::meshes {

inline constexpr glm::vec4 kWhite{1.0f};
inline constexpr glm::vec4 kTyre{0.12f, 0.12f, 0.14f, 1.0f};
inline constexpr glm::vec4 kHub{0.78f, 0.8f, 0.84f, 1.0f};

Mesh Box(const glm::vec3& size, const glm::vec4& colour = kWhite);
// A box with its edges and corners rounded by `radius` (at most half the smallest side),
// each rounding made of `segments` steps.
Mesh RoundedBox(const glm::vec3& size, float radius, int segments = 3, const glm::vec4& colour = kWhite);
// Axis Y; flat caps at ±height/2 unless capped is false.
Mesh Cylinder(float radius, float height, int segments = 16, const glm::vec4& colour = kWhite, bool capped = true);
Mesh Sphere(float radius, int segments = 16, int rings = 8, const glm::vec4& colour = kWhite);
// Axis Y; height is the whole length with both rounded ends (at least 2 × radius).
// rings counts the steps of each rounded end.
Mesh Capsule(float radius, float height, int segments = 12, int rings = 4, const glm::vec4& colour = kWhite);
// Axis X, the way a car's wheel turns: a tyre with a lighter hub on both sides.
// With outerSide +1 or -1 only what shows from that side is built, for a wheel whose
// other side faces a body: the tread, that side's face and its hub. Its tread is then a
// prism with one facet lying flat at the bottom, every facet `radius` from the axle, so
// it still stands on the ground a radius below the axle with few sides.
Mesh Wheel(float radius, float width, int segments = 16, const glm::vec4& tyre = kTyre, const glm::vec4& hub = kHub,
           int outerSide = 0);
// In the XZ plane facing +Y, divided into a grid; uv (0,0) at the -X,+Z corner.
Mesh Plane(float sizeX, float sizeZ, int divisionsX = 1, int divisionsZ = 1, const glm::vec4& colour = kWhite);
// The upper half of a sphere, axis Y, its open rim at y = 0: for what stands on the ground,
// whose lower half would only be drawn to be buried. rings counts the steps from the
// pole to the rim.
Mesh Dome(float radius, int segments = 16, int rings = 4, const glm::vec4& colour = kWhite);

}  // namespace engine::meshes
