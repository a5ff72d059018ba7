/*
 * Turns spline paths into polylines and measures ground distances to them. PlainLap, Laps and
 * Walks look paths up through PathsOf, SampleLap and SampleWalk cut a path into points, and
 * GroundDistance takes such points, with its closed flag matching how they were sampled. The
 * lookups hand back the path set's own components, not copies.
 */
#include "scene/LapPolyline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "station/PathItemView.h"
#include "station/PathMgr.h"

namespace lapyard {

namespace {

// Points about `step` apart by arc length; a closed path does not repeat its first point,
// an open one ends on its last.
std::vector<glm::vec3> Sample(const engine::SplinePathComponent& path, float step, bool closed) {
  std::vector<glm::vec3> out;
  const float length = path.path().Length();
  // Written as negated comparisons so that NaN is turned away too.
  if (!(length > 0.0f) || !(step > 0.0f)) return out;
  // For length 100 and step 4, n is 25: a lap gets 25 points at 0/25 to 24/25, a walk 26 with the
  // last at 25/25. Length 10 and step 2 would give 5, raised to 16, so the points lie 0.625 apart.
  const int n = std::clamp(static_cast<int>(std::ceil(length / step)), 16, 1024);
  const int count = closed ? n : n + 1;
  out.reserve(static_cast<size_t>(count));
  const engine::EndOfPath end = closed ? engine::EndOfPath::Loop : engine::EndOfPath::Stop;
  for (int i = 0; i < count; ++i) out.push_back(path.PositionAt(static_cast<float>(i) / static_cast<float>(n), end));
  return out;
}

}  // namespace

std::vector<glm::vec3> SampleLap(const engine::SplinePathComponent& lap, float step) { return Sample(lap, step, true); }

std::vector<glm::vec3> SampleWalk(const engine::SplinePathComponent& walk, float step) { return Sample(walk, step, false); }

float GroundDistance(const glm::vec3& p, std::span<const glm::vec3> line, bool closed) {
  float best = std::numeric_limits<float>::max();
  const glm::vec2 q(p.x, p.z);
  if (line.size() == 1) return glm::length(q - glm::vec2(line[0].x, line[0].z));
  // Three points make three segments when closed, two when open. An empty line must not subtract
  // 1, which would wrap the unsigned size.
  const size_t segments = closed ? line.size() : line.size() - (line.empty() ? 0 : 1);
  for (size_t i = 0; i < segments; ++i) {
    const glm::vec2 a(line[i].x, line[i].z);
    const glm::vec3& nb = line[(i + 1) % line.size()];
    const glm::vec2 b(nb.x, nb.z);
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // From a (0, 0) to b (10, 0), q (4, 3) gives t 0.4 and distance 3; q (14, 3) is clamped to b
    // and gives 5. Two equal points take t 0 instead of dividing by zero.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(q - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    best = std::min(best, glm::length(q - (a + ab * t)));
  }
  return best;
}

namespace {

// The paths of a world at a road level, as the path root lays them out: a child per world,
// in it a child per road level.
const PathItemView* PathsOf(int world, int roadLevel) {
  const engine::GameObject* root = PathMgr::Instance().pathRootGO();
  // Worlds count from 0 and road levels from 1, so level 1 is child 0; negatives must go before
  // the casts to size_t.
  if (!root || world < 0 || roadLevel < 1) return nullptr;
  const auto& worlds = root->children();
  if (static_cast<size_t>(world) >= worlds.size()) return nullptr;
  const auto& levels = worlds[static_cast<size_t>(world)]->children();
  if (static_cast<size_t>(roadLevel - 1) >= levels.size()) return nullptr;
  return levels[static_cast<size_t>(roadLevel - 1)]->GetComponent<PathItemView>();
}

}  // namespace

const engine::SplinePathComponent* PlainLap(int world, int roadLevel) {
  const PathItemView* view = PathsOf(world, roadLevel);
  if (!view || view->CarPathList().empty()) return nullptr;
  return view->CarPathList().front();
}

std::vector<const engine::SplinePathComponent*> Laps(int world, int roadLevel) {
  const PathItemView* view = PathsOf(world, roadLevel);
  if (!view) return {};
  return {view->CarPathList().begin(), view->CarPathList().end()};
}

std::vector<const engine::SplinePathComponent*> Walks(int world) {
  std::vector<const engine::SplinePathComponent*> out;
  const PathItemView* view = PathsOf(world, 1);
  if (!view) return out;
  for (const auto* list : {&view->EnterPathList(), &view->OuterPathList()}) out.insert(out.end(), list->begin(), list->end());
  return out;
}

}  // namespace lapyard
