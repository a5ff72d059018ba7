/*
 * Keeps markers on the parking spaces of the current world. Init prepares the mesh, the hidden
 * template and the root, then InitList binds markers to spaces and InitMsg has it run again on a
 * world change. Markers are rebound rather than rebuilt, so the list grows but does not shrink.
 */
#include "scene/ParkViews.h"

#include <memory>

#include "core/bus/Send.h"
#include "core/base/ObjectPool.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/res/Resources.h"
#include "scene/SceneryBuilder.h"
#include "station/ParkMgr.h"

namespace lapyard {

void ParkViews::Init() {
  // The marker's painted lines, shared by every marker.
  engine::MeshLibrary::Register("Env/ParkMarker", std::make_shared<const engine::Mesh>(BuildParkMarker()));
  // This test and the root's let a second Init keep the template and root it already has.
  if (!itemTemplate) {
    if (engine::GameObject* t = ObjectPool::Instance().Get("Env", "Park", false)) {
      t->SetActive(false);
      itemTemplate = t->Ref();
    }
  }
  if (!parkViewTR_) parkViewTR_ = engine::GameObject::Create("ParkViews")->Ref();
  itemProxyList.reserve(ParkMgr::PARK_COUNT);
  InitList();
  InitMsg();
}

void ParkViews::InitMsg() {
  Send::RegisterMsg<&ParkViews::OnWorldChange>(SendType::WorldChange, this);
  Send::RegisterMsg<&ParkViews::OnParkInfoChange>(SendType::ParkInfoChange, this);
}

void ParkViews::ClearMsg() {
  Send::UnregisterMsg<&ParkViews::OnWorldChange>(SendType::WorldChange, this);
  Send::UnregisterMsg<&ParkViews::OnParkInfoChange>(SendType::ParkInfoChange, this);
}

engine::GameObject* ParkViews::NewMarker() {
  // A copy of the hidden template, made from the same description.
  const nlohmann::json* t = engine::Resources::LoadTemplate("Env/Park");
  if (!t || !parkViewTR_) return nullptr;
  engine::GameObject* marker = engine::InstantiateTemplate(*t, parkViewTR_.get(), "Env/Park", true);
  if (marker) marker->SetName("Park");
  return marker;
}

void ParkViews::InitList() {
  // The template serves here only as a sign that the pool could supply the marker; NewMarker
  // builds from the description itself.
  if (!itemTemplate) return;
  const std::vector<ParkInfo*>* spaces = ParkMgr::Instance().GetCurrentParkList();
  const size_t count = spaces ? spaces->size() : 0;
  for (size_t i = 0; i < count; ++i) {
    // With an empty list, 24 spaces make 24 markers; a next world with 24 makes none and just
    // moves them. If one cannot be made, those before it stay bound.
    if (i >= itemProxyList.size()) {
      engine::GameObject* marker = NewMarker();
      if (!marker) return;
      itemProxyList.emplace_back(marker);
    }
    itemProxyList[i].SetData((*spaces)[i]);
  }
  for (size_t i = count; i < itemProxyList.size(); ++i) itemProxyList[i].ClearData();
}

void ParkViews::OnWorldChange(const MsgArgs&) { InitList(); }

// Every space keeps its marker whatever its state.
void ParkViews::OnParkInfoChange(const MsgArgs&) {}

}  // namespace lapyard
