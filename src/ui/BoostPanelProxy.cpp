/*
 * Moves the boost button in and out, shows the boost's time on it and opens BonusWindow on a tap.
 * Init puts everything in the hidden state, OnOpen catches up with the tutorial and the running
 * boost, and Connect then attaches the handlers that keep both current. isShowBoost_ records where
 * the button is meant to be, not whether its slide has ended. Two separate tweens move the button
 * in X and the whole widget in Y.
 */
#include "ui/BoostPanelProxy.h"

#include "boosters/BonusInfo.h"
#include "boosters/BonusMgr.h"
#include "core/bus/Send.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/ToolMgr.h"
#include "economy/TeachInfo.h"
#include "economy/TeachMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/BonusWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {

void BoostPanelProxy::Init() {
  engine::GameObject& root = gameObject();
  rootRT_ = engine::RectTransform::Of(root);
  btnBoost_ = root.FindComponent<engine::Button>("btnBoost");
  boostRT_ = root.FindComponent<engine::RectTransform>("btnBoost");
  txtTime_ = root.FindComponent<engine::Label>("btnBoost/txtTime");
  txtDesRT_ = root.FindComponent<engine::RectTransform>("btnBoost/txtDes");
  teachBoost_ = &TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_BOOST);
  // Position, flag and button state must agree here: with isShowBoost_ false, the first
  // RefreshBoost that finds the level reached slides the button in from hideX.
  if (boostRT_) boostRT_->SetAnchoredX(hideX);
  if (rootRT_) rootRT_->SetAnchoredY(boostUpPos);
  isShowBoost_ = false;
  if (btnBoost_) {
    btnBoost_->SetInteractable(false);
    btnBoost_->gameObject().SetActive(false);
  }
}

void BoostPanelProxy::OnOpen() {
  // Messages sent while the panel was closed were missed, so the state is read afresh before
  // connecting.
  RefreshBoost();
  Refresh(BonusMgr::Instance().GetBonusInfo(AdType::Boost));
  Connect(true);
}

void BoostPanelProxy::OnClose() { Connect(false); }

void BoostPanelProxy::OnDestroy() {
  Send::UnregisterReceiver(this);
  moveTW_.Kill();
  upgradeTW_.Kill();
}

void BoostPanelProxy::Connect(bool on) {
  // Repeated calls with the same value do nothing, so opening twice cannot attach the click
  // handler twice.
  if (on == connected_) return;
  connected_ = on;
  if (on) {
    if (btnBoost_) btnBoost_->onClick.Add<&BoostPanelProxy::OnClick>(this);
    Send::RegisterMsg<&BoostPanelProxy::OnShowBoost>(SendType::ShowBoost, this);
    Send::RegisterMsg<&BoostPanelProxy::OnMoveBoostRoot>(SendType::MoveBoostRoot, this);
    Send::RegisterMsg<&BoostPanelProxy::OnBonusTimeChange>(SendType::BonusTimeChange, this);
    Send::RegisterMsg<&BoostPanelProxy::OnTeachChange>(SendType::TeachIndexChange, this);
    // The step is reached by buying cars: the Car level's change is when to look again.
    Send::RegisterMsg<&BoostPanelProxy::OnTeachChange>(SendType::BottomDataChange, this);
    Send::RegisterMsg<&BoostPanelProxy::OnCanShowTeach>(SendType::CanShowTeach, this);
    return;
  }
  if (btnBoost_) btnBoost_->onClick.Remove<&BoostPanelProxy::OnClick>(this);
  Send::UnregisterReceiver(this);
}

void BoostPanelProxy::RefreshBoost() {
  // Once the level is reached, further messages find isShowBoost_ set and do not restart the
  // slide. Below the level HideBoost runs, which does nothing if the button is hidden already.
  if (!teachBoost_ || !teachBoost_->IsEnoguhLevel()) {
    HideBoost();
  } else if (!isShowBoost_) {
    ShowBoost();
  }
}

void BoostPanelProxy::Slide(float to, bool enableAtEnd) {
  // A slide that starts while another runs takes over from where that one is.
  moveTW_.Kill();
  if (!boostRT_) return;
  engine::RectTransform* button = boostRT_;
  moveTW_ = engine::Tweens::Main()
                .To([button] { return button->anchoredPosition().x; }, [button](float x) { button->SetAnchoredX(x); },
                    to, SLIDE_TIME)
                .SetEase(engine::Ease::InOutQuart)
                .SetTarget(&button->gameObject())
                .LinkTo(&button->gameObject());
  // The button takes taps only after it has arrived; a slide out passes false and leaves it
  // disabled.
  if (enableAtEnd) {
    engine::Button* b = btnBoost_;
    moveTW_.OnComplete([b] {
      if (b) b->SetInteractable(true);
    });
  }
}

void BoostPanelProxy::ShowBoost() {
  if (boostRT_) boostRT_->SetAnchoredX(hideX);
  if (btnBoost_) btnBoost_->gameObject().SetActive(true);
  // Set before the slide ends, so a ShowBoost message arriving meanwhile returns early in
  // OnShowBoost. The slide covers 142.5 units, from -431 to -288.5.
  isShowBoost_ = true;
  Slide(showX, true);
}

void BoostPanelProxy::HideBoost() {
  if (!isShowBoost_) return;
  // Taps stop at once, before the button has left. Its object stays active and simply rests at
  // hideX.
  if (btnBoost_) btnBoost_->SetInteractable(false);
  isShowBoost_ = false;
  Slide(hideX, false);
}

void BoostPanelProxy::Refresh(const BonusInfo* info) {
  if (!info) return;
  const float time = info->BonusTime();
  // At zero or below the time text is hidden and the caption drops from 13.5 to 5.2 to take its
  // place.
  const bool running = time > 0.0f;
  if (txtTime_) {
    if (running) txtTime_->SetText(ToolMgr::FormatTime(time, ""));
    txtTime_->gameObject().SetActive(running);
  }
  if (txtDesRT_) txtDesRT_->SetAnchoredY(running ? kCaptionWithTimeY : kCaptionAloneY);
}

void BoostPanelProxy::OnClick() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  WindowMgr::Instance().OpenWindow<BonusWindow>();
}

void BoostPanelProxy::OnShowBoost(const MsgArgs&) {
  // Shown already, or sliding in: a second slide would jump back to the edge.
  if (isShowBoost_) return;
  ShowBoost();
}

void BoostPanelProxy::OnMoveBoostRoot(const MsgArgs& args) {
  // This moves the root's Y while Slide moves the child button's X, so both can run together. True
  // as the first argument sends the root to -210, false back to -10.
  upgradeTW_.Kill();
  if (!rootRT_) return;
  engine::RectTransform* root = rootRT_;
  upgradeTW_ = engine::Tweens::Main()
                   .To([root] { return root->anchoredPosition().y; }, [root](float y) { root->SetAnchoredY(y); },
                       args.Bool(0) ? boostDownPos : boostUpPos, MOVE_TIME)
                   .SetTarget(&root->gameObject())
                   .LinkTo(&root->gameObject());
}

void BoostPanelProxy::OnBonusTimeChange(const MsgArgs& args) {
  const BonusInfo* info = args.Ptr<BonusInfo>(0);
  if (info && info->BonusType() == AdType::Boost) Refresh(info);
}

void BoostPanelProxy::OnTeachChange(const MsgArgs&) { RefreshBoost(); }

void BoostPanelProxy::OnCanShowTeach(const MsgArgs& args) {
  const TeachInfo* step = args.Ptr<const TeachInfo>(0);
  // The message carries whichever step can show now; steps other than the boost's leave the button
  // alone.
  if (step && step->Teach_Index() == TeachMgr::TEACH_BOOST) RefreshBoost();
}

}  // namespace lapyard
