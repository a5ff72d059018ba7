#pragma once
// The marker of one parking space: a scene object placed on the space it shows. The lot's
// view owns the markers; the marker only points at its space.

#include "engine/scene/ObjectRef.h"

namespace lapyard {

class ParkInfo;

class ParkItemView {
 public:
  explicit ParkItemView(engine::GameObject* marker);

  // Moves the marker onto the space and shows it.
  void SetData(ParkInfo* space);
  void ClearData() { CurParkInfo = nullptr; }

  ParkInfo* CurParkInfo = nullptr;
  engine::ObjectRef itemGO;
};

}  // namespace lapyard
