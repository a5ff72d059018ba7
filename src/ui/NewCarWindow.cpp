/*
 * Fills in one sentence with a percentage and closes on its button. The text is rebuilt from the
 * stored percentage when that is set, before opening and on a language change, so these may come
 * in any order.
 */
#include "ui/NewCarWindow.h"

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"

namespace lapyard {

void NewCarWindow::InitCtrl() {
  txtDes_ = Child<engine::Label>("Root/img/gold/txtDes");
  btnSure_ = Child<engine::Button>("Root/btnSure");
}

void NewCarWindow::SetData(std::string_view str) {
  // Keeps its own copy, as the view may not outlive the call and later rebuilds need the text.
  percent_ = str;
  ShowText();
}

void NewCarWindow::ShowText() {
  if (txtDes_) txtDes_->SetText(RefLanguage::GetValueParam("New cars can get {0}% more coins", {percent_}));
}

void NewCarWindow::OnPreOpen() { ShowText(); }

void NewCarWindow::InitMsg() {
  if (btnSure_) btnSure_->onClick.Add<&NewCarWindow::OnBtnSure>(this);
  Send::RegisterMsg<&NewCarWindow::OnLangChange>(SendType::LangChange, this);
}

void NewCarWindow::ClearMsg() {
  if (btnSure_) btnSure_->onClick.Remove<&NewCarWindow::OnBtnSure>(this);
  Send::UnregisterMsg<&NewCarWindow::OnLangChange>(SendType::LangChange, this);
}

// Sends nothing itself: the cars are told in OnPreClose.
void NewCarWindow::OnBtnSure() { CloseWindow(); }

// The cars wait for this window before they take their skins, so every way it closes
// must let them.
void NewCarWindow::OnPreClose() { Send::SendMsg(SendType::NewCarWinClose); }

void NewCarWindow::OnLangChange(const MsgArgs&) { ShowText(); }

}  // namespace lapyard
