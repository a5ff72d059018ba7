/*
 * Makes a backup of the save each time the window is about to open and tells the player where it
 * went. The outcome stays in result_, from which SetTexts builds every label, so a language change
 * rewrites the texts without making a second backup.
 */
#include "ui/BackupWindow.h"

#include <string>

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "engine/base/Clock.h"

namespace lapyard {

void BackupWindow::InitCtrl() {
  txtTitle_ = Child<engine::Label>("Root/BG/txtTitle");
  txtDes_ = Child<engine::Label>("Root/txtDes");
  txtCode_ = Child<engine::Label>("Root/txtCode");
  txtSure_ = Child<engine::Label>("Root/btnSure/txtSure");
  btnSure_ = Child<engine::Button>("Root/btnSure");
}

void BackupWindow::OnPreOpen() {
  result_ = SaveTransfer::BackUp(engine::Clock::Current().UtcMicros());
  SetTexts();
}

// Copying and writing can succeed or fail separately, hence four messages. Both are tested first,
// since either single test would also match when both succeeded.
void BackupWindow::SetTexts() {
  std::string des;
  if (result_.copied && result_.written) {
    des = RefLanguage::GetValue("Your save is on the clipboard and in the file");
  } else if (result_.written) {
    des = RefLanguage::GetValue("Your save is in the file");
  } else if (result_.copied) {
    des = RefLanguage::GetValue("Your save is on the clipboard");
  } else {
    des = RefLanguage::GetValue("Your save could not be backed up");
  }
  // The path is added only when a file was written, after whichever message was chosen.
  if (result_.written) {
    des += ": ";
    des += result_.file.string();
  }
  if (txtDes_) txtDes_->SetText(des);
  if (txtCode_) {
    std::string shown = result_.code.substr(0, kShownCode);
    // A code of 60 characters shows its first 48 and the dots; one of exactly 48 is shown whole.
    if (result_.code.size() > kShownCode) shown += "...";
    txtCode_->SetText(shown);
  }
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("Back up"));
  if (txtSure_) txtSure_->SetText(RefLanguage::GetValue("OK"));
}

void BackupWindow::InitMsg() {
  if (btnSure_) btnSure_->onClick.Add<&BackupWindow::OnBtnSure>(this);
  Send::RegisterMsg<&BackupWindow::OnLangChange>(SendType::LangChange, this);
}

void BackupWindow::ClearMsg() {
  if (btnSure_) btnSure_->onClick.Remove<&BackupWindow::OnBtnSure>(this);
  Send::UnregisterMsg<&BackupWindow::OnLangChange>(SendType::LangChange, this);
}

void BackupWindow::OnLangChange(const MsgArgs&) { SetTexts(); }

void BackupWindow::OnBtnSure() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

}  // namespace lapyard
