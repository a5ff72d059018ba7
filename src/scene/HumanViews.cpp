/*
 * Keeps figures on screen for the customer records. InitHuman and the record-change message both
 * lead to CreateHumanView, which takes a view from WaitViewList_ or builds one, binds it with
 * SetData and enters it in UseViewList_ and the record-to-view map. The way back runs through the
 * view: its ClearData calls Release, which undoes both entries and puts the view back among the
 * free. The lists and the map have to change together, since ViewOf trusts the map alone.
 */
#include "scene/HumanViews.h"

#include <algorithm>
#include <string>

#include "core/bus/Send.h"
#include "core/base/ObjectPool.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "scene/FigureAnimator.h"
#include "scene/HumanFigure.h"
#include "station/HumanInfo.h"
#include "scene/HumanItemView.h"
#include "station/HumanMgr.h"

namespace lapyard {
namespace {

// Enough for a full waiting area and queue of the largest world, so play never grows them.
constexpr size_t kReserve = 96;

}  // namespace

void HumanViews::Init() {
  // Only the root, the registrations, the materials and the reserves are one-time work; InitHuman
  // and InitMsg below run on every call.
  if (!built_) {
    built_ = true;
    humanViewRoot_ = engine::GameObject::Create("HumanViewRoot")->Ref();
    RegisterFigureMeshes();
    FigureAnimator::Register();
    for (int i = 0; i < HUMAN_KINDS; ++i) {
      MatList_[static_cast<size_t>(i)] = engine::Materials::Load("Human" + std::to_string(i + 1));
    }
    WaitViewList_.reserve(kReserve);
    UseViewList_.reserve(kReserve);
    scratch_.reserve(kReserve);
    HumanUseViewDic_.reserve(kReserve);
    spareNodes_.reserve(kReserve);
  }
  InitHuman();
  InitMsg();
}

void HumanViews::InitMsg() {
  Send::RegisterMsg<&HumanViews::OnStationChange>(SendType::WorldChange, this);
  Send::RegisterMsg<&HumanViews::OnRemoveHumanInfo>(SendType::RemoveHumanInfo, this);
  Send::RegisterMsg<&HumanViews::OnCurHumanInfoChange>(SendType::CurrentHumanInfoChange, this);
}

void HumanViews::ClearMsg() {
  Send::UnregisterMsg<&HumanViews::OnStationChange>(SendType::WorldChange, this);
  Send::UnregisterMsg<&HumanViews::OnRemoveHumanInfo>(SendType::RemoveHumanInfo, this);
  Send::UnregisterMsg<&HumanViews::OnCurHumanInfoChange>(SendType::CurrentHumanInfoChange, this);
}

void HumanViews::InitHuman() {
  const std::vector<HumanInfo*>* list = HumanMgr::Instance().GetCurrentInfoList();
  if (!list) return;
  for (HumanInfo* h : *list) {
    // A record in state None would be dropped again by its view's first Update.
    if (h && h->State() != HumanState::None) CreateHumanView(h);
  }
}

HumanItemView* HumanViews::CreateHumanView(HumanInfo* record) {
  if (!record) return nullptr;
  // A record reused by its pool before its old view noticed keeps one view, not two.
  if (HumanItemView* own = ViewOf(record)) {
    own->SetData(record);
    return own;
  }
  HumanItemView* view = nullptr;
  if (!WaitViewList_.empty()) {
    view = WaitViewList_.front();
    WaitViewList_.erase(WaitViewList_.begin());
  } else {
    engine::GameObject* figure = ObjectPool::Instance().GetGO("Human", "Human0", humanViewRoot_.get(), true);
    if (!figure) return nullptr;  // the pool said why
    figure->SetActive(false);
    view = figure->AddComponent<HumanItemView>();
    view->Init();
  }
  view->SetData(record);
  UseViewList_.push_back(view);
  // ViewOf found no entry for this record, so the insert below cannot meet a duplicate key. The
  // key of an extracted node may be rewritten, which is what lets the node be reused.
  if (spareNodes_.empty()) {
    HumanUseViewDic_.emplace(record, view);
  } else {
    ViewMap::node_type node = std::move(spareNodes_.back());
    spareNodes_.pop_back();
    node.key() = record;
    node.mapped() = view;
    HumanUseViewDic_.insert(std::move(node));
  }
  return view;
}

void HumanViews::Release(HumanItemView* view) {
  if (!view) return;
  // Needs the view's record still set, so ClearData nulls it only after this call. The second test
  // spares an entry that by now belongs to another view.
  if (auto it = HumanUseViewDic_.find(view->humanInfo()); it != HumanUseViewDic_.end() && it->second == view) {
    spareNodes_.push_back(HumanUseViewDic_.extract(it));
  }
  std::erase(UseViewList_, view);
  if (std::find(WaitViewList_.begin(), WaitViewList_.end(), view) == WaitViewList_.end()) WaitViewList_.push_back(view);
}

HumanItemView* HumanViews::ViewOf(const HumanInfo* record) const {
  auto it = HumanUseViewDic_.find(record);
  return it == HumanUseViewDic_.end() ? nullptr : it->second;
}

const std::shared_ptr<engine::Material>& HumanViews::MaterialOf(int skinID) const {
  if (skinID < 0 || skinID >= HUMAN_KINDS) skinID = 0;
  return MatList_[static_cast<size_t>(skinID)];
}

float HumanViews::IdleWait() { return random_.Range(HumanItemView::kIdleMin, HumanItemView::kIdleMax); }

void HumanViews::OnCurHumanInfoChange(const MsgArgs& args) { CreateHumanView(args.Ptr<HumanInfo>(0)); }

void HumanViews::OnRemoveHumanInfo(const MsgArgs& args) {
  // The record is argument 1 of this message, but argument 0 of the record-change one.
  if (HumanItemView* view = ViewOf(args.Ptr<HumanInfo>(1))) view->ClearData();
}

void HumanViews::OnStationChange(const MsgArgs&) {
  // ClearData leads to Release, which erases from UseViewList_, so the loop must walk a copy.
  // Clearing first also frees these views for InitHuman to reuse.
  scratch_.assign(UseViewList_.begin(), UseViewList_.end());
  for (HumanItemView* view : scratch_) view->ClearData();
  InitHuman();
}

}  // namespace lapyard
