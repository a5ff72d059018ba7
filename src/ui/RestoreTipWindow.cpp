/*
 * Shows the progress and then the outcome of a purchase restore. OnPreOpen starts the wait, and
 * either the PurchaseRestoreResult message or the timeout in Update ends it. Both go through
 * SetWaiting, which keeps the waiting flag, the spinner and the button in step.
 */
#include "ui/RestoreTipWindow.h"

#include <string>

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/ui/UiImage.h"

namespace lapyard {

void RestoreTipWindow::InitCtrl() {
  if (auto* load = Child<engine::UiImage>("Root/BG/imgLoad")) imgLoad_ = &load->gameObject();
  txtDes_ = Child<engine::Label>("Root/BG/txtDes");
  txtTitle_ = Child<engine::Label>("Root/BG/txtTitle");
  txtSure_ = Child<engine::Label>("Root/btnSure/txtSure");
  btnSure_ = Child<engine::Button>("Root/btnSure");
}

void RestoreTipWindow::OnPreOpen() {
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("Restore"));
  if (txtSure_) txtSure_->SetText(RefLanguage::GetValue("OK"));
  if (txtDes_) txtDes_->SetText(RefLanguage::GetValue("Waiting for server..."));
  // The timer restarts on each opening, or time counted in an earlier wait would cut this one
  // short.
  timer_ = 0;
  SetWaiting(true);
}

// Spinner and button are opposites, so the window offers no button of its own while it waits.
void RestoreTipWindow::SetWaiting(bool on) {
  waiting_ = on;
  if (imgLoad_) imgLoad_->SetActive(on);
  if (btnSure_) btnSure_->gameObject().SetActive(!on);
}

void RestoreTipWindow::InitMsg() {
  if (btnSure_) btnSure_->onClick.Add<&RestoreTipWindow::OnBtnSure>(this);
  Send::RegisterMsg<&RestoreTipWindow::OnRestoreResult>(SendType::PurchaseRestoreResult, this);
}

void RestoreTipWindow::ClearMsg() {
  if (btnSure_) btnSure_->onClick.Remove<&RestoreTipWindow::OnBtnSure>(this);
  Send::UnregisterMsg<&RestoreTipWindow::OnRestoreResult>(SendType::PurchaseRestoreResult, this);
}

// Real time: the wait is for a server, whatever the game's time scale.
void RestoreTipWindow::Update() {
  if (!waiting_) return;
  const float dt = engine::Time().unscaledDeltaTime;
  timer_ += dt;
  if (imgLoad_) {
    glm::vec3 euler = imgLoad_->LocalEulerAngles();
    // The step is scaled by the frame's time, so the speed does not depend on the frame rate: 0.02
    // s turns it 5.4 degrees, and a full turn takes about 1.3 s.
    euler.z -= kSpinDegreesPerSecond * dt;
    imgLoad_->SetLocalEulerAngles(euler);
  }
  // Only the wait ends here. The message stays registered until ClearMsg, so a later answer still
  // replaces the text.
  if (timer_ >= kTimeout) SetWaiting(false);
}

void RestoreTipWindow::OnRestoreResult(const MsgArgs& args) {
  // An answer without the argument falls back to false and is shown as nothing found.
  const bool restored = args.Bool(0, false);
  if (txtDes_) {
    if (restored) {
      txtDes_->SetText(RefLanguage::GetValue("Purchase restored!"));
    } else {
      std::string text = RefLanguage::GetValue("No purchase found.");
      text += "\n";
      text += RefLanguage::GetValue("Please check your Apple ID.");
      txtDes_->SetText(text);
    }
  }
  SetWaiting(false);
}

void RestoreTipWindow::OnBtnSure() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

}  // namespace lapyard
