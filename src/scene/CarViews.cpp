/*
 * Keeps pooled car views in step with the current world's cars. Init registers the component types
 * and models before any view is created, then subscribes to messages; adding or changing a car
 * runs InitList, and a world change first clears the views. InitList reuses views where it can,
 * and NewView extends the list when none is free.
 */
#include "scene/CarViews.h"

#include "core/bus/Send.h"
#include "core/base/ObjectPool.h"
#include "economy/WorldMgr.h"
#include "engine/scene/GameObject.h"
#include "scene/CarModels.h"
#include "station/CarInfo.h"
#include "scene/CarItemView.h"
#include "station/CarMgr.h"
#include "scene/CarModelParts.h"
#include "station/ParkMgr.h"
#include "scene/CarTrail.h"

namespace lapyard {

void CarViews::Init() {
  CarTrail::Register();
  RegisterCarModelParts();
  RegisterCarModels();
  matOpacity = engine::Materials::Load("car");
  matTransparent = engine::Materials::Load("car_Transparent");
  // A repeated Init keeps the existing root and the views under it.
  if (!carViewRoot_) carViewRoot_ = engine::GameObject::Create("CarViewRoot")->Ref();
  // A world holds at most a car a space: the list never grows during play.
  itemViewList.reserve(ParkMgr::PARK_COUNT);
  InitMsg();
}

void CarViews::InitMsg() {
  Send::RegisterMsg<&CarViews::OnOpaque>(SendType::Opaque, this);
  Send::RegisterMsg<&CarViews::OnWorldChange>(SendType::WorldChange, this);
  Send::RegisterMsg<&CarViews::OnCurrentCarInfoChange>(SendType::CurrentCarInfoChange, this);
}

void CarViews::ClearMsg() {
  Send::UnregisterMsg<&CarViews::OnOpaque>(SendType::Opaque, this);
  Send::UnregisterMsg<&CarViews::OnWorldChange>(SendType::WorldChange, this);
  Send::UnregisterMsg<&CarViews::OnCurrentCarInfoChange>(SendType::CurrentCarInfoChange, this);
}

CarItemView* CarViews::NewView() {
  engine::GameObject* root = carViewRoot_.get();
  // Makes the root again if the old one no longer exists.
  if (!root) root = (carViewRoot_ = engine::GameObject::Create("CarViewRoot")->Ref()).get();
  engine::GameObject* go = ObjectPool::Instance().Get("Car", "Car", root, true);
  if (!go) return nullptr;
  go->SetActive(false);
  auto* view = go->AddComponent<CarItemView>();
  view->Init();
  itemViewList.push_back(view);
  return view;
}

void CarViews::InitList() {
  std::vector<CarInfo*>* cars = CarMgr::Instance().GetCurrentInfoList();
  if (!cars) return;
  for (CarInfo* car : *cars) {
    // A car with no state is not placed and gets no view.
    if (car->CurCarState() == CarState::None) continue;
    CarItemView* view = nullptr;
    // The whole list is searched for the car's own key before a free view is taken; taking the
    // first free one at once could give a car two views.
    for (CarItemView* v : itemViewList) {
      if (v->SaveKey == car->SaveKey()) {
        view = v;
        break;
      }
    }
    if (!view) {
      for (CarItemView* v : itemViewList) {
        if (v->SaveKey.empty()) {
          view = v;
          break;
        }
      }
    }
    if (!view) view = NewView();
    if (view) view->SetData(car);
  }
}

CarItemView* CarViews::ViewOf(const CarInfo* car) const {
  for (CarItemView* v : itemViewList) {
    // The null test keeps a null car from matching a view that is bound to nothing.
    if (car && v->CurCarInfo == car) return v;
  }
  return nullptr;
}

void CarViews::OnOpaque(const MsgArgs&) {
  for (CarItemView* v : itemViewList) v->SetTransparentMat(false);
}

void CarViews::OnWorldChange(const MsgArgs&) {
  // Clearing comes first so InitList finds these views free.
  for (CarItemView* v : itemViewList) v->ClearData(true);
  InitList();
}

void CarViews::OnCurrentCarInfoChange(const MsgArgs&) { InitList(); }

}  // namespace lapyard
