/*
 * Shows the prize of a spin and has it paid when the window closes. SetData keeps the SpinInfo as
 * well as drawing it, and OnPreClose sends that same entry's row as RewardSpinResult, so SetData
 * has to come before closing.
 */
#include "ui/SpinTipWindow.h"

#include "boosters/SpinMgr.h"
#include "core/bus/Send.h"
#include "core/settings/SettingsMgr.h"
#include "economy/ScreenLinks.h"
#include "engine/base/Log.h"

namespace lapyard {

void SpinTipWindow::InitCtrl() {
  txtDes_ = Child<engine::Label>("Root/content/txtDes");
  imgIcon_ = Child<engine::UiImage>("Root/content/imgIcon");
  btnSure_ = Child<engine::Button>("Root/btnSure");
  btnClose_ = Child<engine::Button>("Root/btnClose");
}

void SpinTipWindow::SetData(const SpinInfo* info) {
  // Kept for the payment and for redrawing, so the object has to live until the window closes.
  // Null also clears an earlier prize.
  info_ = info;
  if (!info) return;
  const RewardData data = info->GetRewardData(SpinMgr::Instance().SpinNum());
  if (txtDes_) txtDes_->SetText(data.iconDes);
  if (imgIcon_) {
    imgIcon_->SetSprite("UI", data.iconName);
    imgIcon_->SetNativeSize();
    // Gold is drawn at double size. The scale is set for the other prizes too, so one shown after
    // gold returns to 1.
    imgIcon_->gameObject().SetLocalScale(glm::vec3(info->Row().RewardType == RewardType::Gold ? 2.0f : 1.0f));
  }
}

void SpinTipWindow::InitMsg() {
  if (btnSure_) btnSure_->onClick.Add<&SpinTipWindow::OnBtnSure>(this);
  // Both buttons share one handler, so closing is no way to decline the prize.
  if (btnClose_) btnClose_->onClick.Add<&SpinTipWindow::OnBtnSure>(this);
  Send::RegisterMsg<&SpinTipWindow::OnLangChange>(SendType::LangChange, this);
}

void SpinTipWindow::ClearMsg() {
  if (btnSure_) btnSure_->onClick.Remove<&SpinTipWindow::OnBtnSure>(this);
  if (btnClose_) btnClose_->onClick.Remove<&SpinTipWindow::OnBtnSure>(this);
  Send::UnregisterMsg<&SpinTipWindow::OnLangChange>(SendType::LangChange, this);
}

void SpinTipWindow::OnLangChange(const MsgArgs&) {
  // The description comes ready-made from GetRewardData, so the whole prize is fetched and drawn
  // again.
  if (info_) SetData(info_);
}

void SpinTipWindow::OnBtnSure() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

// Every way of closing pays: a spin already paid for must never wait for the next start.
void SpinTipWindow::OnPreClose() {
  const SpinInfo* info = info_;
  // Cleared before the message goes out, so a second close, even one set off by a receiver, finds
  // nothing left to pay.
  info_ = nullptr;
  if (!info) {
    engine::Log::Error("Spin info is null!");
    return;
  }
  Send::SendMsg(SendType::RewardSpinResult, &info->Row());
  const RewardType type = info->Row().RewardType;
  // Only gold and diamonds have an effect; other prizes are paid without one.
  if (type == RewardType::Gold) ScreenLinks::Get().CreateParticle("collect", glm::vec3(0.0f, 0.0f, 100.0f));
  if (type == RewardType::Diamond) ScreenLinks::Get().CreateParticle("CollectSuper", glm::vec3(0.0f, 0.0f, 100.0f));
}

}  // namespace lapyard
