// Profiles swept along paths: road strips with kerbs, corners, loops and bad paths.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/MeshChecks.h"
#include "engine/render/mesh/Extrude.h"

namespace engine::test {
namespace {

using meshes::RoadStripOptions;

// Distance from p to the line through a and b, in the ground plane.
float FlatDistanceToLine(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
  p.y = a.y = b.y = 0.0f;
  const glm::vec3 ab = b - a;
  return glm::distance(p, a + ab * (glm::dot(p - a, ab) / glm::dot(ab, ab)));
}

TEST(RoadStrip, AStraightRoadHasItsWidthKerbsAndStripes) {
  RoadStripOptions o;
  o.width = 6.0f;
  o.kerbWidth = 0.5f;
  o.kerbHeight = 0.2f;
  o.stripeLength = 2.0f;
  const std::vector<glm::vec3> path = {{0, 0, 0}, {10, 0, 0}};
  const Mesh m = meshes::RoadStrip(path, o);
  ASSERT_FALSE(m.indices.empty());
  EXPECT_EQ(FacingFaults(m), 0);
  // Travelling +X, the right side is +Z.
  EXPECT_NEAR(m.bounds().min.z, -3.5f, 1e-5f);
  EXPECT_NEAR(m.bounds().max.z, 3.5f, 1e-5f);
  EXPECT_NEAR(m.bounds().max.y, 0.2f, 1e-5f);
  EXPECT_NEAR(m.bounds().min.x, 0.0f, 1e-5f);
  EXPECT_NEAR(m.bounds().max.x, 10.0f, 1e-5f);

  // The driving surface faces up in the road colour; kerb tops alternate every 2 units.
  int road = 0;
  std::set<int> stripeA, stripeB;
  for (const Vertex& v : m.vertices) {
    if (v.colour == o.road) {
      ++road;
      EXPECT_NEAR(v.normal.y, 1.0f, 1e-5f);
      EXPECT_LE(std::fabs(v.position.z), 3.0f + 1e-5f);
      continue;
    }
    ASSERT_TRUE(v.colour == o.kerbA || v.colour == o.kerbB);
    EXPECT_GE(std::fabs(v.position.z), 3.0f - 1e-5f) << "kerb colour on the road";
  }
  EXPECT_GT(road, 0);
  // Each piece of kerb lies in one stripe: its colour follows floor(x / 2).
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vertex& a = m.vertices[m.indices[t]];
    if (a.colour == o.road) continue;
    const float mid = (m.vertices[m.indices[t]].position.x + m.vertices[m.indices[t + 1]].position.x +
                       m.vertices[m.indices[t + 2]].position.x) / 3.0f;
    const bool even = static_cast<int>(std::floor(mid / 2.0f)) % 2 == 0;
    EXPECT_EQ(a.colour, even ? o.kerbA : o.kerbB) << "a piece at x = " << mid;
    (even ? stripeA : stripeB).insert(static_cast<int>(std::floor(mid / 2.0f)));
  }
  EXPECT_EQ(stripeA, (std::set<int>{0, 2, 4}));
  EXPECT_EQ(stripeB, (std::set<int>{1, 3}));
}

TEST(RoadStrip, CornersKeepTheWidthAndALoopClosesWithoutAGap) {
  RoadStripOptions o;
  o.width = 4.0f;
  o.kerbWidth = 0.0f;  // the surface only
  o.closed = true;
  const std::vector<glm::vec3> square = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  const Mesh m = meshes::RoadStrip(square, o);
  EXPECT_EQ(FacingFaults(m), 0);
  EXPECT_EQ(m.triangleCount(), 8u) << "four pieces of two triangles: the loop closes";
  // Every edge vertex stands at a corner, half the width from both sides' centre lines:
  // the mitre keeps the width through the turn.
  for (const Vertex& v : m.vertices) {
    int sides = 0;
    for (size_t i = 0; i < square.size(); ++i) {
      sides += std::fabs(FlatDistanceToLine(v.position, square[i], square[(i + 1) % square.size()]) - 2.0f) < 1e-4f;
    }
    EXPECT_EQ(sides, 2) << v.position.x << "," << v.position.z;
  }
  // Travelling clockwise seen from above, the surface still faces up.
  for (const Vertex& v : m.vertices) EXPECT_NEAR(v.normal.y, 1.0f, 1e-5f);
}

TEST(Extrude, AProfileFollowsASlopeAndRepeatedPointsAreIgnored) {
  // A wall one unit high along a ramp, with a point given twice.
  const std::vector<glm::vec2> wall = {{0, 0}, {0, 1}};
  const std::vector<glm::vec3> ramp = {{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {10, 5, 0}};
  meshes::ExtrudeOptions o;
  o.colourAt = [](size_t, float d) { return glm::vec4(d / 20.0f, 0, 0, 1); };
  const Mesh m = meshes::Extrude(wall, ramp, o);
  EXPECT_EQ(FacingFaults(m), 0);
  EXPECT_EQ(m.triangleCount(), 4u);
  EXPECT_NEAR(m.bounds().max.y, 5.0f + std::sqrt(0.5f), 0.2f) << "the top follows the slope";
  // The wall faces left of travel (-Z), and the colour follows the distance.
  for (const Vertex& v : m.vertices) EXPECT_LT(v.normal.z, -0.99f);
  EXPECT_NEAR(m.vertices.front().colour.r, 2.5f / 20.0f, 1e-5f);
  EXPECT_NEAR(m.vertices.back().colour.r, (5.0f + std::sqrt(50.0f) / 2.0f) / 20.0f, 1e-4f);
}

TEST(Extrude, TooLittleToSweepGivesNothingAndOneLine) {
  const std::vector<glm::vec2> profile = {{-1, 0}, {1, 0}};
  const std::vector<glm::vec3> one = {{1, 2, 3}, {1, 2, 3}};
  const std::vector<glm::vec3> two = {{0, 0, 0}, {1, 0, 0}};
  const std::vector<glm::vec2> point = {{0, 0}};
  LogCapture log;
  EXPECT_TRUE(meshes::Extrude(profile, one, {}).vertices.empty());
  EXPECT_TRUE(meshes::Extrude(point, two, {}).vertices.empty());
  EXPECT_TRUE(meshes::RoadStrip({}, RoadStripOptions{}).vertices.empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  // Straight up the "up" axis there is no right; the sweep still stands.
  const std::vector<glm::vec3> vertical = {{0, 0, 0}, {0, 5, 0}};
  EXPECT_EQ(FacingFaults(meshes::Extrude(profile, vertical, {})), 0);
}

// Distance from p to the closed or open polyline.
float DistanceToPolyline(const glm::vec3& p, const std::vector<glm::vec3>& line, bool closed) {
  float best = 1e30f;
  const size_t pieces = closed ? line.size() : line.size() - 1;
  for (size_t i = 0; i < pieces; ++i) {
    const glm::vec3 a = line[i], b = line[(i + 1) % line.size()];
    const float t = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
    best = std::min(best, glm::distance(p, a + (b - a) * t));
  }
  return best;
}

TEST(DropStraightPoints, StraightStretchesKeepTheirEndsAndBendsTheirShape) {
  // A stadium: two straights of 40 joined by half circles of radius 10, finely sampled.
  std::vector<glm::vec3> stadium;
  for (int i = 0; i < 40; ++i) stadium.push_back({float(i), 0.0f, 0.0f});
  for (int i = 0; i < 32; ++i) {
    const float a = 3.14159265f * float(i) / 32.0f;
    stadium.push_back({40.0f + 10.0f * std::sin(a), 0.0f, 10.0f - 10.0f * std::cos(a)});
  }
  for (int i = 0; i < 40; ++i) stadium.push_back({40.0f - float(i), 0.0f, 20.0f});
  for (int i = 0; i < 32; ++i) {
    const float a = 3.14159265f * float(i) / 32.0f;
    stadium.push_back({-10.0f * std::sin(a), 0.0f, 10.0f + 10.0f * std::cos(a)});
  }
  struct Case {
    const char* name;
    std::vector<glm::vec3> path;
    bool closed;
    float tolerance;
    size_t most;  // points left at most
  };
  const std::vector<Case> cases = {
      {"straight open line", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {5, 0, 0}}, false, 0.01f, 2},
      {"an L", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {2, 0, 2}}, false, 0.01f, 3},
      {"a rise is a bend too", {{0, 0, 0}, {1, 0, 0}, {2, 0.5f, 0}, {3, 1, 0}}, false, 0.01f, 3},
      {"stadium, tight", stadium, true, 0.01f, 2 + 2 * 32},
      {"stadium, loose", stadium, true, 0.5f, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<glm::vec3> kept = meshes::DropStraightPoints(c.path, c.tolerance, c.closed);
    EXPECT_LE(kept.size(), c.most);
    EXPECT_GE(kept.size(), c.closed ? 3u : 2u);
    EXPECT_EQ(kept.front(), c.path.front());
    if (!c.closed) {
      EXPECT_EQ(kept.back(), c.path.back());
    }
    // Every point left out lies on what is left, within the tolerance.
    for (const glm::vec3& p : c.path) EXPECT_LE(DistanceToPolyline(p, kept, c.closed), c.tolerance + 1e-4f);
  }
  // A loose tolerance never cuts the corners of a square loop.
  const std::vector<glm::vec3> square = {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 5}};
  EXPECT_EQ(meshes::DropStraightPoints(square, 0.1f, true).size(), 4u);
}

}  // namespace
}  // namespace engine::test
