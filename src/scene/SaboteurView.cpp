/*
 * Shows the saboteur by mirroring the state kept in its SaboteurInfo onto one pooled object. Init
 * takes the object, hands the road's alarm a function that reads the saboteur's state, and
 * registers for messages. A show message stores the info pointer and activates the object; from
 * then on Update copies pose and animation from the info, while countdown messages drive the bar.
 * A hide message leaves smoke, drops the pointer and deactivates the object. The info is borrowed,
 * and a null pointer means nothing is being shown.
 */
#include "scene/SaboteurView.h"

#include <algorithm>

#include "boosters/SaboteurMgr.h"
#include "core/base/ObjectPool.h"
#include "core/bus/Send.h"
#include "core/tuning/JsonMgr.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "scene/ParticleMgr.h"
#include "scene/RoadChangeColor.h"

namespace lapyard {
namespace {

// Polled by the road's alarm through a plain function pointer, so it takes no context and asks the
// manager afresh on each call. Move maps to Other rather than None, which lets the alarm tell a
// saboteur on its way from no saboteur. A state outside the listed ones falls through to None.
RoadAlarm AlarmOf() {
  const SaboteurInfo* info = SaboteurMgr::Instance().CurSaboteurInfo();
  if (!info) return RoadAlarm::None;
  switch (info->CurState()) {
    case SaboteurState::None:
      return RoadAlarm::None;
    case SaboteurState::Wait:
      return RoadAlarm::Wait;
    case SaboteurState::Destory:
      return RoadAlarm::Destory;
    case SaboteurState::Move:
      return RoadAlarm::Other;
  }
  return RoadAlarm::None;
}

// A missing part is logged once here and becomes an empty reference, so the setters test get() for
// null and the rest of the view keeps working.
engine::ObjectRef Part(engine::GameObject& root, std::string_view path) {
  engine::GameObject* o = root.Find(path);
  if (!o) engine::Log::Error("SaboteurItemView: no " + std::string(path));
  return o ? o->Ref() : engine::ObjectRef();
}

}  // namespace

SaboteurItemView::SaboteurItemView(engine::GameObject& root)
    : root_(root.Ref()),
      ufo_(Part(root, "Thief/ufo")),
      fillRoot_(Part(root, "fillRoot")),
      imgFill_(Part(root, "fillRoot/imgBG/imgFill")) {
  animator_ = root.FindComponent<engine::Animator>("Thief/model");
  if (!animator_) engine::Log::Error("SaboteurItemView: no animator on Thief/model");
  // Starts the bar empty whatever scale the pooled object came with.
  SetFill(0);
}

void SaboteurItemView::SetFill(float amount) {
  // The clamped amount is kept even when the bar part is missing, so fill() still reports it. The
  // floor of 0.001 below keeps the scale from reaching zero, which would flatten the transform
  // beyond inverting.
  fill_ = std::clamp(amount, 0.0f, 1.0f);
  engine::GameObject* fill = imgFill_.get();
  if (!fill) return;
  // The bar grows from its left end as the camera sees it: the bar turns its back (-z) to
  // the camera, so that end is at +x.
  const float w = std::max(fill_, 0.001f);
  fill->SetLocalScale({w, 1.0f, 1.0f});
  const glm::vec3 at = fill->LocalPosition();  // the template's lift off the background
  // Scaling shrinks the bar about its centre, so it is shifted by half the width it lost. At 0.4
  // the bar is 1.2 of 3 units wide and moves by 0.6 * 3 * 0.5 = 0.9: it spans 0.3 to 1.5, and 1.5
  // is where a full bar ends too.
  fill->SetLocalPosition({(1.0f - w) * kFillWidth * 0.5f, at.y, at.z});
}

void SaboteurItemView::SetFillShown(bool shown) {
  // The state is compared first, so the repeated countdown messages do not switch an object that
  // is already right.
  if (engine::GameObject* o = fillRoot_.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

void SaboteurItemView::SetUfoShown(bool shown) {
  if (engine::GameObject* o = ufo_.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

void SaboteurView::Init() {
  engine::GameObject* go = ObjectPool::Instance().GetGO("Human", "Saboteur", nullptr, true);
  if (!go) {
    engine::Log::Error("saboteur view is null!");
  } else {
    itemView_ = std::make_unique<SaboteurItemView>(*go);
    go->SetActive(false);
  }
  // Set even when the pooled object is missing: the road's alarm depends on the manager's state,
  // not on this view.
  RoadChangeColor::SetAlarmSource(&AlarmOf);
  InitMsg();
}

void SaboteurView::InitMsg() {
  Send::RegisterMsg<&SaboteurView::OnShowSaboteur>(SendType::ShowSaboteur, this);
  Send::RegisterMsg<&SaboteurView::OnHideSaboteur>(SendType::HideSaboteur, this);
  Send::RegisterMsg<&SaboteurView::OnWaitChange>(SendType::SaboteurWaitDestoryTimeChange, this);
  Send::RegisterMsg<&SaboteurView::OnWorldChange>(SendType::WorldChange, this);
}

// Mirrors InitMsg pair by pair; a message added there needs its line here, or the bus keeps
// calling this view after Clear.
void SaboteurView::ClearMsg() {
  Send::UnregisterMsg<&SaboteurView::OnShowSaboteur>(SendType::ShowSaboteur, this);
  Send::UnregisterMsg<&SaboteurView::OnHideSaboteur>(SendType::HideSaboteur, this);
  Send::UnregisterMsg<&SaboteurView::OnWaitChange>(SendType::SaboteurWaitDestoryTimeChange, this);
  Send::UnregisterMsg<&SaboteurView::OnWorldChange>(SendType::WorldChange, this);
}

void SaboteurView::Update() {
  if (!info_ || !itemView_) return;
  engine::GameObject* root = itemView_->root();
  if (!root) return;
  const SaboteurData& pose = info_->CurSaboteurData();
  root->SetWorldPosition(pose.position);
  root->SetWorldRotation(pose.rotation);
  const SaboteurState state = info_->CurState();
  // The animator flag is on while the saboteur waits, not while it destroys. Only Wait and Move
  // change it; in the other states it keeps its last value. Comparing with destory_ sends it to
  // the animator on a change instead of every frame.
  const bool destory = state == SaboteurState::Wait;
  if ((state == SaboteurState::Wait || state == SaboteurState::Move) && destory != destory_) {
    destory_ = destory;
    if (engine::Animator* a = itemView_->animator()) a->SetBool("Destory", destory);
  }
  // Runs after the root has been turned, because the bar hangs under the root and would be swung
  // along with it.
  FaceCamera();
}

void SaboteurView::FaceCamera() {
  // The bar is read from the camera, whichever way the saboteur faces.
  engine::GameObject* bar = itemView_->fillRoot();
  const engine::Camera* camera = engine::Camera::Main();
  if (bar && camera && bar->activeSelf()) bar->SetWorldRotation(camera->gameObject().WorldRotation());
}

// Called on showing and on a world change, so a saboteur already on screen gains or loses its
// saucer as well.
void SaboteurView::RefreshUfo() {
  if (itemView_) itemView_->SetUfoShown(WorldMgr::Instance().WorldID() == SaboteurItemView::kUfoWorld);
}

void SaboteurView::Hide() {
  engine::GameObject* root = itemView_ ? itemView_->root() : nullptr;
  if (!root) return;
  // Forgetting the info stops Update from moving the object. The flag and its copy destory_ are
  // reset together; if they differed, the next saboteur that starts by waiting would not get its
  // animation.
  info_ = nullptr;
  destory_ = false;
  if (engine::Animator* a = itemView_->animator()) a->SetBool("Destory", false);
  root->SetWorldPosition(glm::vec3(0.0f));
  root->SetActive(false);
}

void SaboteurView::OnShowSaboteur(const MsgArgs& args) {
  if (!itemView_ || !itemView_->root()) {
    engine::Log::Error("saboteur view is null!");
    return;
  }
  info_ = args.Ptr<SaboteurInfo>(0);
  if (!info_) return;
  itemView_->SetFill(0);
  itemView_->SetFillShown(false);
  RefreshUfo();
  itemView_->root()->SetActive(true);
  // Takes the pose at once, since Hide left the object at the origin and it would otherwise stand
  // there until the next update.
  Update();
}

// The smoke has to come before Hide, which moves the object to the origin and clears info_. With
// info_ already null, a second hide message makes no smoke.
void SaboteurView::OnHideSaboteur(const MsgArgs&) {
  // A saboteur that was on screen leaves in smoke, sent away or done.
  if (info_ && itemView_ && itemView_->root()) {
    const glm::vec3 at = itemView_->root()->WorldPosition() + glm::vec3(0.0f, kSmokeHeight, 0.0f);
    ParticleMgr::Instance().CreateParticle(ParticleType::Smoke, at);
  }
  Hide();
}

void SaboteurView::OnWaitChange(const MsgArgs&) {
  if (!info_ || !itemView_) return;
  const float countdown = JsonMgr::Instance().CurJsonInfo().saboteur_countdown;
  // With a countdown of 10 and a waitTime of 4 the bar is 0.4 full. A countdown of zero or less
  // counts as full, which avoids dividing by zero. At amount 0 the bar is hidden rather than drawn
  // empty.
  const float amount = countdown > 0 ? info_->waitTime / countdown : 1.0f;
  itemView_->SetFill(amount);
  itemView_->SetFillShown(amount > 0);
}

void SaboteurView::OnWorldChange(const MsgArgs&) { RefreshUfo(); }

}  // namespace lapyard
