/*
 * Turns the pooled path scene into a table of views by world and road level, and answers path
 * requests from it. InitList has to run first, since lookups in an empty table end in a logged
 * null. Requests go through GetPathItemView, which reads the road level anew, so a raised level
 * takes effect on the next call without rebuilding the table.
 */
#include "station/PathMgr.h"

#include "core/base/ObjectPool.h"
#include "core/tool/NumberText.h"
#include "economy/RoadMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace lapyard {

void PathMgr::InitList() {
  // Comes before the pool is asked for the root, so that the type is known if the template is
  // built then.
  PathItemView::Register();
  pathDic.clear();
  engine::GameObject* root = ObjectPool::Instance().Get("Road", "PathRoot", false);
  if (!root) return;  // the pool has logged the missing template
  pathRootGO_ = root->Ref();
  for (engine::GameObject* world : root->children()) {
    std::vector<PathItemView*>& list = pathDic.emplace_back();
    int j = 0;
    for (engine::GameObject* roadGO : world->children()) {
      if (PathItemView* view = roadGO->GetComponent<PathItemView>()) {
        // Zero-based place among the world's children: the third gets 2. The view chooses its
        // range of laps by it.
        view->RoadID = j;
        list.push_back(view);
      } else {
        engine::Log::Error("PathItemView is null with station :" + IntText(j));
      }
      ++j;
    }
  }
}

PathItemView* PathMgr::GetPathItemView(WorldId worldID) {
  // The level first: it may announce a rise, whose handlers may come back here.
  const int k = RoadMgr::Instance().GetRoadLevel(worldID) - 1;
  // The views go with the root; once it is destroyed there is nothing to hand out.
  const bool live = static_cast<bool>(pathRootGO_);
  // Level 2 gives k = 1; level 0 gives -1, which must be caught before the cast to size_t.
  if (live && worldID >= 0 && static_cast<size_t>(worldID) < pathDic.size() && k >= 0 &&
      static_cast<size_t>(k) < pathDic[static_cast<size_t>(worldID)].size()) {
    return pathDic[static_cast<size_t>(worldID)][static_cast<size_t>(k)];
  }
  engine::Log::Error("PathDic not contains " + IntText(k));
  return nullptr;
}

engine::SplinePathComponent* PathMgr::GetEnterPath(WorldId worldID) {
  PathItemView* view = GetPathItemView(worldID);
  if (!view) return nullptr;
  engine::SplinePathComponent* path = view->EnterPathList().empty() ? nullptr : view->EnterPathList().front();
  if (!path) engine::Log::Error("PathMgr: world " + IntText(worldID) + " has no enter path");
  return path;
}

engine::SplinePathComponent* PathMgr::GetOuterPath(WorldId worldID) {
  PathItemView* view = GetPathItemView(worldID);
  if (!view) return nullptr;
  engine::SplinePathComponent* path = view->OuterPathList().empty() ? nullptr : view->OuterPathList().front();
  if (!path) engine::Log::Error("PathMgr: world " + IntText(worldID) + " has no outer path");
  return path;
}

engine::SplinePathComponent* PathMgr::GetCarPath(WorldId worldID) {
  PathItemView* view = GetPathItemView(worldID);
  engine::SplinePathComponent* path = view ? view->GetCarPath(worldID) : nullptr;
  // Without a view this is a further message after GetPathItemView's own; the enter and outer
  // lookups return early instead.
  if (!path) engine::Log::Error("PathMgr: world " + IntText(worldID) + " has no lap path");
  return path;
}

}  // namespace lapyard
