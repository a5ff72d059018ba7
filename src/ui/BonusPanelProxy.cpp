/*
 * Shows one bonus offer at a time as a button that pops up, counts down and shrinks away. Init
 * finds the parts and hides them, and OnOpen and OnClose connect and disconnect the panel along
 * with its window. Messages then bring an offer in through SetData and ShowBonus, move its ring,
 * and end it through HideBonus. A tap only passes the offer's type to BonusMgr, whose messages
 * decide what happens next on screen. showing_ tells the handlers whether an offer is up, and
 * scaleTW_ holds the one scale animation, stopped before another starts.
 */
#include "ui/BonusPanelProxy.h"

#include <nlohmann/json.hpp>
#include <string>

#include "boosters/BonusInfo.h"
#include "boosters/BonusMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTemplates.h"

namespace lapyard {
namespace {

void Tint(engine::UiImage* image, const glm::vec4& colour) {
  if (image) image->SetColour(colour);
}

}  // namespace

// The result indexes the colour lists, captions and icons alike, so all of them must keep the
// order speed, gold, experience.
int BonusPanelProxy::DisplayIndex(AdType type) {
  if (type == AdType::Exp) return 2;
  if (type == AdType::DoubleGold) return 1;
  return 0;
}

// HasFree turns true once the free offer has been used, hence the negation.
bool BonusPanelProxy::IsFree() { return !BonusMgr::Instance().HasFree(BonusMgr::FREE_BONUS_KEY); }

// Must run before OnOpen, which connects the button found here. The view starts at scale zero and
// deaf to taps, the same state HideBonus leaves behind.
void BonusPanelProxy::Init() {
  engine::GameObject& root = gameObject();
  btnBonus_ = root.FindComponent<engine::Button>("itemView");
  bonusRT_ = root.FindComponent<engine::RectTransform>("itemView");
  imgBottom_ = root.FindComponent<engine::UiImage>("itemView/imgBottom");
  imgLight_ = root.FindComponent<engine::UiImage>("itemView/imgLight");
  imgFillBottom_ = root.FindComponent<engine::UiImage>("itemView/imgFillBottom");
  imgFill_ = root.FindComponent<engine::UiImage>("itemView/imgFill");
  imgIcon_ = root.FindComponent<engine::UiImage>("itemView/imgIcon");
  imgAD_ = root.FindComponent<engine::UiImage>("itemView/imgDes/Image");
  txtDes_ = root.FindComponent<engine::Label>("itemView/imgDes/txtDes");
  teachGO_ = root.Find("itemView/hand");
  if (btnBonus_) btnBonus_->SetInteractable(false);
  if (bonusRT_) bonusRT_->gameObject().SetLocalScale(glm::vec3(0.0f));
  if (teachGO_) teachGO_->SetActive(false);
  showing_ = false;
}

void BonusPanelProxy::OnOpen() {
  Connect(true);
  // Offers that came or went while the main window was closed were not heard: the manager
  // says whether one is on screen.
  const bool displayed = BonusMgr::Instance().isDisplay;
  if (displayed && !showing_ && bonusInfo_) {
    SetData(bonusInfo_->BonusType());
  } else if (!displayed && showing_) {
    HideBonus();
  }
}

// showing_ is left as it is, so that the next OnOpen can compare it with the manager's state.
void BonusPanelProxy::OnClose() { Connect(false); }

void BonusPanelProxy::OnDestroy() {
  Send::UnregisterReceiver(this);
  // The tween's completion callback captures this, so it must not outlive the panel.
  scaleTW_.Kill();
}

void BonusPanelProxy::Connect(bool on) {
  // Repeated opens or closes stop here; otherwise a second open would add the click listener and
  // the handlers again.
  if (on == connected_) return;
  connected_ = on;
  if (on) {
    if (btnBonus_) btnBonus_->onClick.Add<&BonusPanelProxy::OnClick>(this);
    Send::RegisterMsg<&BonusPanelProxy::OnShowBonusView>(SendType::ShowBonusView, this);
    Send::RegisterMsg<&BonusPanelProxy::OnHideBonusView>(SendType::HideBonusView, this);
    Send::RegisterMsg<&BonusPanelProxy::OnHideBtnBonus>(SendType::HideBtnBonus, this);
    Send::RegisterMsg<&BonusPanelProxy::OnFreeStateChange>(SendType::FreeStateChange, this);
    Send::RegisterMsg<&BonusPanelProxy::OnRefreshBonusProgress>(SendType::RefreshBonusProgress, this);
    Send::RegisterMsg<&BonusPanelProxy::OnLangChange>(SendType::LangChange, this);
    return;
  }
  if (btnBonus_) btnBonus_->onClick.Remove<&BonusPanelProxy::OnClick>(this);
  // Drops all the message handlers in one call, so a message added above needs no line of its own
  // here; a control listener does.
  Send::UnregisterReceiver(this);
}

void BonusPanelProxy::SetData(AdType type) {
  // Taken once per offer, this settles the badge and the caption's place. The pointing hand asks
  // IsFree instead, at the moment it is needed.
  isFree_ = BonusMgr::Instance().IsOfferFree();
  tempIndex_ = DisplayIndex(type);
  const size_t i = static_cast<size_t>(tempIndex_);
  Tint(imgBottom_, bottomColor[i]);
  Tint(imgLight_, lightColor[i]);
  Tint(imgFillBottom_, imgFillBottomColor[i]);
  Tint(imgFill_, imgFillColor[i]);
  SetCaption();
  if (imgAD_) imgAD_->gameObject().SetActive(!isFree_);
  if (txtDes_) {
    if (auto* rt = engine::RectTransform::Of(txtDes_->gameObject())) rt->SetAnchoredX(isFree_ ? kCaptionFreeX : kCaptionAdX);
  }
  if (imgIcon_) imgIcon_->SetSprite("UI", spIconList[i]);
  if (imgFill_) imgFill_->SetFillAmount(1.0f);
  ShowBonus();
}

// Works from the stored index, so a language change can translate the caption again without
// restarting the offer. Index 1 gives the translation of "Coins" followed by " x2".
void BonusPanelProxy::SetCaption() {
  if (!txtDes_) return;
  std::string caption = RefLanguage::GetValue(strDesList[static_cast<size_t>(tempIndex_)]);
  caption += " x2";
  txtDes_->SetText(caption);
}

void BonusPanelProxy::ShowBonus() {
  // A shrink still under way from the last offer would otherwise fight the pop-up over the same
  // scale.
  scaleTW_.Kill();
  if (IsFree() && imgFill_) imgFill_->SetFillAmount(1.0f);
  showing_ = true;
  if (bonusRT_) {
    engine::GameObject* view = &bonusRT_->gameObject();
    // Starting from zero makes a new offer pop up afresh even when it replaces one already on
    // screen.
    view->SetLocalScale(glm::vec3(0.0f));
    scaleTW_ = engine::Tweens::Main().Scale(view, SHOW_SCALE, ANIM_TIME).OnComplete([this] {
      // Taps count only once the view has grown to its full 1.4 scale, 0.3 seconds after the
      // start.
      if (btnBonus_) btnBonus_->SetInteractable(true);
      if (teachGO_) teachGO_->SetActive(IsFree());
    });
  }
  // HideBonus sends the same message with false, so listeners hear of both changes.
  Send::SendMsg(SendType::MoveBoostRoot, true);
}

// Taps are switched off before the shrinking starts, so an offer on its way out cannot be taken.
void BonusPanelProxy::HideBonus() {
  scaleTW_.Kill();
  showing_ = false;
  if (btnBonus_) btnBonus_->SetInteractable(false);
  // Shrunk with the offer, a hand left on would pop up again with the next one.
  if (teachGO_) teachGO_->SetActive(false);
  if (bonusRT_) scaleTW_ = engine::Tweens::Main().Scale(&bonusRT_->gameObject(), 0.0f, ANIM_TIME);
  Send::SendMsg(SendType::MoveBoostRoot, false);
}

void BonusPanelProxy::OnClick() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  if (!bonusInfo_) {
    engine::Log::Error("bonus info is null");
    HideBonus();
    return;
  }
  // The manager grants at once or after the advert, never through this panel, which may
  // be gone by the time the advert ends. The grant's HideBtnBonus hides the offer; an
  // advert skipped or failed leaves it on screen for the rest of its time.
  BonusMgr::Instance().TakeBonus(bonusInfo_->BonusType());
}

void BonusPanelProxy::OnShowBonusView(const MsgArgs& args) {
  // The pointer is kept, not owned, and is read again by OnClick and OnOpen, so the sender's
  // object must live on after the message. A null one leaves the present offer untouched.
  BonusInfo* info = args.Ptr<BonusInfo>(0);
  if (!info) return;
  bonusInfo_ = info;
  SetData(info->BonusType());
}

void BonusPanelProxy::OnHideBonusView(const MsgArgs&) { HideBonus(); }

// Every granted bonus ends the offer on screen (the manager stops its countdown then), so a
// bonus won elsewhere takes the offer away too.
void BonusPanelProxy::OnHideBtnBonus(const MsgArgs&) {
  // Bonuses can be granted with no offer up; without this test each would restart the shrink and
  // send MoveBoostRoot for nothing.
  if (showing_) HideBonus();
}

void BonusPanelProxy::OnFreeStateChange(const MsgArgs& args) {
  // Changes to other free keys are ignored. The hand also needs an offer on screen, since the free
  // state alone can change while the view is hidden.
  if (args.Str(0) != BonusMgr::FREE_BONUS_KEY || !teachGO_) return;
  teachGO_->SetActive(showing_ && IsFree());
}

void BonusPanelProxy::OnRefreshBonusProgress(const MsgArgs& args) {
  if (imgFill_) imgFill_->SetFillAmount(args.Float(0));
}

void BonusPanelProxy::OnLangChange(const MsgArgs&) { SetCaption(); }

// Reads the four optional colour lists of the template entry. A list that is absent or not exactly
// three long leaves its member white, and errors are reported without giving up the component.
engine::Component* MakeBonusPanelProxy(engine::GameObject& object, const nlohmann::json& e) {
  auto* p = object.AddComponent<BonusPanelProxy>();
  // Template names and member names differ for the fill colours, so this table ties each field to
  // its list.
  const std::pair<const char*, BonusPanelProxy::Colours*> lists[] = {{"bottomColor", &p->bottomColor},
                                                                    {"lightColor", &p->lightColor},
                                                                    {"fillBottomColor", &p->imgFillBottomColor},
                                                                    {"fillColor", &p->imgFillColor}};
  for (const auto& [field, colours] : lists) {
    auto it = e.find(field);
    if (it == e.end()) continue;
    if (!it->is_array() || it->size() != colours->size()) {
      engine::TemplateFieldError(field, "expected three colours (speed, gold, experience)");
      continue;
    }
    for (size_t i = 0; i < colours->size(); ++i) {
      const auto& c = (*it)[i];
      // The type is tested first because get_ref throws on a value that is not a string. A bad
      // colour is reported and the loop goes on with the rest.
      if (!c.is_string() || !engine::ParseHexColour(c.get_ref<const std::string&>(), (*colours)[i])) {
        engine::TemplateFieldError(field, "every colour must be \"RRGGBB\" or \"RRGGBBAA\"");
      }
    }
  }
  return p;
}

}  // namespace lapyard
