/*
 * Sweeps a flat profile along a polyline into a triangle mesh, and prepares such polylines for it.
 * Paths first lose broken and repeated points; each point left then gets a frame, and the pieces
 * between frames are filled with quads, one per profile segment. The road builder calls that
 * sweep: with kerbs it cuts the path where the stripe colour changes, and passes a colour callback
 * that relies on those cuts. The thinning of straight stretches stands apart and shares just the
 * point clean-up.
 */
#include "engine/render/mesh/Extrude.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/physics/RayMath.h"

namespace engine::meshes {
namespace {

constexpr float kSamePoint = 1e-5f;
// Corners sharper than this keep a narrower strip instead of a long spike.
constexpr float kMitreLimit = 2.0f;

// Compares each point with the last one kept, so a run of tiny steps still yields a point once it
// has moved far enough. Neighbours in the result are therefore apart, which the normalizing in
// Extrude relies on.
std::vector<glm::vec3> DistinctPoints(std::span<const glm::vec3> path, bool closed) {
  std::vector<glm::vec3> points;
  points.reserve(path.size());
  for (const glm::vec3& p : path) {
    if (!std::isfinite(p.x + p.y + p.z)) continue;
    if (points.empty() || glm::distance(points.back(), p) > kSamePoint) points.push_back(p);
  }
  if (closed && points.size() > 2 && glm::distance(points.front(), points.back()) <= kSamePoint) points.pop_back();
  return points;
}

struct Frame {
  glm::vec3 right, up;
  float mitre;
};

glm::vec3 RightOf(const glm::vec3& tangent, const glm::vec3& up, const glm::vec3& previous) {
  const glm::vec3 r = glm::cross(tangent, up);
  const float len = glm::length(r);
  // Travelling straight along "up": keep the last right, or pick any.
  if (len < 1e-6f) return glm::length(previous) > 0.0f ? previous : glm::vec3(1, 0, 0);
  return r / len;
}

}  // namespace

Mesh Extrude(std::span<const glm::vec2> profile, std::span<const glm::vec3> path, const ExtrudeOptions& options) {
  Mesh m;
  const std::vector<glm::vec3> points = DistinctPoints(path, options.closed);
  if (points.size() < 2 || profile.size() < 2) {
    Log::Warning("extrusion skipped: it needs two distinct path points and two profile points");
    return m;
  }
  const glm::vec3 up = glm::length(options.up) > 0.0f ? glm::normalize(options.up) : glm::vec3(0, 1, 0);
  const bool closed = options.closed && points.size() > 2;
  const size_t n = points.size();
  const size_t segmentsAlong = closed ? n : n - 1;

  // A frame per path point: the tangent halves the turn, the mitre keeps the width.
  std::vector<Frame> frames(n);
  glm::vec3 lastRight(0.0f);
  for (size_t i = 0; i < n; ++i) {
    const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
    const glm::vec3 in = hasPrev ? glm::normalize(points[i] - points[(i + n - 1) % n]) : glm::vec3(0.0f);
    const glm::vec3 out = hasNext ? glm::normalize(points[(i + 1) % n] - points[i]) : glm::vec3(0.0f);
    // Both are unit vectors, so the sum points half-way through the turn; at an open end one is
    // zero and the other decides alone.
    glm::vec3 tangent = in + out;
    if (glm::length(tangent) < 1e-6f) tangent = hasNext ? out : in;  // a full turn back
    tangent = glm::normalize(tangent);
    const glm::vec3 right = RightOf(tangent, up, lastRight);
    lastRight = right;
    const glm::vec3 segment = hasNext ? out : in;
    // c is the cosine of half the turn. A right-angle bend gives 0.707 and a mitre of 1.41; the
    // limit of 2 is reached at a turn of 120 degrees, and an open end gives 1.
    const float c = std::fabs(glm::dot(tangent, segment));
    frames[i] = {right, glm::cross(right, tangent), std::min(1.0f / std::max(c, 1e-3f), kMitreLimit)};
  }

  std::vector<float> along(n + 1, 0.0f);
  // The last entry leads back to the first point: a closed path ends its final piece there, an
  // open one does not read it.
  for (size_t i = 1; i <= n; ++i) along[i] = along[i - 1] + glm::distance(points[i - 1], points[i % n]);
  std::vector<float> across(profile.size(), 0.0f);
  for (size_t j = 1; j < profile.size(); ++j) across[j] = across[j - 1] + glm::distance(profile[j - 1], profile[j]);
  const float acrossTotal = across.back() > 0.0f ? across.back() : 1.0f;
  const float uvLength = options.uvLength > 0.0f ? options.uvLength : 1.0f;

  // Every quad has its own corners, so colours may change from piece to piece and the
  // profile keeps hard edges; along the path the normals still run smoothly.
  const size_t profileSegments = profile.size() - 1;
  m.vertices.reserve(segmentsAlong * profileSegments * 4);
  m.indices.reserve(segmentsAlong * profileSegments * 6);
  for (size_t i = 0; i < segmentsAlong; ++i) {
    const size_t i1 = (i + 1) % n;
    const float mid = 0.5f * (along[i] + along[i + 1]);
    for (size_t j = 0; j < profileSegments; ++j) {
      const glm::vec2 d = profile[j + 1] - profile[j];
      const float dl = glm::length(d);
      // A repeated profile point gives no direction for a normal. The segment is left out but
      // still counts in j, so the numbers colourAt sees do not shift.
      if (dl <= 0.0f) continue;
      const glm::vec2 n2 = glm::vec2(-d.y, d.x) / dl;
      const glm::vec4 colour = options.colourAt ? options.colourAt(j, mid) : glm::vec4(1.0f);
      const uint32_t base = static_cast<uint32_t>(m.vertices.size());
      const size_t rings[2] = {i, i1};
      // The closing piece of a loop ends at the full length, not at 0, so its texture does not run
      // backwards over the whole loop.
      const float v[2] = {along[i] / uvLength, along[i + 1] / uvLength};
      for (int r = 0; r < 2; ++r) {
        const Frame& f = frames[rings[r]];
        const glm::vec3 normal = glm::normalize(f.right * n2.x + f.up * n2.y);
        for (size_t k = j; k <= j + 1; ++k) {
          Vertex vx;
          vx.position = points[rings[r]] + f.right * (profile[k].x * f.mitre) + f.up * profile[k].y;
          vx.normal = normal;
          vx.colour = colour;
          vx.uv = {across[k] / acrossTotal, v[r]};
          m.vertices.push_back(vx);
        }
      }
      // Corners: a = (ring i, point j), b = (i, j + 1), d = (i + 1, j), c = (i + 1, j + 1).
      const uint32_t a = base, b = base + 1, d2 = base + 2, c = base + 3;
      m.indices.insert(m.indices.end(), {a, b, d2, b, c, d2});
    }
  }
  m.Commit();
  return m;
}

namespace {

// The path with a point added at every stripe boundary, so no piece spans two stripes.
std::vector<glm::vec3> SplitAtStripes(std::span<const glm::vec3> path, bool closed, float stripe) {
  std::vector<glm::vec3> out;
  if (path.empty()) return out;
  const size_t n = path.size();
  const size_t pieces = closed ? n : n - 1;
  out.reserve(n * 2);
  float walked = 0.0f;
  float nextCut = stripe;
  for (size_t i = 0; i < pieces; ++i) {
    const glm::vec3 a = path[i], b = path[(i + 1) % n];
    const float len = glm::distance(a, b);
    out.push_back(a);
    if (!std::isfinite(len) || len <= 0.0f) continue;
    // With a stripe of 1.5, a first piece of length 4 is cut at 1.5 and 3; nextCut is then 4.5, so
    // the next piece is cut 0.5 in. A cut within kSamePoint of the piece's end is left to the path
    // point there.
    while (nextCut < walked + len - kSamePoint) {
      out.push_back(a + (b - a) * ((nextCut - walked) / len));
      nextCut += stripe;
    }
    walked += len;
    // The path point just reached already serves as this cut, so go on to the next one.
    if (nextCut <= walked + kSamePoint) nextCut += stripe;
  }
  if (!closed) out.push_back(path[n - 1]);
  return out;
}

}  // namespace

Mesh RoadStrip(std::span<const glm::vec3> path, const RoadStripOptions& o) {
  const float hw = std::fabs(o.width) * 0.5f;
  const float k = std::fabs(o.kerbWidth), kh = std::fabs(o.kerbHeight);
  ExtrudeOptions options;
  options.closed = o.closed;
  options.uvLength = o.uvLength;
  if (!(k > 0.0f)) {
    const glm::vec2 profile[] = {{-hw, 0.0f}, {hw, 0.0f}};
    options.colourAt = [&o](size_t, float) { return o.road; };
    return Extrude(profile, path, options);
  }
  // Left kerb (outer side, top, inner side), the road, then the right kerb mirrored.
  const glm::vec2 profile[] = {{-hw - k, 0.0f}, {-hw - k, kh}, {-hw, kh}, {-hw, 0.0f},
                               {hw, 0.0f},      {hw, kh},      {hw + k, kh}, {hw + k, 0.0f}};
  constexpr size_t kRoadSegment = 3;
  // With a stripe of 0, nextCut in SplitAtStripes would never move on.
  const float stripe = o.stripeLength > 0.01f ? o.stripeLength : 0.01f;
  // The distance is the middle of a piece, which the cuts keep inside one stripe: with stripes of
  // 1.5, 0.75 gives 0 and kerbA, 2.25 gives 1 and kerbB.
  options.colourAt = [&o, stripe](size_t segment, float distance) {
    if (segment == kRoadSegment) return o.road;
    return static_cast<long>(std::floor(distance / stripe)) % 2 == 0 ? o.kerbA : o.kerbB;
  };
  const std::vector<glm::vec3> split = SplitAtStripes(DistinctPoints(path, o.closed), o.closed, stripe);
  return Extrude(profile, split, options);
}

std::vector<glm::vec3> DropStraightPoints(std::span<const glm::vec3> path, float tolerance, bool closed) {
  const std::vector<glm::vec3> points = DistinctPoints(path, closed);
  if (points.size() < 3 || !(tolerance > 0.0f)) return points;
  const size_t n = points.size();
  // A closed path walks on to its first point again, which ends the last stretch.
  const size_t last = closed ? n : n - 1;
  auto at = [&](size_t i) -> const glm::vec3& { return points[i % n]; };
  std::vector<glm::vec3> out;
  out.reserve(n);
  out.push_back(points[0]);
  size_t anchor = 0;
  for (size_t end = 2; end <= last; ++end) {
    bool straight = true;
    // Rechecks the whole stretch for each new end, so small deviations cannot add up unnoticed.
    for (size_t k = anchor + 1; k < end && straight; ++k) straight = DistanceToSegment(at(k), at(anchor), at(end)) <= tolerance;
    if (!straight) {
      anchor = end - 1;
      out.push_back(at(anchor));
    }
  }
  if (!closed) out.push_back(points[n - 1]);
  return out;
}

}  // namespace engine::meshes
