#pragma once
// The markers of the current world's 24 parking spaces: "ParkViews" holds one copy of the
// pooled "Env/Park" marker per space, each placed on its space by ParkMgr's positions, so
// the lines on the lot and the cars standing in them come from one source.

#include <vector>

#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"
#include "engine/scene/ObjectRef.h"
#include "scene/ParkItemView.h"

namespace lapyard {

class ParkViews : public Singleton<ParkViews> {
 public:
  // After ParkMgr, whose spaces the markers show.
  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() {}
  // A marker on every space of the current world.
  void InitList();

  engine::GameObject* parkViewTR() const { return parkViewTR_.get(); }
  const std::vector<ParkItemView>& ItemProxyList() const { return itemProxyList; }

 private:
  friend class Singleton<ParkViews>;
  ParkViews() = default;

  void OnWorldChange(const MsgArgs& args);
  void OnParkInfoChange(const MsgArgs& args);
  engine::GameObject* NewMarker();

  engine::ObjectRef itemTemplate;
  engine::ObjectRef parkViewTR_;
  std::vector<ParkItemView> itemProxyList;
};

}  // namespace lapyard
