/*
 * Evaluates a chain of cubic Bezier segments by distance travelled rather than by curve parameter,
 * so equal steps in time cover equal lengths. The constructor trims the points to whole segments,
 * and BuildTable samples them into cumulative lengths, matching parameters and packed facings. A
 * query first folds its time into 0..1 with ResolveTime; Locate then turns that fraction of the
 * length into a segment and parameter, from which PositionOn, TangentOn or FacingOn works out the
 * answer.
 */
#include "engine/spline/SplinePath.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Table density: a sample about every quarter unit along the control polygon, which keeps
// the arc-length error far below what a car or a walker could show, with a floor so short
// but strongly curved segments still get enough samples.
constexpr float kSampleSpacing = 0.25f;
constexpr int kMinSamplesPerSegment = 16;
constexpr int kMaxSamplesPerSegment = 4096;
constexpr float kTinySquared = 1e-12f;
constexpr size_t kSamplesPerBucket = 8;
// Stretches a quaternion part in -1..1 over the range of int16_t. FacingOn need not divide it out,
// as normalising removes it.
constexpr float kFacingScale = 32767.0f;

glm::vec3 Bezier(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float u) {
  float v = 1.0f - u;
  return (v * v * v) * p0 + (3.0f * v * v * u) * p1 + (3.0f * v * u * u) * p2 + (u * u * u) * p3;
}

glm::vec3 BezierDerivative(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                           float u) {
  float v = 1.0f - u;
  return (3.0f * v * v) * (p1 - p0) + (6.0f * v * u) * (p2 - p1) + (3.0f * u * u) * (p3 - p2);
}

bool Finite(const glm::vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

}  // namespace

// Builds a rotation whose +z runs along forward, with +y leaning as close to world up as that
// allows. The negated test also sends a NaN length to the identity.
glm::quat LookAlong(const glm::vec3& forward) {
  float len2 = glm::dot(forward, forward);
  if (!(len2 > kTinySquared)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  glm::vec3 z = forward / std::sqrt(len2);
  glm::vec3 x = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), z);
  float x2 = glm::dot(x, x);
  // Straight up or down there is no heading to keep; any right axis will do, so take +x.
  x = x2 > kTinySquared ? x / std::sqrt(x2) : glm::vec3(1.0f, 0.0f, 0.0f);
  glm::vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

SplinePath::SplinePath(std::vector<glm::vec3> points, bool closed, std::vector<AnchorPair> anchorData)
    : points_(std::move(points)), data_(std::move(anchorData)), closed_(closed) {
  for (const glm::vec3& p : points_) {
    if (!Finite(p)) {
      Log::Error("spline path: a point is not a finite number; the path is left empty");
      points_.clear();
      break;
    }
  }
  size_t n = points_.size();
  size_t keep = n;
  // Points run anchor, handle, handle, anchor. An open path has 4, 7, 10 and so on, or a lone
  // anchor: 6 points give (6 + 2) % 3 = 2 and keep 4. A closed path takes three per segment, the
  // last segment ending on point 0, so 7 points keep 6.
  if (closed_) {
    keep = n - n % 3;
  } else if (n > 0) {
    keep = n - (n + 2) % 3;  // 3k - 2 points
  }
  if (keep != n) {
    Log::Error("spline path: " + std::to_string(n) + " points do not make whole segments of " +
               (closed_ ? "a closed" : "an open") + " path; the first " + std::to_string(keep) + " are kept");
    points_.resize(keep);
  }
  if (closed_) {
    anchorCount_ = static_cast<int>(points_.size() / 3);
    segmentCount_ = anchorCount_;
  } else {
    anchorCount_ = points_.empty() ? 0 : static_cast<int>((points_.size() + 2) / 3);
    segmentCount_ = std::max(anchorCount_ - 1, 0);
  }
  if (data_.size() > static_cast<size_t>(anchorCount_)) {
    Log::Warning("spline path: " + std::to_string(data_.size()) + " anchor data entries for " +
                 std::to_string(anchorCount_) + " anchors; the extra ones are ignored");
  }
  // Pads as well as cuts: anchors without an entry get a default pair, so data_ has one element
  // per anchor.
  data_.resize(static_cast<size_t>(anchorCount_));
  BuildTable();
}

// lengths_[k] is the distance from the start to sample k; params_[k] is its segment index plus the
// parameter within that segment, so 2.5 means segment 2 at u = 0.5.
void SplinePath::BuildTable() {
  lengths_.clear();
  params_.clear();
  buckets_.clear();
  facings_.clear();
  if (points_.empty()) return;
  lengths_.push_back(0.0f);
  params_.push_back(0.0f);
  double total = 0.0;
  for (int s = 0; s < segmentCount_; ++s) {
    const glm::vec3& p0 = points_[3 * s];
    const glm::vec3& p1 = points_[3 * s + 1];
    const glm::vec3& p2 = points_[3 * s + 2];
    const glm::vec3& p3 = points_[(3 * s + 3) % points_.size()];
    float polygon = glm::distance(p0, p1) + glm::distance(p1, p2) + glm::distance(p2, p3);
    // Between two samples the curve parameter is interpolated linearly, which is exact only
    // where the curve runs at an even pace. Handles bunched at one end make it race there,
    // so such segments get proportionally more samples.
    float fastest = 0.0f;
    for (float u : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
      fastest = std::max(fastest, glm::length(BezierDerivative(p0, p1, p2, p3, u)));
    }
    // Control points evenly spaced on a line give a ratio of 1; p0, p1 and p2 in one place give 3.
    // A polygon of 12 units then takes 48 or 144 steps, while an even one of 2 units asks for 8
    // and gets the floor of 16.
    float unevenness = polygon > 0.0f ? std::clamp(fastest / polygon, 1.0f, 8.0f) : 1.0f;
    int steps = static_cast<int>(std::ceil(polygon * unevenness / kSampleSpacing));
    steps = std::clamp(steps, kMinSamplesPerSegment, kMaxSamplesPerSegment);
    lengths_.reserve(lengths_.size() + static_cast<size_t>(steps));
    params_.reserve(params_.size() + static_cast<size_t>(steps));
    glm::vec3 previous = p0;
    for (int k = 1; k <= steps; ++k) {
      float u = static_cast<float>(k) / static_cast<float>(steps);
      glm::vec3 p = k == steps ? p3 : Bezier(p0, p1, p2, p3, u);
      total += static_cast<double>(glm::distance(previous, p));
      lengths_.push_back(static_cast<float>(total));
      params_.push_back(k == steps ? static_cast<float>(s + 1) : static_cast<float>(s) + u);
      previous = p;
    }
  }
  lengths_.shrink_to_fit();
  params_.shrink_to_fit();

  // buckets_[b] is the last sample at or before the fraction b / B of the length.
  size_t count = std::max<size_t>((lengths_.size() - 1) / kSamplesPerBucket, 1);
  // One entry more than there are buckets, so bucket b can read its end at b + 1: 48 steps make 6
  // buckets and 7 entries.
  buckets_.assign(count + 1, 0);
  size_t j = 0;
  for (size_t b = 0; b <= count; ++b) {
    float at = lengths_.back() * static_cast<float>(b) / static_cast<float>(count);
    while (j + 1 < lengths_.size() && lengths_[j + 1] <= at) ++j;
    buckets_[b] = static_cast<uint32_t>(j);
  }
  // Rounding in the product above could leave this entry short of the last sample, so it is set
  // outright.
  buckets_.back() = static_cast<uint32_t>(lengths_.size() - 1);

  // Facings come last, because TangentOn may go back through Locate, which needs the other tables
  // complete. A path without length gets none, and FacingOn then answers with the identity.
  if (!(lengths_.back() > 0.0f)) return;
  facings_.resize(lengths_.size());
  for (size_t k = 0; k < lengths_.size(); ++k) {
    // The final parameter equals segmentCount_, one past the last segment, so it is read as that
    // segment at u = 1.
    const int segment = std::min(static_cast<int>(params_[k]), segmentCount_ - 1);
    const Where w{segment, std::clamp(params_[k] - static_cast<float>(segment), 0.0f, 1.0f), k, 0.0f};
    const glm::quat q = LookAlong(TangentOn(w, lengths_[k] / lengths_.back()));
    const auto fraction = [](float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * kFacingScale)); };
    facings_[k] = {fraction(q.w), fraction(q.x), fraction(q.y), fraction(q.z)};
  }
}

// Loop keeps the fractional part: 2.25 gives 0.25, -0.25 gives 0.75, and 1 goes back to 0. Reverse
// runs there and back over a period of 2, so 1.25 gives 0.75. Infinities are settled first, since
// subtracting their floor would give NaN.
float SplinePath::ResolveTime(float t, EndOfPath end) {
  if (std::isnan(t)) return 0.0f;
  if (std::isinf(t)) return t > 0.0f ? 1.0f : 0.0f;
  switch (end) {
    case EndOfPath::Loop:
      return t - std::floor(t);
    case EndOfPath::Reverse: {
      float m = t - 2.0f * std::floor(t * 0.5f);
      return m <= 1.0f ? m : 2.0f - m;
    }
    case EndOfPath::Stop:
      break;
  }
  return std::clamp(t, 0.0f, 1.0f);
}

// Expects t01 in 0..1. In the result, segment and u address the curve itself, while sample and f
// place the point between two table entries for FacingOn.
SplinePath::Where SplinePath::Locate(float t01) const {
  if (lengths_.size() < 2 || !(lengths_.back() > 0.0f)) return {0, 0.0f, 0, 0.0f};
  float total = lengths_.back();
  float s = t01 * total;
  // The bucket of s narrows the table to a few samples; then the last sample at or before
  // s by a binary search without branches (its guesses would be wrong half of the time).
  size_t buckets = buckets_.size() - 1;
  size_t b = std::min(static_cast<size_t>(t01 * static_cast<float>(buckets)), buckets - 1);
  const float* base = lengths_.data() + buckets_[b];
  size_t n = buckets_[b + 1] - buckets_[b] + 1;
  // The candidates from base onwards shrink by the same counts whichever way the comparisons fall:
  // 9, 5, 3, 2, 1.
  while (n > 1) {
    size_t half = n / 2;
    base = base[half] <= s ? base + half : base;
    n -= half;
  }
  // Stopping one short of the last sample keeps j + 1 inside the table; the end of the path then
  // comes out as f = 1.
  size_t j = std::min(static_cast<size_t>(base - lengths_.data()), lengths_.size() - 2);
  float span = lengths_[j + 1] - lengths_[j];
  float f = span > 0.0f ? std::clamp((s - lengths_[j]) / span, 0.0f, 1.0f) : 0.0f;
  float p = params_[j] + f * (params_[j + 1] - params_[j]);
  int segment = std::min(static_cast<int>(p), segmentCount_ - 1);
  return {segment, std::clamp(p - static_cast<float>(segment), 0.0f, 1.0f), j, f};
}

glm::quat SplinePath::FacingOn(Where w) const {
  if (facings_.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const auto quat = [](const Facing& f) {
    return glm::quat(static_cast<float>(f.w), static_cast<float>(f.x), static_cast<float>(f.y), static_cast<float>(f.z));
  };
  const glm::quat a = quat(facings_[w.sample]);
  // Besides saving the blend, this avoids reading a following sample that is not needed.
  if (w.f <= 0.0f) return glm::normalize(a);
  glm::quat b = quat(facings_[w.sample + 1]);
  // The nearer of the two quaternions for the same turn, so the blend takes the short way.
  if (glm::dot(a, b) < 0.0f) b = -b;
  return glm::normalize(a * (1.0f - w.f) + b * w.f);
}

glm::vec3 SplinePath::PositionOn(Where w) const {
  if (segmentCount_ == 0) return FirstPoint();
  size_t b = static_cast<size_t>(3 * w.segment);
  return Bezier(points_[b], points_[b + 1], points_[b + 2], points_[(b + 3) % points_.size()], w.u);
}

// t01 must be the fraction that w was located from; the look to either side below starts from it.
glm::vec3 SplinePath::TangentOn(Where w, float t01) const {
  if (segmentCount_ == 0 || !(Length() > 0.0f)) return glm::vec3(0.0f);
  size_t b = static_cast<size_t>(3 * w.segment);
  const glm::vec3& p0 = points_[b];
  const glm::vec3& p1 = points_[b + 1];
  const glm::vec3& p2 = points_[b + 2];
  const glm::vec3& p3 = points_[(b + 3) % points_.size()];
  glm::vec3 d = BezierDerivative(p0, p1, p2, p3, w.u);
  if (!(glm::dot(d, d) > kTinySquared)) {
    // A handle lying on its anchor stops the curve for an instant; the way it moves on
    // is still defined, so look a little to either side along the path.
    float h = 1e-3f;
    d = PositionOn(Locate(std::min(t01 + h, 1.0f))) - PositionOn(Locate(std::max(t01 - h, 0.0f)));
    // If the neighbours coincide too, the segment's chord decides; a chord of no length leaves the
    // zero vector.
    if (!(glm::dot(d, d) > kTinySquared)) d = p3 - p0;
  }
  float len2 = glm::dot(d, d);
  return len2 > kTinySquared ? d / std::sqrt(len2) : glm::vec3(0.0f);
}

glm::vec3 SplinePath::Point(int i) const {
  if (points_.empty()) {
    Log::Error("spline path: point " + std::to_string(i) + " asked of an empty path");
    return glm::vec3(0.0f);
  }
  if (i < 0 || i >= PointCount()) {
    Log::Error("spline path: point " + std::to_string(i) + " is outside the path's " + std::to_string(PointCount()) +
               " points");
    return points_[i < 0 ? 0 : points_.size() - 1];
  }
  return points_[static_cast<size_t>(i)];
}

// Takes the tangent from the curve at w, where Sample blends stored facings instead, so between
// table samples the two directions can differ slightly.
PathPoint SplinePath::PointAt(float t, EndOfPath end) const {
  float t01 = ResolveTime(t, end);
  Where w = Locate(t01);
  return {PositionOn(w), TangentOn(w, t01)};
}

PathPose SplinePath::Sample(float t, EndOfPath end) const {
  const Where w = Locate(ResolveTime(t, end));
  return {PositionOn(w), FacingOn(w)};
}

glm::vec3 SplinePath::PositionAt(float t, EndOfPath end) const { return PositionOn(Locate(ResolveTime(t, end))); }

glm::vec3 SplinePath::DirectionAt(float t, EndOfPath end) const {
  float t01 = ResolveTime(t, end);
  return TangentOn(Locate(t01), t01);
}

AnchorPair SplinePath::AnchorData(int anchor) const {
  if (anchor < 0 || anchor >= anchorCount_) {
    Log::Error("spline path: anchor " + std::to_string(anchor) + " is outside the path's " +
               std::to_string(anchorCount_) + " anchors");
    return {};
  }
  return data_[static_cast<size_t>(anchor)];
}

// The tables depend on the points alone, so nothing is rebuilt. changed_ is raised even when the
// new pair equals the old one.
void SplinePath::SetAnchorData(int anchor, AnchorPair data) {
  if (anchor < 0 || anchor >= anchorCount_) {
    Log::Error("spline path: cannot set the data of anchor " + std::to_string(anchor) + " of a path with " +
               std::to_string(anchorCount_) + " anchors");
    return;
  }
  data_[static_cast<size_t>(anchor)] = data;
  changed_ = true;
}

}  // namespace engine
