#pragma once
// Finds the paths of a world for its current road level: the laps the cars drive, the path
// customers walk in on and the one they leave by. The path sets come from the pooled scene
// object "PathRoot" of group "Road": child i is world i, its children are road levels 1..3.
//
//   engine::SplinePathComponent* lap = PathMgr::Instance().GetCarPath(world);   // null: skip

#include <vector>

#include "economy/EconomyTypes.h"
#include "core/base/Singleton.h"
#include "engine/scene/ObjectRef.h"
#include "engine/spline/SplinePathComponent.h"
#include "station/PathItemView.h"

namespace lapyard {

class PathMgr : public Singleton<PathMgr> {
 public:
  // After the road levels and the refits.
  void Init() { InitList(); }
  void InitList();
  void InitMsg() {}
  void ClearMsg() {}
  void Clear() {}
  void StartBattle() {}

  // The set of the world's current road level. Asking may announce a new road level
  // (UnlockRoad) before the set is looked up; null (logged) when there is none.
  PathItemView* GetPathItemView(WorldId worldID);
  // Entry 0 of the set's enter / outer list, a lap drawn by the set; null (logged) when missing.
  engine::SplinePathComponent* GetEnterPath(WorldId worldID);
  engine::SplinePathComponent* GetOuterPath(WorldId worldID);
  engine::SplinePathComponent* GetCarPath(WorldId worldID);

  engine::GameObject* pathRootGO() const { return pathRootGO_.get(); }

 private:
  friend class Singleton<PathMgr>;
  PathMgr() = default;

  engine::ObjectRef pathRootGO_;
  // pathDic: by world index, position k holding road level k + 1.
  std::vector<std::vector<PathItemView*>> pathDic;
};

}  // namespace lapyard
