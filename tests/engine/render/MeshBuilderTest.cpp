// The procedural shapes: sizes, counts, outward faces and closed surfaces.

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/render/MeshChecks.h"

namespace engine::test {
namespace {

constexpr float kPi = glm::pi<float>();
const glm::vec4 kTeal{0.1f, 0.6f, 0.6f, 1.0f};

struct Shape {
  const char* name;
  Mesh mesh;
  size_t vertices, triangles;  // 0: not checked
  glm::vec3 lo, hi;            // expected bounds
  float volume, volumeTolerance;
};

std::vector<Shape> Shapes() {
  std::vector<Shape> s;
  s.push_back({"box", meshes::Box({2, 1, 4}, kTeal), 24, 12, {-1, -0.5f, -2}, {1, 0.5f, 2}, 8.0f, 1e-4f});
  // The flat parts' box grown by the radius: ABC + 2r(AB + BC + CA) + πr²(A + B + C) + 4/3πr³.
  const float A = 1.5f, B = 0.5f, C = 3.5f, r = 0.25f;
  s.push_back({"roundedBox", meshes::RoundedBox({2, 1, 4}, r, 3, kTeal), 0, 0, {-1, -0.5f, -2}, {1, 0.5f, 2},
               A * B * C + 2 * r * (A * B + B * C + C * A) + kPi * r * r * (A + B + C) + 4.0f / 3.0f * kPi * r * r * r,
               0.01f});
  s.push_back({"cylinder", meshes::Cylinder(0.5f, 2.0f, 32, kTeal), 33 * 2 + 2 * 33, 32 * 2 + 2 * 32, {-0.5f, -1, -0.5f},
               {0.5f, 1, 0.5f}, kPi * 0.25f * 2.0f, 0.02f});
  s.push_back({"sphere", meshes::Sphere(1.0f, 32, 16, kTeal), 17 * 33, 32 * 16 * 2 - 2 * 32, {-1, -1, -1}, {1, 1, 1},
               4.0f / 3.0f * kPi, 0.1f});
  s.push_back({"capsule", meshes::Capsule(0.5f, 3.0f, 24, 8, kTeal), 0, 0, {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f},
               kPi * 0.25f * 2.0f + 4.0f / 3.0f * kPi * 0.125f, 0.03f});
  s.push_back({"short capsule", meshes::Capsule(0.5f, 0.4f, 24, 8, kTeal), 0, 0, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f},
               4.0f / 3.0f * kPi * 0.125f, 0.05f});
  // Tyre and hub are two closed cylinders along X; the hub stands a little proud.
  s.push_back({"wheel", meshes::Wheel(0.4f, 0.3f, 24), 0, 0, {-0.159f, -0.4f, -0.4f}, {0.159f, 0.4f, 0.4f},
               0.0f, -1.0f});
  // Open at the rim, so no volume to check.
  s.push_back({"dome", meshes::Dome(1.0f, 16, 4, kTeal), 5 * 17, 16 * 7, {-1, 0, -1}, {1, 1, 1}, 0.0f, -1.0f});
  // Seen from one side only: an open hexagonal tread whose facets all lie the radius from
  // the axle (the corners reach further), that side's face and a hub proud of it.
  const float corner = 0.4f / std::cos(kPi / 6.0f);
  s.push_back({"one-sided wheel", meshes::Wheel(0.4f, 0.3f, 6, meshes::kWhite, kTeal, 1), 36, 20, {-0.15f, -0.4f, -corner},
               {0.159f, 0.4f, corner}, 0.0f, -1.0f});
  s.push_back({"wheel facing -x", meshes::Wheel(0.4f, 0.3f, 6, meshes::kWhite, kTeal, -1), 36, 20, {-0.159f, -0.4f, -corner},
               {0.15f, 0.4f, corner}, 0.0f, -1.0f});
  s.push_back({"plane", meshes::Plane(4, 2, 4, 2, kTeal), 15, 16, {-2, 0, -1}, {2, 0, 1}, 0.0f, -1.0f});
  return s;
}

TEST(MeshBuilder, ShapesHaveTheirSizeCountsAndOutwardFaces) {
  for (const Shape& s : Shapes()) {
    SCOPED_TRACE(s.name);
    const Mesh& m = s.mesh;
    ASSERT_FALSE(m.indices.empty());
    if (s.vertices) {
      EXPECT_EQ(m.vertices.size(), s.vertices);
    }
    if (s.triangles) {
      EXPECT_EQ(m.triangleCount(), s.triangles);
    }
    EXPECT_NEAR(glm::distance(m.bounds().min, s.lo), 0.0f, 2e-3f);
    EXPECT_NEAR(glm::distance(m.bounds().max, s.hi), 0.0f, 2e-3f);
    EXPECT_EQ(FacingFaults(m), 0) << "triangles facing against their normals";
    EXPECT_TRUE(UnitNormals(m));
    for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    if (s.volumeTolerance >= 0.0f) {
      EXPECT_NEAR(OpenArea(m), 0.0f, 1e-3f) << "the surface has a hole";
      EXPECT_NEAR(SignedVolume(m), s.volume, s.volume * s.volumeTolerance) << "inside out, or the wrong size";
    }
  }
}

TEST(MeshBuilder, CurvedSurfacesLieOnTheirShapeAndCarryTheColour) {
  const Mesh sphere = meshes::Sphere(2.0f, 12, 6, kTeal);
  for (const Vertex& v : sphere.vertices) {
    EXPECT_NEAR(glm::length(v.position), 2.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(v.normal, glm::normalize(v.position)), 0.0f, 1e-4f);
    EXPECT_EQ(v.colour, kTeal);
  }
  for (const Vertex& v : meshes::Dome(2.0f, 10, 3, kTeal).vertices) {
    EXPECT_NEAR(glm::length(v.position), 2.0f, 1e-4f);
    EXPECT_GE(v.position.y, -1e-6f) << "a dome reaches no lower than its rim";
  }
  // Every point of a rounded box lies on the radius around the box of its flat parts.
  const glm::vec3 inner(0.75f, 0.25f, 1.75f);
  const Mesh rounded = meshes::RoundedBox({2, 1, 4}, 0.25f, 3);
  for (const Vertex& v : rounded.vertices) {
    const glm::vec3 core = glm::clamp(v.position, -inner, inner);
    EXPECT_NEAR(glm::distance(v.position, core), 0.25f, 1e-4f);
  }
  const Mesh wheel = meshes::Wheel(0.4f, 0.3f, 16, {0, 0, 0, 1}, {1, 1, 1, 1});
  int tyre = 0, hub = 0;
  for (const Vertex& v : wheel.vertices) (v.colour.r > 0.5f ? hub : tyre)++;
  EXPECT_GT(tyre, 0);
  EXPECT_GT(hub, 0);
  // The hub's sides stand outside the tyre's, on both sides.
  float hubSide = 0;
  for (const Vertex& v : wheel.vertices) {
    if (v.colour.r > 0.5f) hubSide = std::max(hubSide, std::fabs(v.position.x));
  }
  EXPECT_GT(hubSide, 0.15f);
}

TEST(MeshBuilder, OddSizesAndCountsAreTamed) {
  EXPECT_EQ(meshes::Box({-2, 1, 4}).bounds().min, meshes::Box({2, 1, 4}).bounds().min);
  EXPECT_EQ(meshes::Cylinder(1, 1, 1).vertices.size(), meshes::Cylinder(1, 1, 3).vertices.size());
  EXPECT_EQ(meshes::Cylinder(1, 1, 100000).vertices.size(), meshes::Cylinder(1, 1, 128).vertices.size());
  // A radius beyond half the smallest side becomes that half; no radius is a plain box.
  EXPECT_EQ(FacingFaults(meshes::RoundedBox({1, 1, 1}, 5.0f, 4)), 0);
  EXPECT_EQ(meshes::RoundedBox({1, 2, 3}, 0.0f).vertices.size(), 24u);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Mesh odd = meshes::Sphere(nan, 8, 4);
  for (const Vertex& v : odd.vertices) EXPECT_TRUE(std::isfinite(v.position.x + v.position.y + v.position.z));
}

TEST(Mesh, AppendMovesNormalsAndKeepsMirroredPartsFacingOut) {
  Mesh car;
  car.Append(meshes::Box({2, 1, 4}), glm::translate(glm::mat4(1.0f), {0, 0.5f, 0}));
  const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), {-1, 1, 1});
  car.Append(meshes::Wheel(0.4f, 0.3f, 12), mirror * glm::translate(glm::mat4(1.0f), {1.2f, 0.4f, 1.3f}));
  EXPECT_EQ(FacingFaults(car), 0);
  EXPECT_GT(SignedVolume(car), 8.0f);
  EXPECT_NEAR(car.bounds().min.x, -1.2f - 0.159f, 2e-3f);
  EXPECT_NEAR(car.bounds().max.y, 1.0f, 1e-5f);

  // Copies are meshes of their own; edits show in the revision.
  const Mesh copy = car;
  EXPECT_NE(copy.id(), car.id());
  const uint32_t before = car.revision();
  car.SetColour(kTeal);
  EXPECT_NE(car.revision(), before);
}

TEST(Mesh, CommitDropsTrianglesThatPointPastTheVertices) {
  Mesh m = meshes::Box({1, 1, 1});
  m.indices.insert(m.indices.end(), {0, 1, 999, 2, 3});  // one bad triangle, two stray indices
  LogCapture log;
  m.Commit();
  EXPECT_EQ(m.triangleCount(), 12u);
  EXPECT_EQ(m.indices.size(), 36u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine::test
