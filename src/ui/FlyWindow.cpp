#include "ui/FlyWindow.h"

#include <cmath>
#include <string>

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/ToolMgr.h"
#include "ui/RewardBurst.h"

namespace lapyard {

void FlyWindow::InitCtrl() {
  txtGold_ = Child<engine::Label>("Root/img/gold/txtGold");
  txtSure_ = Child<engine::Label>("Root/btnSure/txtSure");
  txtTitle_ = Child<engine::Label>("Root/BG/txtTitle");
  btnSure_ = Child<engine::Button>("Root/btnSure");
}

void FlyWindow::SetData(double num) {
  // Nothing to pay rather than a negative or broken amount.
  num_ = std::isfinite(num) && num > 0 ? num : 0.0;
  if (!txtGold_) return;
  std::string text = "+";
  text += ToolMgr::ACNum(num_, false, 3);
  txtGold_->SetText(text);
}

void FlyWindow::SetTexts() {
  if (txtSure_) txtSure_->SetText(RefLanguage::GetValue("Collect"));
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("Flight reward"));
}

void FlyWindow::OnLangChange(const MsgArgs&) { SetTexts(); }

void FlyWindow::OnPreOpen() {
  paid_ = false;
  SetTexts();
}

void FlyWindow::InitMsg() {
  if (btnSure_) btnSure_->onClick.Add<&FlyWindow::OnBtnSure>(this);
  Send::RegisterMsg<&FlyWindow::OnLangChange>(SendType::LangChange, this);
}

void FlyWindow::ClearMsg() {
  if (btnSure_) btnSure_->onClick.Remove<&FlyWindow::OnBtnSure>(this);
  Send::UnregisterReceiver(this);
}

void FlyWindow::OnBtnSure() { CloseWindow(); }

void FlyWindow::OnPreClose() {
  if (paid_) return;
  paid_ = true;
  // The bonus manager pays and throws the burst of coins; the window adds its sound and the
  // coins flying from the amount into the balance.
  Send::SendMsg(SendType::CollectFlyBonus, num_);
  SettingsMgr::Instance().PlaySound(SoundType::Collect, false);
  FlyRewardCoins(txtGold_ ? &txtGold_->gameObject() : nullptr);
}

}  // namespace lapyard
