/*
 * Shows a fixed, translated hint and closes on its one button; the text is written before each
 * opening and again when the language changes meanwhile.
 */
#include "ui/SkinTipWindow.h"

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"

namespace lapyard {

void SkinTipWindow::InitCtrl() {
  btnSure_ = Child<engine::Button>("Root/btnSure");
  txtDes_ = Child<engine::Label>("Root/txtDes");
}

void SkinTipWindow::OnPreOpen() { ShowText(); }

void SkinTipWindow::ShowText() {
  // The English sentence is itself the lookup key, so rewording it here also changes which entry
  // is looked up.
  if (txtDes_) txtDes_->SetText(RefLanguage::GetValue("Hey Boss! It's time to upgrade more cars."));
}

void SkinTipWindow::InitMsg() {
  if (btnSure_) btnSure_->onClick.Add<&SkinTipWindow::OnBtnSure>(this);
  Send::RegisterMsg<&SkinTipWindow::OnLangChange>(SendType::LangChange, this);
}

void SkinTipWindow::ClearMsg() {
  if (btnSure_) btnSure_->onClick.Remove<&SkinTipWindow::OnBtnSure>(this);
  // Listening ends here, and OnPreOpen picks up a language changed after that.
  Send::UnregisterMsg<&SkinTipWindow::OnLangChange>(SendType::LangChange, this);
}

void SkinTipWindow::OnLangChange(const MsgArgs&) { ShowText(); }

void SkinTipWindow::OnBtnSure() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

}  // namespace lapyard
