/*
 * Asks whether the player likes the game and turns the answer into one of two endings: the sure
 * button starts the rating flow and announces it on the bus, the close button just closes.
 */
#include "ui/RateWindow.h"

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "services/VexaManager.h"

namespace lapyard {

void RateWindow::InitCtrl() {
  txtDes_ = Child<engine::Label>("Root/txtDes");
  btnSure_ = Child<engine::Button>("Root/btnSure");
  btnClose_ = Child<engine::Button>("Root/btnClose");
}

// Used both on opening and on a language change, so the text follows the current language.
void RateWindow::Refresh() {
  if (txtDes_) txtDes_->SetText(RefLanguage::GetValue("Do you like our game?"));
}

void RateWindow::OnPreOpen() { Refresh(); }

void RateWindow::InitMsg() {
  if (btnSure_) btnSure_->onClick.Add<&RateWindow::OnBtnSure>(this);
  if (btnClose_) btnClose_->onClick.Add<&RateWindow::OnBtnClose>(this);
  Send::RegisterMsg<&RateWindow::OnLangChange>(SendType::LangChange, this);
}

// Has to match InitMsg line for line, so that no button or message keeps a pointer to this window.
void RateWindow::ClearMsg() {
  if (btnSure_) btnSure_->onClick.Remove<&RateWindow::OnBtnSure>(this);
  if (btnClose_) btnClose_->onClick.Remove<&RateWindow::OnBtnClose>(this);
  Send::UnregisterMsg<&RateWindow::OnLangChange>(SendType::LangChange, this);
}

void RateWindow::OnLangChange(const MsgArgs&) { Refresh(); }

void RateWindow::OnBtnSure() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  VexaManager::Instance().OpenRate();
  // Sent once OpenRate returns, without looking at any result, so it records the press and not a
  // submitted rating.
  Send::SendMsg(SendType::AlreadyRate);
  CloseWindow();
}

void RateWindow::OnBtnClose() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

}  // namespace lapyard
