#pragma once
// The light at the lot's exit: green while cars of the current world pull out, red once the
// last of them is on its lap, and that switch to red tells the waiting cars to move up a row
// (CanSupplementCar [world]). It also shows the picture of the lot that matches the current
// world's usable spaces.

#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"
#include "engine/scene/ObjectRef.h"

namespace lapyard {

class TrafficLightItemView;

class TrafficLightMgr : public Singleton<TrafficLightMgr> {
 public:
  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() { SetPark(); }
  // Every frame of play: SetTrafficLight.
  void Update() { SetTrafficLight(); }

  void SetPark();
  void SetTrafficLight();

  // Green.
  bool IsOpen = false;
  // Null when the scene has no light; the switching goes on without it.
  TrafficLightItemView* ItemView() const;

 private:
  friend class Singleton<TrafficLightMgr>;
  TrafficLightMgr() = default;

  void OnStationChange(const MsgArgs& args);
  void OnBottomDataChange(const MsgArgs& args);

  TrafficLightItemView* itemView = nullptr;
  engine::ObjectRef itemObject_;
};

}  // namespace lapyard
