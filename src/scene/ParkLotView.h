#pragma once
// The markers of the 24 parking spaces: "ParkViews" holds one "Park" marker per space,
// painted lines on the lot around where a car stands. Every world's lot has the same
// layout, so the markers are placed once.

#include "core/startup/Singleton.h"
#include "engine/scene/ObjectRef.h"

namespace lapyard {

class ParkLotView : public Singleton<ParkLotView> {
 public:
  void Init();
  engine::GameObject* parkViewTR() const { return parkViewTR_.get(); }

 private:
  friend class Singleton<ParkLotView>;
  ParkLotView() = default;

  engine::ObjectRef parkViewTR_;
};

}  // namespace lapyard
