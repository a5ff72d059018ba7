#pragma once
// The station's own scene objects that are neither cars, customers, road nor refits:
// "SceneItemView" (from the pool folder "Env") with the sign's counters, the tip over the
// waiting area, the fireworks and the money bag "ClickGold". Its per-frame step runs the
// bag's timer, and a tap on the landed bag (ClickStationGold) collects it.

#include <memory>

#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"
#include "engine/scene/ObjectRef.h"
#include "scene/ClickGold.h"

namespace lapyard {

class SceneItemView;

class SceneViews : public Singleton<SceneViews> {
 public:
  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() {}
  void Update();

  engine::GameObject* itemView() const { return itemView_.get(); }
  // Null before Init (and without its template).
  SceneItemView* sceneItemView() const;
  // Null before Init.
  ClickGold* clickGold() const { return clickGold_.get(); }

 private:
  friend class Singleton<SceneViews>;
  SceneViews() = default;
  void OnClickStationGold(const MsgArgs& args);
  void OnGoldChange(const MsgArgs& args);
  void OnClearCarInfo(const MsgArgs& args);
  void OnWorldChange(const MsgArgs& args);
  void OnCarCount(const MsgArgs& args);
  void OnHumanCount(const MsgArgs& args);

  engine::ObjectRef itemView_;
  std::unique_ptr<ClickGold> clickGold_;
};

}  // namespace lapyard
