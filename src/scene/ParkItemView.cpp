/*
 * Points a marker at a parking space; given a space and a live object, it also moves the marker
 * there and shows it.
 */
#include "scene/ParkItemView.h"

#include "engine/scene/GameObject.h"
#include "station/ParkInfo.h"

namespace lapyard {

ParkItemView::ParkItemView(engine::GameObject* marker) : itemGO(marker ? marker->Ref() : engine::ObjectRef{}) {}

void ParkItemView::SetData(ParkInfo* space) {
  CurParkInfo = space;
  engine::GameObject* go = itemGO.get();
  if (!go || !space) return;
  go->SetWorldPosition(space->ParkPos());
  go->SetActive(true);
}

}  // namespace lapyard
