/*
 * Turns a list of points into motion at even speed in two stages. The first walks the path once
 * and stores the running length at each sample; the second takes a fraction of the total length,
 * finds the samples around it and turns them back into a segment and a position on it. Both need
 * the same points, type and steps, because a table index is read as segment * steps + sample.
 */
#include "engine/tween/TweenMath.h"

#include <algorithm>
#include <cmath>

namespace engine::tween_detail {
namespace {

// Point u in [0, 1] on segment i, the curve through every point; the ends are extended by
// mirroring their neighbour so the first and last segments need no extra control points.
glm::vec3 CurvePoint(const std::vector<glm::vec3>& p, size_t i, float u) {
  const size_t last = p.size() - 1;
  const glm::vec3 p1 = p[i];
  const glm::vec3 p2 = p[i + 1];
  const glm::vec3 p0 = i > 0 ? p[i - 1] : 2.0f * p1 - p2;
  const glm::vec3 p3 = i + 2 <= last ? p[i + 2] : 2.0f * p2 - p1;
  const float u2 = u * u;
  const float u3 = u2 * u;
  return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

glm::vec3 PointAt(const std::vector<glm::vec3>& p, PathType type, int steps, size_t sample) {
  // The cap keeps i + 1 inside the points, so sample 20 of 3 points at 10 steps is segment 1 at u
  // = 1.
  const size_t segment = std::min(sample / static_cast<size_t>(steps), p.size() - 2);
  const float u = static_cast<float>(sample - segment * static_cast<size_t>(steps)) / static_cast<float>(steps);
  if (type == PathType::Linear) return glm::mix(p[segment], p[segment + 1], u);
  return CurvePoint(p, segment, u);
}

}  // namespace

void BuildArcTable(const std::vector<glm::vec3>& points, PathType type, int steps, std::vector<float>& arc) {
  arc.clear();
  if (points.size() < 2) return;
  const size_t samples = (points.size() - 1) * static_cast<size_t>(steps) + 1;
  arc.resize(samples);
  arc[0] = 0.0f;
  glm::vec3 previous = points[0];
  for (size_t s = 1; s < samples; ++s) {
    // Taking the end point directly keeps curve rounding out of it.
    const glm::vec3 p = s + 1 == samples ? points.back() : PointAt(points, type, steps, s);
    arc[s] = arc[s - 1] + glm::distance(previous, p);
    previous = p;
  }
}

glm::vec3 SamplePath(const std::vector<glm::vec3>& points, PathType type, int steps, const std::vector<float>& arc,
                     float fraction) {
  if (points.empty()) return glm::vec3(0.0f);
  // A path whose points all coincide has length 0 and stays at its last point.
  if (points.size() < 2 || arc.size() < 2 || !(arc.back() > 0.0f)) return points.back();
  const float f = std::clamp(fraction, 0.0f, 1.0f);
  if (f >= 1.0f) return points.back();
  // Straight points at x = 0, 1, 4 give lengths 0, 1, 4. At fraction 0.5, s = 2, k = 1 and local =
  // (2 - 1) / 3, so the result is x = 2.
  const float s = f * arc.back();
  // The last sample whose running length is not beyond s.
  size_t k = static_cast<size_t>(std::upper_bound(arc.begin(), arc.end(), s) - arc.begin());
  k = std::clamp<size_t>(k, 1, arc.size() - 1) - 1;
  const float span = arc[k + 1] - arc[k];
  const float local = span > 0.0f ? (s - arc[k]) / span : 0.0f;
  const size_t segment = std::min(k / static_cast<size_t>(steps), points.size() - 2);
  const float u = (static_cast<float>(k - segment * static_cast<size_t>(steps)) + local) / static_cast<float>(steps);
  if (type == PathType::Linear) return glm::mix(points[segment], points[segment + 1], u);
  return CurvePoint(points, segment, u);
}

}  // namespace engine::tween_detail
