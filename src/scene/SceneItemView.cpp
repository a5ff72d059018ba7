/*
 * Keeps the station's counters, upgrade tip and fireworks in step with the game. Init looks up the
 * child objects and must run before InitMsg, since the handlers work on what it found. The
 * counters and the tip are pulled from their managers whenever a Refresh method is called, while
 * the fireworks follow bonus and showroom messages. Both of those share isEnterSkin_, which holds
 * the fireworks back while the showroom is open.
 */
#include "scene/SceneItemView.h"

#include <string>

#include "boosters/BonusInfo.h"
#include "boosters/BonusMgr.h"
#include "core/bus/Send.h"
#include "economy/TeachInfo.h"
#include "economy/TeachMgr.h"
#include "economy/WaitingMgr.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Animator.h"
#include "station/CarMgr.h"
#include "station/HumanMgr.h"

namespace lapyard {

// The factory ignores the template's JSON: the component takes no settings from it and finds its
// parts by name in Init.
void SceneItemView::Register() {
  engine::ComponentRegistry::Register(std::string(kTypeName), [](engine::GameObject& go, const nlohmann::json&) {
    return static_cast<engine::Component*>(go.AddComponent<SceneItemView>());
  });
}

engine::GameObject* SceneItemView::stationTip() const { return tipGO_.get(); }
engine::GameObject* SceneItemView::fireGO() const { return fireGO_.get(); }

// Each missing child leaves its pointer or reference empty, and the methods that use it then do
// nothing. The fireworks start hidden, so they wait for a bonus message.
void SceneItemView::Init() {
  engine::GameObject& go = gameObject();
  if (engine::GameObject* tip = go.Find("StationTip")) {
    tipGO_ = tip->Ref();
    animator_ = tip->GetComponent<engine::Animator>();
  } else {
    engine::Log::Error("SceneItemView: no StationTip");
  }
  if (engine::GameObject* t = go.Find("txtCar")) txtCar_ = t->GetComponent<engine::TextMesh>();
  if (engine::GameObject* t = go.Find("txtHuman")) txtHuman_ = t->GetComponent<engine::TextMesh>();
  if (!txtCar_ || !txtHuman_) engine::Log::Error("SceneItemView: no txtCar or txtHuman text");
  if (engine::GameObject* fire = go.Find("FireWork")) {
    fireGO_ = fire->Ref();
    fire->SetActive(false);
  }
  teachFabric_ = &TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_FABRIC);
}

void SceneItemView::InitMsg() {
  // The flag makes repeated calls harmless: a second InitMsg does not register the handlers twice.
  if (registered_) return;
  registered_ = true;
  Send::RegisterMsg<&SceneItemView::OnBonusTimeChange>(SendType::BonusTimeChange, this);
  Send::RegisterMsg<&SceneItemView::OnCanShowTeach>(SendType::CanShowTeach, this);
  Send::RegisterMsg<&SceneItemView::OnEnterSkin>(SendType::EnterSkin, this);
}

void SceneItemView::ClearMsg() {
  // Runs from the owner's ClearMsg and again from OnDestroy; the second call finds the flag down
  // and returns. Unregistering on destruction matters because the bus was given this pointer.
  if (!registered_) return;
  registered_ = false;
  Send::UnregisterMsg<&SceneItemView::OnBonusTimeChange>(SendType::BonusTimeChange, this);
  Send::UnregisterMsg<&SceneItemView::OnCanShowTeach>(SendType::CanShowTeach, this);
  Send::UnregisterMsg<&SceneItemView::OnEnterSkin>(SendType::EnterSkin, this);
}

// The counters' texts are short (digits, a slash), so building them stays in place; the
// text mesh is rebuilt only when the text differs, which most gold changes do not make.
void SceneItemView::RefreshCar() {
  if (txtCar_) txtCar_->SetText(CarMgr::Instance().GetCurCarCountDes());
}

void SceneItemView::RefreshHuman() {
  if (txtHuman_) txtHuman_->SetText(HumanMgr::Instance().GetCurHumanCountDes());
}

void SceneItemView::RefreshTip() {
  engine::GameObject* tip = tipGO_.get();
  if (!tip) return;
  // The tutorial step is checked first, so until it is reached the tip stays hidden even if the
  // waiting area could be upgraded.
  if (!teachFabric_ || !teachFabric_->IsEnoguhLevel()) {
    tip->SetActive(false);
    return;
  }
  if (WaitingMgr::Instance().CanUpgrade()) {
    tip->SetLocalPosition(kTipPosition);
    tip->SetLocalScale(glm::vec3(kTipScale));
    tip->SetActive(true);
  } else {
    tip->SetActive(false);
  }
}

void SceneItemView::Refresh() {
  RefreshCar();
  RefreshHuman();
  RefreshTip();
}

void SceneItemView::ShowFire(bool show) {
  engine::GameObject* fire = fireGO_.get();
  // Returning when nothing changes keeps repeated bonus messages from restarting a burst that is
  // already playing.
  if (!fire || fire->activeSelf() == show) return;
  fire->SetActive(show);
  if (show) {
    if (auto* ps = fire->GetComponentInChildren<engine::ParticleSystem>(true)) ps->Play();
  }
}

void SceneItemView::OnBonusTimeChange(const MsgArgs& args) {
  const BonusInfo* bonus = args.Ptr<const BonusInfo>(0);
  if (!bonus || bonus->BonusType() != AdType::Exp) return;
  // While the showroom is open the message is dropped; OnEnterSkin catches up on leaving.
  if (!isEnterSkin_) ShowFire(bonus->isBonusUp());
}

void SceneItemView::OnCanShowTeach(const MsgArgs&) { RefreshTip(); }

void SceneItemView::OnEnterSkin(const MsgArgs& args) {
  isEnterSkin_ = args.Bool(0);
  // Opening the showroom during the bonus hides the fireworks and closing it brings them back. If
  // the bonus ran out in between, nothing is switched and they stay hidden from the opening.
  if (BonusMgr::Instance().IsGlobalExpUp()) ShowFire(!isEnterSkin_);
}

}  // namespace lapyard
