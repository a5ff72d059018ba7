// Storage rules, arc-length sampling, end behaviours, rotation and anchor data of a path.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/spline/SplinePath.h"

using engine::AnchorPair;
using engine::EndOfPath;
using engine::LogCapture;
using engine::LogLevel;
using engine::SplinePath;

namespace {

constexpr float kPi = 3.14159265358979f;

void ExpectNear(const glm::vec3& got, const glm::vec3& want, float tolerance, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, tolerance) << what;
  EXPECT_NEAR(got.y, want.y, tolerance) << what;
  EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

glm::vec3 Forward(const glm::quat& q) { return q * glm::vec3(0, 0, 1); }
glm::vec3 Up(const glm::quat& q) { return q * glm::vec3(0, 1, 0); }

// A circle of radius r round the origin in the ground plane, four quarter arcs starting
// at (r, 0, 0) and running towards +z.
SplinePath Circle(float r) {
  const float k = 0.5522847f * r;  // handle length of a quarter arc
  return SplinePath({{r, 0, 0}, {r, 0, k}, {k, 0, r},
                     {0, 0, r}, {-k, 0, r}, {-r, 0, k},
                     {-r, 0, 0}, {-r, 0, -k}, {-k, 0, -r},
                     {0, 0, -r}, {k, 0, -r}, {r, 0, -k}},
                    true);
}

// Ten units along +x with both handles bunched near the far end, so the curve's own
// parameter runs very unevenly along it.
SplinePath UnevenLine() { return SplinePath({{0, 0, 0}, {9, 0, 0}, {9.5f, 0, 0}, {10, 0, 0}}, false); }

}  // namespace

TEST(SplinePathStorage, PointCountsMakeAnchorsAndSegmentsAndBadCountsAreTrimmed) {
  struct Case {
    bool closed;
    int points;
    int kept, anchors, segments;
    bool error;
  };
  const Case cases[] = {
      {false, 0, 0, 0, 0, false}, {false, 1, 1, 1, 0, false}, {false, 4, 4, 2, 1, false},
      {false, 7, 7, 3, 2, false}, {false, 6, 4, 2, 1, true},  {false, 2, 1, 1, 0, true},
      {true, 3, 3, 1, 1, false},  {true, 6, 6, 2, 2, false},  {true, 8, 6, 2, 2, true},
      {true, 2, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < c.points; ++i) points.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
    LogCapture log;
    SplinePath path(points, c.closed);
    std::string what = (c.closed ? "closed " : "open ") + std::to_string(c.points);
    EXPECT_EQ(path.PointCount(), c.kept) << what;
    EXPECT_EQ(path.AnchorCount(), c.anchors) << what;
    EXPECT_EQ(path.SegmentCount(), c.segments) << what;
    EXPECT_EQ(path.anchorData().size(), static_cast<size_t>(c.anchors)) << what;
    EXPECT_EQ(log.Count(LogLevel::Error), c.error ? 1 : 0) << what;
    for (int i = 0; i < c.kept; ++i) EXPECT_EQ(path.Point(i).x, static_cast<float>(i)) << what << " point " << i;
  }
}

TEST(SplinePathStorage, NonFinitePointsAndOutOfRangeReadsAreRefusedSafely) {
  LogCapture log;
  SplinePath bad({{0, 0, 0}, {1, 0, 0}, {std::numeric_limits<float>::infinity(), 0, 0}, {3, 0, 0}}, false);
  EXPECT_TRUE(bad.empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  ExpectNear(bad.PositionAt(0.5f, EndOfPath::Stop), {0, 0, 0}, 0, "an empty path samples as the origin");

  log.Clear();
  SplinePath line = UnevenLine();
  ExpectNear(line.Point(-1), {0, 0, 0}, 0, "below the first point");
  ExpectNear(line.Point(4), {10, 0, 0}, 0, "past the last point");
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(SplinePathSampling, TimeIsProportionalToArcLength) {
  // On the uneven line the raw curve parameter at 0.5 sits near x = 8.6; by arc length it
  // must be x = 5, and every step of t must cover the same distance.
  SplinePath line = UnevenLine();
  EXPECT_NEAR(line.Length(), 10.0f, 1e-4f);
  for (int i = 0; i <= 20; ++i) {
    float t = static_cast<float>(i) / 20.0f;
    ExpectNear(line.PositionAt(t, EndOfPath::Stop), {10.0f * t, 0, 0}, 2e-3f, "line t=" + std::to_string(t));
  }

  const float r = 20.0f;
  SplinePath circle = Circle(r);
  EXPECT_NEAR(circle.Length(), 2 * kPi * r, 2 * kPi * r * 3e-4f);
  glm::vec3 previous = circle.PositionAt(0, EndOfPath::Stop);
  const float step = circle.Length() / 200.0f;
  for (int i = 1; i <= 200; ++i) {
    float t = static_cast<float>(i) / 200.0f;
    glm::vec3 p = circle.PositionAt(t, EndOfPath::Stop);
    // A chord of this arc is shorter than the arc by far less than the tolerance.
    EXPECT_NEAR(glm::distance(p, previous), step, step * 2e-3f) << "circle step " << i;
    previous = p;
  }
  // Anchors sit at quarters of the length; the eighths fall midway on the arcs.
  for (int k = 0; k <= 8; ++k) {
    float a = 2 * kPi * static_cast<float>(k) / 8.0f;
    ExpectNear(circle.PositionAt(static_cast<float>(k) / 8.0f, EndOfPath::Stop), {r * std::cos(a), 0, r * std::sin(a)},
               r * 3e-4f, "circle eighth " + std::to_string(k));
  }
}

TEST(SplinePathSampling, EndBehavioursMapTimesOutsideZeroToOne) {
  struct Case {
    float t;
    float loop, reverse, stop;  // x on a ten-unit line
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {-0.25f, 7.5f, 2.5f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f},  {0.25f, 2.5f, 2.5f, 2.5f}, {1.0f, 0.0f, 10.0f, 10.0f},
      {1.25f, 2.5f, 7.5f, 10.0f}, {2.25f, 2.5f, 2.5f, 10.0f}, {-0.75f, 2.5f, 7.5f, 0.0f}, {nan, 0.0f, 0.0f, 0.0f},
      {inf, 10.0f, 10.0f, 10.0f}, {-inf, 0.0f, 0.0f, 0.0f},
  };
  SplinePath line({{0, 0, 0}, {3, 0, 0}, {7, 0, 0}, {10, 0, 0}}, false);
  for (const Case& c : cases) {
    std::string what = "t=" + std::to_string(c.t);
    EXPECT_NEAR(line.PositionAt(c.t, EndOfPath::Loop).x, c.loop, 1e-3f) << what << " Loop";
    EXPECT_NEAR(line.PositionAt(c.t, EndOfPath::Reverse).x, c.reverse, 1e-3f) << what << " Reverse";
    EXPECT_NEAR(line.PositionAt(c.t, EndOfPath::Stop).x, c.stop, 1e-3f) << what << " Stop";
  }
}

TEST(SplinePathSampling, RotationLooksAlongTheTangentWithWorldUp) {
  SplinePath circle = Circle(10.0f);
  for (int i = 0; i < 16; ++i) {
    float t = static_cast<float>(i) / 16.0f;
    float a = 2 * kPi * t;
    engine::PathPose pose = circle.Sample(t, EndOfPath::Stop);
    std::string what = "t=" + std::to_string(t);
    ExpectNear(pose.position, circle.PositionAt(t, EndOfPath::Stop), 0, what);
    ExpectNear(Forward(pose.rotation), {-std::sin(a), 0, std::cos(a)}, 1e-3f, what + " forward");
    ExpectNear(Up(pose.rotation), {0, 1, 0}, 1e-4f, what + " up");
  }
  // On a ramp the nose follows the slope and the up axis leans back only as far as it must.
  SplinePath ramp({{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {0, 3, 3}}, false);
  glm::quat q = ramp.RotationAt(0.5f, EndOfPath::Stop);
  ExpectNear(Forward(q), glm::normalize(glm::vec3(0, 1, 1)), 1e-4f, "ramp forward");
  ExpectNear(Up(q), glm::normalize(glm::vec3(0, 1, -1)), 1e-4f, "ramp up");
}

TEST(SplinePathSampling, TheEndOfAClosedPathFacesTheWayItArrived) {
  // A closed path that leaves anchor 0 towards +z and comes back into it from +x, so
  // t = 0 and t = 1 share a position but not a heading.
  SplinePath path({{0, 0, 0}, {0, 0, 4}, {0, 0, 8}, {0, 0, 12}, {4, 0, 12}, {8, 0, 8},
                   {12, 0, 0}, {8, 0, 0}, {4, 0, 0}},
                  true);
  engine::PathPose start = path.Sample(0.0f, EndOfPath::Stop);
  engine::PathPose end = path.Sample(1.0f, EndOfPath::Stop);
  ExpectNear(start.position, {0, 0, 0}, 1e-5f, "start");
  ExpectNear(end.position, {0, 0, 0}, 1e-5f, "end");
  ExpectNear(Forward(start.rotation), {0, 0, 1}, 1e-4f, "leaving");
  ExpectNear(Forward(end.rotation), {-1, 0, 0}, 1e-4f, "arriving");
  // Loop carries on round instead.
  ExpectNear(Forward(path.RotationAt(1.0f, EndOfPath::Loop)), {0, 0, 1}, 1e-4f, "looping");
}

TEST(SplinePathSampling, HandlesOnTheirAnchorsAndPathsWithoutLengthGiveFiniteResults) {
  // The handle lies on anchor 0: the curve's derivative vanishes there, yet it still
  // leaves towards the far handle.
  SplinePath cusp({{0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, false);
  ExpectNear(cusp.DirectionAt(0.0f, EndOfPath::Stop), {0, 0, 1}, 2e-2f, "leaving a handle-less anchor");
  ExpectNear(Forward(cusp.RotationAt(1.0f, EndOfPath::Stop)), {1, 0, 0}, 1e-3f, "arriving");

  SplinePath dot({{5, 1, 5}, {5, 1, 5}, {5, 1, 5}, {5, 1, 5}}, false);
  EXPECT_EQ(dot.Length(), 0.0f);
  engine::PathPose pose = dot.Sample(0.5f, EndOfPath::Stop);
  ExpectNear(pose.position, {5, 1, 5}, 0, "a path without length stays on its point");
  EXPECT_EQ(pose.rotation, glm::quat(1, 0, 0, 0));

  SplinePath single({{2, 0, 3}}, false);
  ExpectNear(single.PositionAt(0.7f, EndOfPath::Loop), {2, 0, 3}, 0, "one anchor");
}

TEST(SplinePathAnchorData, OnePairPerAnchorMissingOnesReadZeroAndBadIndicesChangeNothing) {
  std::vector<glm::vec3> points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}};
  SplinePath path(points, false, {{1, 0}});
  ASSERT_EQ(path.AnchorCount(), 3);
  EXPECT_EQ(path.anchorData().size(), 3u);
  EXPECT_EQ(path.AnchorData(0), (AnchorPair{1, 0}));
  EXPECT_EQ(path.AnchorData(2), (AnchorPair{0, 0}));
  EXPECT_FALSE(path.changed());

  path.SetAnchorData(2, {102, 3});
  EXPECT_EQ(path.AnchorData(2), (AnchorPair{102, 3}));
  EXPECT_TRUE(path.changed());
  path.ClearChanged();

  LogCapture log;
  path.SetAnchorData(3, {101, 0});
  path.SetAnchorData(-1, {101, 0});
  EXPECT_EQ(path.AnchorData(3), (AnchorPair{0, 0}));
  EXPECT_EQ(path.AnchorData(-1), (AnchorPair{0, 0}));
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
  EXPECT_FALSE(path.changed());
  EXPECT_EQ(path.anchorData(), (std::vector<AnchorPair>{{1, 0}, {0, 0}, {102, 3}}));

  log.Clear();
  SplinePath extra(points, false, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
  EXPECT_EQ(extra.anchorData(), (std::vector<AnchorPair>{{1, 0}, {2, 0}, {3, 0}}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}
