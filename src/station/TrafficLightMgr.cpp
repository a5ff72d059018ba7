/*
 * Switches the exit light as cars of the current world start and finish pulling out, and keeps the
 * lot picture in step with the car data. IsOpen holds the last state, and SetTrafficLight acts
 * only when the polled state differs from it, so CanSupplementCar goes out once per switch to red,
 * not every frame. Drawing goes through ItemView, which may be null.
 */
#include "station/TrafficLightMgr.h"

#include "core/bus/Send.h"
#include "core/base/ObjectPool.h"
#include "core/tool/NumberText.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "economy/BottomDataMgr.h"
#include "station/CarMgr.h"
#include "station/ParkMgr.h"
#include "station/TrafficLightItemView.h"

namespace lapyard {

void TrafficLightMgr::Init() {
  TrafficLightItemView::Register();
  if (engine::GameObject* go = ObjectPool::Instance().Get("Env", "Redlight", false)) {
    itemView = go->GetOrAddComponent<TrafficLightItemView>();
    itemObject_ = go->Ref();
    itemView->Collect();
    // A light without its parts still switches; it only has nothing to show.
    if (!itemView->HasParkViews() || !itemView->HasLight()) {
      engine::Log::Error("TrafficLightMgr: the light Redlight lacks its parkView or readLight child");
    }
  }
  InitMsg();
}

// itemView is a plain pointer that would dangle once its object is destroyed; the reference beside
// it tells whether the object still lives.
TrafficLightItemView* TrafficLightMgr::ItemView() const { return itemObject_ ? itemView : nullptr; }

void TrafficLightMgr::InitMsg() {
  Send::RegisterMsg<&TrafficLightMgr::OnStationChange>(SendType::WorldChange, this);
  Send::RegisterMsg<&TrafficLightMgr::OnBottomDataChange>(SendType::BottomDataChange, this);
}

void TrafficLightMgr::ClearMsg() {
  Send::UnregisterMsg<&TrafficLightMgr::OnStationChange>(SendType::WorldChange, this);
  Send::UnregisterMsg<&TrafficLightMgr::OnBottomDataChange>(SendType::BottomDataChange, this);
}

void TrafficLightMgr::OnStationChange(const MsgArgs&) { SetPark(); }

void TrafficLightMgr::OnBottomDataChange(const MsgArgs&) { SetPark(); }

void TrafficLightMgr::SetPark() {
  const BottomDataInfo* car = BottomDataMgr::Instance().GetCurDatas().carData;
  // Count to index: an attribute of 6 gives 5. Without car data the result is -1, which has no
  // picture, so all are hidden.
  const int i = static_cast<int>((car ? car->GetAttribute() : 0.0f) - 1.0f);
  if (TrafficLightItemView* view = ItemView()) view->SetParkViews(i);
}

void TrafficLightMgr::SetTrafficLight() {
  const int w = WorldMgr::Instance().WorldID();
  const bool empty = CarMgr::Instance().IsEmptyDriveCar(w);
  if (IsOpen && empty) {
    // Set before the message, so a handler that reads IsOpen already finds it false.
    IsOpen = false;
    Send::SendMsg(SendType::CanSupplementCar, w);
    if (TrafficLightItemView* view = ItemView()) view->SetLight(false);
  } else if (!IsOpen && !empty) {
    IsOpen = true;
    if (TrafficLightItemView* view = ItemView()) view->SetLight(true);
  }
}

}  // namespace lapyard
