#include "scene/LapPolyline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "station/PathItemView.h"
#include "station/PathMgr.h"

namespace lapyard {

std::vector<glm::vec3> SampleLap(const engine::SplinePathComponent& lap, float step) {
  std::vector<glm::vec3> out;
  const float length = lap.path().Length();
  if (!(length > 0.0f) || !(step > 0.0f)) return out;
  const int n = std::clamp(static_cast<int>(std::ceil(length / step)), 16, 1024);
  out.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    out.push_back(lap.PositionAt(static_cast<float>(i) / static_cast<float>(n), engine::EndOfPath::Loop));
  }
  return out;
}

float GroundDistance(const glm::vec3& p, std::span<const glm::vec3> loop) {
  float best = std::numeric_limits<float>::max();
  const glm::vec2 q(p.x, p.z);
  for (size_t i = 0; i < loop.size(); ++i) {
    const glm::vec2 a(loop[i].x, loop[i].z);
    const glm::vec3& nb = loop[(i + 1) % loop.size()];
    const glm::vec2 b(nb.x, nb.z);
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(q - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    best = std::min(best, glm::length(q - (a + ab * t)));
  }
  return best;
}

const engine::SplinePathComponent* PlainLap(int world, int roadLevel) {
  const engine::GameObject* root = PathMgr::Instance().pathRootGO();
  if (!root || world < 0 || roadLevel < 1) return nullptr;
  const auto& worlds = root->children();
  if (static_cast<size_t>(world) >= worlds.size()) return nullptr;
  const auto& levels = worlds[static_cast<size_t>(world)]->children();
  if (static_cast<size_t>(roadLevel - 1) >= levels.size()) return nullptr;
  const PathItemView* view = levels[static_cast<size_t>(roadLevel - 1)]->GetComponent<PathItemView>();
  if (!view || view->CarPathList().empty()) return nullptr;
  return view->CarPathList().front();
}

}  // namespace lapyard
