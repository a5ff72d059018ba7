/*
 * Keeps one Refit view per world and connects the views to the message bus. ShowWorld fetches the
 * current world's view from the pool if its slot is empty, fills it from RefitMgr and then leaves
 * just that view active. The message handlers find a view through RefitOf, which gives null for a
 * world out of range or not yet built, so changes for such a world are dropped; the view reads its
 * list when it is built.
 */
#include "scene/RefitViews.h"

#include <string>

#include "core/base/ObjectPool.h"
#include "core/bus/Send.h"
#include "core/tool/NumberText.h"
#include "economy/RefitMgr.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "scene/CreateEffect.h"
#include "scene/Refit.h"

namespace lapyard {
namespace {

bool IsWorld(int world) { return world >= 0 && world < kWorldCount; }

}  // namespace

void RefitViews::Init() {
  // The root doubles as the mark that setup is done, so a repeated Init neither registers the
  // components again nor takes a second root.
  if (!refitRoot_) {
    Refit::Register();
    CreateEffect::Register();
    if (engine::GameObject* root = ObjectPool::Instance().Get("Road", "RefitRoot", nullptr, true)) {
      refitRoot_ = root->Ref();
    } else {
      // The decorations still have a place without their root's template.
      refitRoot_ = engine::GameObject::Create("RefitRoot")->Ref();
    }
  }
  // The first view is built by a direct call, as no WorldChange message need arrive to trigger it.
  ShowWorld();
  InitMsg();
}

void RefitViews::InitMsg() {
  Send::RegisterMsg<&RefitViews::OnWorldChange>(SendType::WorldChange, this);
  Send::RegisterMsg<&RefitViews::OnGradeChange>(SendType::GradeChange, this);
  Send::RegisterMsg<&RefitViews::OnRefitInfoChange>(SendType::RefitInfoChange, this);
  Send::RegisterMsg<&RefitViews::OnRefitInfoAllChange>(SendType::RefitInfoAllChange, this);
}

void RefitViews::ClearMsg() {
  Send::UnregisterMsg<&RefitViews::OnWorldChange>(SendType::WorldChange, this);
  Send::UnregisterMsg<&RefitViews::OnGradeChange>(SendType::GradeChange, this);
  Send::UnregisterMsg<&RefitViews::OnRefitInfoChange>(SendType::RefitInfoChange, this);
  Send::UnregisterMsg<&RefitViews::OnRefitInfoAllChange>(SendType::RefitInfoAllChange, this);
}

Refit* RefitViews::RefitOf(int world) const {
  if (!IsWorld(world)) return nullptr;
  engine::GameObject* view = refitRootDic_[static_cast<size_t>(world)].get();
  return view ? view->GetComponent<Refit>() : nullptr;
}

int RefitViews::ShownElements(int world, std::string_view id) const {
  const Refit* refit = RefitOf(world);
  return refit ? refit->ShownElements(id) : -1;
}

void RefitViews::ShowWorld() {
  if (!refitRoot_) return;
  const int world = WorldMgr::Instance().WorldID();
  // An empty slot is the only reason to build, so coming back to a world reuses its view.
  if (IsWorld(world) && !refitRootDic_[static_cast<size_t>(world)]) {
    engine::GameObject* view = ObjectPool::Instance().Get("Refit", "refit" + IntText(world + 1), refitRoot_.get(), false);
    Refit* refit = view ? view->GetComponent<Refit>() : nullptr;
    if (refit) {
      refitRootDic_[static_cast<size_t>(world)] = view->Ref();
      // Order matters: Init hides the view, then the list and its flag must both be set, because
      // Refresh without the flag logs an error and changes nothing. The loop at the end makes the
      // view active.
      refit->Init();
      refit->SetRefitInfoList(RefitMgr::Instance().GetRefitInfoList(world));
      refit->SetHasList(true);
      refit->Refresh();
    } else {
      engine::Log::Error("Refit View " + IntText(world) + " is null!");
      // The slot stays empty, so the next ShowWorld for this world tries again.
      if (view) ObjectPool::Instance().Recycle(view);
    }
  }
  for (int w = 0; w < kWorldCount; ++w) {
    // A current world out of range matches no w, which hides all the views.
    if (engine::GameObject* view = refitRootDic_[static_cast<size_t>(w)].get()) view->SetActive(w == world);
  }
}

void RefitViews::OnWorldChange(const MsgArgs&) { ShowWorld(); }

void RefitViews::OnGradeChange(const MsgArgs&) {
  if (Refit* refit = RefitOf(WorldMgr::Instance().WorldID())) refit->Refresh();
}

void RefitViews::OnRefitInfoChange(const MsgArgs& args) {
  // A missing world argument becomes -1, for which RefitOf returns null.
  const int world = args.Int(0, -1);
  Refit* refit = RefitOf(world);
  if (!refit) return;
  if (world == WorldMgr::Instance().WorldID()) {
    // Argument 1 is the refit's id text, matched against the child names.
    refit->Refresh(args.Str(1));
  } else {
    refit->Refresh();
  }
}

void RefitViews::OnRefitInfoAllChange(const MsgArgs& args) {
  if (Refit* refit = RefitOf(args.Int(0, -1))) refit->Refresh();
}

engine::GameObject* RefitViews::GetBallonTrans() const {
  const int world = WorldMgr::Instance().WorldID();
  Refit* refit = RefitOf(world);
  if (!refit) {
    engine::Log::Error("Refit dic not contain key:" + IntText(world));
    return nullptr;
  }
  return refit->GetBallonTR();
}

}  // namespace lapyard
