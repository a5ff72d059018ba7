#pragma once
// The ground of the current world with its station and scenery: the scene object "Scene"
// holds "Arrow/arrow" (the way out of the lot, hidden in world 2) and "Plane", under which
// the current world's "Plane {w + 1}" stands. Planes are built the first time their world
// is shown and kept; a world change only swaps which one is active.

#include <array>

#include "economy/EconomyTypes.h"
#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"
#include "engine/scene/ObjectRef.h"

namespace lapyard {

class PlaneView : public Singleton<PlaneView> {
 public:
  static constexpr int HIDE_ARROW_INDEX = 2;

  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() {}
  void Refresh();

  engine::GameObject* sceneTR() const { return sceneTR_.get(); }
  engine::GameObject* currentPlane() const { return currentPlane_.get(); }

 private:
  friend class Singleton<PlaneView>;
  PlaneView() = default;
  void OnWorldChange(const MsgArgs& args);
  engine::GameObject* BuildPlane(int world);

  engine::ObjectRef sceneTR_, arrowGO_, planeRoot_, currentPlane_;
  std::array<engine::ObjectRef, kWorldCount> planes_;
};

}  // namespace lapyard
