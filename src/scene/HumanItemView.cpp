#include "scene/HumanItemView.h"

#include "economy/WorldLinks.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplinePathComponent.h"
#include "scene/FigureAnimator.h"
#include "station/HumanInfo.h"
#include "station/HumanMgr.h"
#include "scene/HumanViews.h"

namespace lapyard {
namespace {

constexpr const char* kWalk = "Walk";

engine::ObjectRef RefOf(engine::GameObject* o) { return o ? o->Ref() : engine::ObjectRef{}; }

void Show(const engine::ObjectRef& ref, bool shown) {
  if (engine::GameObject* o = ref.get()) o->SetActive(shown);
}

}  // namespace

void HumanItemView::Init() {
  engine::GameObject& root = gameObject();
  humanGO_ = RefOf(root.Find("people"));
  manTR_ = RefOf(root.Find("people/man"));
  nitroGO_ = RefOf(root.Find("human/Nitro"));
  capGO_ = RefOf(root.Find("people/man/Cap"));
  animator_ = humanGO_ ? humanGO_->GetComponent<FigureAnimator>() : nullptr;
  engine::GameObject* body = root.Find("people/man/Sphere518");
  mr_ = body ? body->GetComponent<engine::MeshRenderer>() : nullptr;
  if (!humanGO_ || !manTR_ || !animator_ || !mr_) {
    engine::Log::Error("HumanItemView: the figure lacks \"people\", its animator, \"people/man\" or \"people/man/Sphere518\"");
  }
  partCount_ = 0;
  if (engine::GameObject* man = manTR_.get()) {
    for (engine::GameObject* part : man->children()) {
      auto* r = part->GetComponent<engine::MeshRenderer>();
      if (r && partCount_ < kMaxParts) parts_[partCount_++] = r;
    }
  }
}

void HumanItemView::SetData(HumanInfo* record) {
  humanInfo_ = record;
  released_ = false;
  if (!record) return;
  SetLook(record->SkinID);
  if (animator_) animator_->SetBool(kWalk, !record->IsStopMove);
  isIdleAnim_ = record->IsStopMove;
  SyncPos();
  // A record that has just been given its path keeps the place where it was last (or the
  // origin) until its first step; shown there, the figure would flash at the wrong spot
  // for a frame. Where its path puts it is where that step will.
  if (const HumanPath* path = record->CurPath()) {
    const engine::PathPose pose = path->Sample(record->GetMoveProgress(), record->endOfPathInstruction);
    gameObject().SetLocalPosition(pose.position);
    gameObject().SetLocalRotation(pose.rotation);
  }
  gameObject().SetActive(true);
  waitTime_ = HumanViews::Instance().IdleWait();
  curTime_ = 0.0f;
}

void HumanItemView::SetLook(int skinID) {
  const auto& material = HumanViews::Instance().MaterialOf(skinID);
  for (size_t i = 0; i < partCount_; ++i) parts_[i]->SetSharedMaterial(material);
  if (mr_) mr_->SetSharedMaterial(material);
  Show(capGO_, skinID == kCapLook);
}

void HumanItemView::Update() {
  if (!humanInfo_) return;
  // The record went back to its pool without a word to the views: let it go all the same.
  if (humanInfo_->State() == HumanState::None) {
    ClearData();
    return;
  }
  SyncPos();
  UpdateAnim(engine::Time().deltaTime);
}

void HumanItemView::SyncPos() {
  const HumanInfo& h = *humanInfo_;
  const HumanState state = h.State();
  const bool inside = state == HumanState::WaitDrive || state == HumanState::WaitOuter;
  if (engine::GameObject* people = humanGO_.get(); people && people->activeSelf() == inside) people->SetActive(!inside);

  engine::GameObject& self = gameObject();
  if (self.LocalPosition() != h.HumanPosition) {
    self.SetLocalPosition(h.HumanPosition);
    self.SetLocalRotation(h.HumanRotation);
  }

  // The walking figure's roll is back at 0 by the animator's own pose: the only roll it
  // gives is the standing wave's, which walking off ends.
  const bool walking = !h.IsStopMove;
  if (animator_) {
    if (isIdleAnim_ && walking) {
      animator_->SetBool(kWalk, true);
      isIdleAnim_ = false;
    } else if (!isIdleAnim_ && !walking) {
      animator_->SetBool(kWalk, false);
      isIdleAnim_ = true;
    }
    animator_->speed = HumanMgr::Instance().HumanSpeed / 3.0f;
  }

  const bool nitro = walking && state != HumanState::None && state != HumanState::WaitDrive &&
                     WorldLinks::Get().ClickSpeed() > 1.0f;
  if (engine::GameObject* n = nitroGO_.get(); n && n->activeSelf() != nitro) n->SetActive(nitro);
}

void HumanItemView::UpdateAnim(float dt) {
  if (!isIdleAnim_) return;
  curTime_ += dt * HumanMgr::Instance().HumanSpeed;
  if (curTime_ < waitTime_) return;
  if (animator_) animator_->SetTrigger("Idle");
  waitTime_ = HumanViews::Instance().IdleWait();
  curTime_ = 0.0f;
}

void HumanItemView::ClearData() {
  gameObject().SetActive(false);
  if (!released_) {
    released_ = true;
    HumanViews::Instance().Release(this);
  }
  humanInfo_ = nullptr;
}

}  // namespace lapyard
