#pragma once
// A path of cubic Bézier segments, stored the way it is authored: anchors at point 3k with
// their two control points at 3k + 1 (leaving anchor k) and 3k + 2 (entering anchor k + 1).
// An open path of n anchors has 3n - 2 points; a closed one has 3n, its last segment
// running from anchor n - 1 back to anchor 0 through points 3n - 2 and 3n - 1.
//
// Sampling takes a normalised time t in [0, 1] that is proportional to arc length, so a
// body advancing t at a steady rate moves at a steady speed whatever the handles look like.
// The path keeps a dense table of cumulative lengths built once, with the facing at each
// entry; a sample is one binary search, one segment evaluation and a blend of the two
// neighbouring facings, and never allocates.
//
// Every anchor carries one (kind, value) pair of floats for whoever follows the path; an
// anchor without an authored pair reads (0, 0).

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace engine {

// What a time outside [0, 1] means.
enum class EndOfPath {
  Loop = 0,     // wraps: 1.25 is 0.25
  Reverse = 1,  // ping-pong: 1.25 is 0.75, 2.25 is 0.25
  Stop = 2,     // clamps: 1.25 is 1
};

struct AnchorPair {
  float kind = 0.0f;
  float value = 0.0f;
  friend bool operator==(const AnchorPair&, const AnchorPair&) = default;
};

struct PathPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// A place on a path with its unit tangent (zero on a path without length).
struct PathPoint {
  glm::vec3 position{0.0f};
  glm::vec3 direction{0.0f};
};

// The rotation whose forward axis (+z) points along forward and whose up axis is as close
// to world up (+y) as it can be. A zero forward gives no rotation.
glm::quat LookAlong(const glm::vec3& forward);

class SplinePath {
 public:
  // The empty path: no points, length 0; it samples as the origin.
  SplinePath() = default;
  // A point count that does not make whole segments keeps the longest valid prefix and
  // logs one error; anchor data beyond the anchor count is dropped with one warning.
  SplinePath(std::vector<glm::vec3> points, bool closed, std::vector<AnchorPair> anchorData = {});

  bool empty() const { return points_.empty(); }
  bool closed() const { return closed_; }
  int PointCount() const { return static_cast<int>(points_.size()); }
  int AnchorCount() const { return anchorCount_; }
  int SegmentCount() const { return segmentCount_; }
  const std::vector<glm::vec3>& points() const { return points_; }
  // Stored point i as stored. An index outside the path logs one error and gives the
  // nearest stored point (the origin on an empty path).
  glm::vec3 Point(int i) const;
  glm::vec3 FirstPoint() const { return points_.empty() ? glm::vec3(0.0f) : points_[0]; }
  float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

  // t mapped into [0, 1] by the end behaviour; a NaN time is 0 and an infinite one clamps.
  static float ResolveTime(float t, EndOfPath end);

  // The rotation is blended from the table's facings on either side: within a
  // thousandth of a radian of RotationAt's on any path a body can follow.
  PathPose Sample(float t, EndOfPath end) const;
  // Position and direction from one search of the table: what a caller that turns the
  // direction into its own frame needs, without building a rotation first.
  PathPoint PointAt(float t, EndOfPath end) const;
  glm::vec3 PositionAt(float t, EndOfPath end) const;
  // Along the path's own direction (also while a Reverse path runs backwards), world up.
  glm::quat RotationAt(float t, EndOfPath end) const { return LookAlong(DirectionAt(t, end)); }
  // Unit tangent in the direction of increasing t; zero only on a path without length.
  glm::vec3 DirectionAt(float t, EndOfPath end) const;

  // The pair of anchor i; (0, 0) when none was authored. An index that names no anchor
  // logs one error and reads (0, 0).
  AnchorPair AnchorData(int anchor) const;
  // Stores the pair of anchor i and marks the path as changed; an index that names no
  // anchor logs one error and changes nothing.
  void SetAnchorData(int anchor, AnchorPair data);
  // One entry per anchor.
  const std::vector<AnchorPair>& anchorData() const { return data_; }
  bool changed() const { return changed_; }
  void ClearChanged() { changed_ = false; }

 private:
  struct Where {
    int segment;
    float u;
    size_t sample;  // the table entry at or before the place, and the way to the next
    float f;
  };
  void BuildTable();
  Where Locate(float t01) const;
  glm::vec3 PositionOn(Where w) const;
  glm::vec3 TangentOn(Where w, float t01) const;
  glm::quat FacingOn(Where w) const;

  std::vector<glm::vec3> points_;
  std::vector<AnchorPair> data_;
  // The dense table: cumulative arc length at each sample and the sample's place as
  // segment + u. Neighbouring segments share their boundary sample.
  std::vector<float> lengths_;
  std::vector<float> params_;
  std::vector<uint32_t> buckets_;
  // LookAlong of the tangent at each entry: building a rotation from its axes for every
  // body every frame was a quarter of the station's frame. Kept as 16-bit fractions (a
  // hundred-thousandth of a turn at worst): the paths of all worlds have over a hundred
  // thousand entries.
  struct Facing {
    int16_t w, x, y, z;
  };
  std::vector<Facing> facings_;
  int anchorCount_ = 0;
  int segmentCount_ = 0;
  bool closed_ = false;
  bool changed_ = false;
};

}  // namespace engine
