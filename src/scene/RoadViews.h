#pragma once
// The circuit of the current world: under "RoadRoot", one road view "View_{n}" per world
// (n = 1 for worlds 6 and 7, which drive world 0's circuits, else world + 1) with one
// child per road level, a road strip with kerbs laid along that level's lap. Views are
// built the first time their world is current and kept; the road level's child is the
// only one shown.

#include <array>

#include "economy/EconomyTypes.h"
#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"
#include "engine/scene/ObjectRef.h"

namespace lapyard {

class RoadViews : public Singleton<RoadViews> {
 public:
  static constexpr float kRoadWidth = 7.0f;

  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() {}
  void RefreshRoad();

  engine::GameObject* roadRoot() const { return roadRoot_.get(); }
  // The road view of a world, or null before it was first shown.
  engine::GameObject* RoadView(int world) const;
  static int TemplateNumber(int world) { return world == 6 || world == 7 ? 1 : world + 1; }

 private:
  friend class Singleton<RoadViews>;
  RoadViews() = default;
  void OnWorldChange(const MsgArgs& args);
  void OnGradeChange(const MsgArgs& args);
  void ShowWorld();
  engine::GameObject* BuildView(int world);

  engine::ObjectRef roadRoot_;
  std::array<engine::ObjectRef, kWorldCount> roadRootDic_;
};

}  // namespace lapyard
