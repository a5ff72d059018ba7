#pragma once
// The station decorations of every world: under "RefitRoot", the view "refit{w + 1}" of a
// world from the pool folder "Refit", taken the first time the world is current and kept;
// a world change only switches which one shows. Purchases animate only in the world on
// screen; a change in another world only re-syncs that world's view.

#include <array>
#include <string_view>

#include "core/base/Singleton.h"
#include "core/bus/MsgArgs.h"
#include "economy/EconomyTypes.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class GameObject;
}

namespace lapyard {

class Refit;

class RefitViews : public Singleton<RefitViews> {
 public:
  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() {}

  // The current world's balloon element, or null (logged when that world has no view).
  engine::GameObject* GetBallonTrans() const;

  engine::GameObject* refitRoot() const { return refitRoot_.get(); }
  // The view of a world, or null before it was first current (or when it is missing).
  Refit* RefitOf(int world) const;
  // Refit::ShownElements of a world's view; -1 before the view was built.
  int ShownElements(int world, std::string_view id) const;

 private:
  friend class Singleton<RefitViews>;
  RefitViews() = default;

  void OnWorldChange(const MsgArgs& args);
  void OnGradeChange(const MsgArgs& args);
  void OnRefitInfoChange(const MsgArgs& args);
  void OnRefitInfoAllChange(const MsgArgs& args);
  void ShowWorld();

  engine::ObjectRef refitRoot_;
  std::array<engine::ObjectRef, kWorldCount> refitRootDic_;
};

}  // namespace lapyard
