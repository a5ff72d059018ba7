/*
 * Builds a view's path lists from one road level of a JSON content file and draws random laps from
 * the first list. The template factory stores the file name and level; the fill run on waking
 * finds the road entry and makes a child object with a spline component per path. The lists hold
 * plain pointers to components on those children, so they are good only while the children live.
 * Drawing goes by RoadID, which the fill does not set.
 */
#include "station/PathItemView.h"

#include <nlohmann/json.hpp>

#include "core/tool/NumberText.h"
#include "economy/RefitMgr.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/spline/SplinePathJson.h"

namespace lapyard {
namespace {

// The road entry of the content file, or null (logged).
const nlohmann::json* FindRoad(const nlohmann::json& content, std::string_view file, int road) {
  // Entries that are not objects, or whose "road" is not an integer, are passed over; of two with
  // the same level the first wins. The result points into content and lives no longer than it
  // does.
  const auto roads = content.find("roads");
  if (roads != content.end() && roads->is_array()) {
    for (const nlohmann::json& r : *roads) {
      const auto level = r.find("road");
      if (r.is_object() && level != r.end() && level->is_number_integer() && level->get<int>() == road) return &r;
    }
  }
  engine::Log::Error("PathItemView: " + std::string(file) + " has no road level " + IntText(road));
  return nullptr;
}

}  // namespace

void PathItemView::Awake() {
  if (!file.empty()) Fill();
}

void PathItemView::Fill() {
  const nlohmann::json* content = engine::Resources::LoadTemplate(file);
  if (!content) {
    engine::Log::Error("PathItemView: no path content " + file);
    return;
  }
  const nlohmann::json* roadEntry = FindRoad(*content, file, road);
  if (!roadEntry) return;
  const struct {
    const char* key;
    std::vector<engine::SplinePathComponent*>* list;
  } groups[] = {{"lap", &carPathList}, {"enter", &enterPathList}, {"outer", &outerPathList}};
  for (const auto& g : groups) {
    g.list->clear();
    const auto paths = roadEntry->find(g.key);
    if (paths == roadEntry->end() || !paths->is_array()) {
      engine::Log::Error("PathItemView: road level " + IntText(road) + " of " + file + " has no \"" + g.key +
                         "\" list");
      // A missing list leaves only its own group empty; the remaining groups are still read.
      continue;
    }
    int k = 0;
    for (const nlohmann::json& p : *paths) {
      const std::string where = file + " road " + IntText(road) + " " + g.key + " " + IntText(k);
      // k counts named entries too, so an unnamed third lap is called "lap2".
      std::string name = g.key + IntText(k);
      if (p.is_object()) {
        if (auto n = p.find("name"); n != p.end() && n->is_string()) name = n->get<std::string>();
      }
      engine::GameObject* child = engine::GameObject::Create(name, &gameObject());
      g.list->push_back(child->AddComponent<engine::SplinePathComponent>(engine::SplinePathFromJson(p, where)));
      ++k;
    }
  }
}

engine::SplinePathComponent* PathItemView::GetCarPath(WorldId worldID) const {
  const int n = static_cast<int>(carPathList.size());
  if (n <= 0) {
    engine::Log::Error("Try get the car path fail " + IntText(n));
    return nullptr;
  }
  const int speedUp = RefitMgr::Instance().GetRefitLevel(worldID, RefitType::SpeedUp);
  int lo = 0;
  int hi = n;
  // The world-1 exception looks at the current world, not at the world asked for.
  if (RoadID == 0 || WorldMgr::Instance().WorldID() == 1) {
    lo = 0;
    hi = n;
  } else if ((RoadID == 1 || RoadID == 2) && speedUp <= 2) {
    lo = 0;
    hi = 1;
  } else {
    // The variants start at index 1: three laps give lo = 1, hi = 3, with hi standing one past the
    // last. A lone lap gives 1 and 1, and the clamp below turns a pick of 1 into 0.
    lo = 1;
    hi = n;
  }
  int pick = engine::Random::Global().Range(lo, hi);
  if (pick > n - 1) pick = n - 1;
  return carPathList[static_cast<size_t>(pick)];
}

void PathItemView::Register() {
  engine::ComponentRegistry::Register(std::string(kTypeName), [](engine::GameObject& go, const nlohmann::json& e) {
    auto* view = go.AddComponent<PathItemView>();
    view->file = engine::TemplateString(e, "file", "");
    view->road = engine::TemplateInt(e, "road", 0);
    return static_cast<engine::Component*>(view);
  });
}

}  // namespace lapyard
