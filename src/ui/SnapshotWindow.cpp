/*
 * Tells the player that a restored save is in use and offers two ways on. The texts are written
 * before each opening; one button just closes the window, the other has SaveTransfer replace the
 * save with an empty one.
 */
#include "ui/SnapshotWindow.h"

#include <string>

#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "economy/SaveTransfer.h"

namespace lapyard {

void SnapshotWindow::InitCtrl() {
  txtTitle_ = Child<engine::Label>("Root/BG/txtTitle");
  txtDes_ = Child<engine::Label>("Root/txtDes");
  txtSure_ = Child<engine::Label>("Root/btnSure/txtSure");
  txtFresh_ = Child<engine::Label>("Root/btnFresh/txtFresh");
  btnSure_ = Child<engine::Button>("Root/btnSure");
  btnFresh_ = Child<engine::Button>("Root/btnFresh");
}

void SnapshotWindow::OnPreOpen() {
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("Save restored"));
  if (txtDes_) {
    // The sentence is joined from the translated phrase, a space, the origin of the copy and a
    // full stop, so every translation has to end where that origin can follow.
    txtDes_->SetText(RefLanguage::GetValue("Your save was damaged and has been put aside. You play on from its copy of") +
                     " " + SaveTransfer::RecoveredFrom() + ".");
  }
  if (txtSure_) txtSure_->SetText(RefLanguage::GetValue("Play on"));
  if (txtFresh_) txtFresh_->SetText(RefLanguage::GetValue("Start fresh"));
}

void SnapshotWindow::InitMsg() {
  if (btnSure_) btnSure_->onClick.Add<&SnapshotWindow::OnBtnSure>(this);
  if (btnFresh_) btnFresh_->onClick.Add<&SnapshotWindow::OnBtnFresh>(this);
}

void SnapshotWindow::ClearMsg() {
  if (btnSure_) btnSure_->onClick.Remove<&SnapshotWindow::OnBtnSure>(this);
  if (btnFresh_) btnFresh_->onClick.Remove<&SnapshotWindow::OnBtnFresh>(this);
}

// Touches no save data: playing on simply means closing the window.
void SnapshotWindow::OnBtnSure() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

void SnapshotWindow::OnBtnFresh() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  // An empty save in place of the copy; the game starts again on it.
  std::string error;
  // Replace stands first in the condition so that it runs even without a text label; swapping the
  // two tests would skip it then. If it fails, the window stays open with the error in place of
  // the description, and both buttons can still be used.
  if (!SaveTransfer::Replace(SaveImage{}, error) && txtDes_) txtDes_->SetText(error);
}

}  // namespace lapyard
