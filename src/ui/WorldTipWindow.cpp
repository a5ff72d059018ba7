/*
 * Decides the gift's amount when the window opens and credits it when the window closes. OnPreOpen
 * puts the amount in reward_ and fills the texts; the button's handler only plays a click and asks
 * for the close, leaving the payment to OnPreClose. InitMsg and ClearMsg add and remove that
 * handler as a pair.
 */
#include "ui/WorldTipWindow.h"

#include <string>

#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/NumberText.h"
#include "core/tool/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/WorldMgr.h"
#include "ui/RewardBurst.h"

namespace lapyard {

void WorldTipWindow::InitCtrl() {
  txtGold_ = Child<engine::Label>("Root/img/gold/txtGold");
  txtDes_ = Child<engine::Label>("Root/img/txtDes");
  txtSure_ = Child<engine::Label>("Root/btnSure/txtSure");
  txtTitle_ = Child<engine::Label>("Root/BG/txtTitle");
  btnSure_ = Child<engine::Button>("Root/btnSure");
}

void WorldTipWindow::OnPreOpen() {
  WorldMgr& worlds = WorldMgr::Instance();
  reward_ = worlds.GetWorldRewardGold();
  if (txtGold_) txtGold_->SetText(ToolMgr::ACNum(reward_, false, 3));
  float progress = 0;
  // With no info for that world the progress stays 0; a fraction of 0.25 is scaled to 25 for the
  // text.
  if (const WorldInfo* next = worlds.GetWorldInfo(kNextWorld)) progress = next->GetUnlcokProgress();
  NumberBuffer buf;
  const std::string_view percent = FormatFixed(buf, progress * 100.0f, 0, 1, kFloatDigits);
  if (txtDes_) {
    txtDes_->SetText(RefLanguage::GetValue("Unlock new world progress") + " " + std::string(percent) + "%");
  }
  if (txtSure_) txtSure_->SetText(RefLanguage::GetValue("Collect"));
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("World map"));
}

void WorldTipWindow::InitMsg() {
  if (btnSure_) btnSure_->onClick.Add<&WorldTipWindow::OnBtnSure>(this);
}

void WorldTipWindow::ClearMsg() {
  if (btnSure_) btnSure_->onClick.Remove<&WorldTipWindow::OnBtnSure>(this);
}

void WorldTipWindow::OnBtnSure() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

void WorldTipWindow::OnPreClose() {
  // Clearing reward_ after paying keeps a repeated close from paying again before the next opening
  // sets it.
  if (reward_ > 0) CurrencyMgr::Instance().AddGold(reward_, GoldType::Gold);
  reward_ = 0;
  CelebrateReward(txtGold_ ? &txtGold_->gameObject() : nullptr);
}

}  // namespace lapyard
