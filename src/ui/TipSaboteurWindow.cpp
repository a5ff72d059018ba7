/*
 * Shows a two-line warning and announces its closing with ConfirmStopSaboteur. The text is written
 * before opening and again on a language change, and the announcement is tied to OnPreClose rather
 * than to the button.
 */
#include "ui/TipSaboteurWindow.h"

#include <string>

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"

namespace lapyard {

void TipSaboteurWindow::InitCtrl() {
  txtDes_ = Child<engine::Label>("Root/img/txtDes");
  btnClose_ = Child<engine::Button>("Root/btnClose");
}

void TipSaboteurWindow::Refresh() {
  if (!txtDes_) return;
  std::string text = RefLanguage::GetValue("Saboteur will destroying road");
  text += '\n';
  text += RefLanguage::GetValue("Stop him");
  txtDes_->SetText(text);
}

void TipSaboteurWindow::OnPreOpen() { Refresh(); }

void TipSaboteurWindow::InitMsg() {
  if (btnClose_) btnClose_->onClick.Add<&TipSaboteurWindow::OnBtnClose>(this);
  Send::RegisterMsg<&TipSaboteurWindow::OnLangChange>(SendType::LangChange, this);
}

// Undoes InitMsg handler by handler, so anything added there needs its counterpart here.
void TipSaboteurWindow::ClearMsg() {
  if (btnClose_) btnClose_->onClick.Remove<&TipSaboteurWindow::OnBtnClose>(this);
  Send::UnregisterMsg<&TipSaboteurWindow::OnLangChange>(SendType::LangChange, this);
}

void TipSaboteurWindow::OnLangChange(const MsgArgs&) { Refresh(); }

// Does not send ConfirmStopSaboteur itself: OnPreClose does, and a second send here would announce
// one closing twice.
void TipSaboteurWindow::OnBtnClose() { CloseWindow(); }

// Any way the window goes lets the saboteur come: one waiting for this window would never
// come otherwise.
void TipSaboteurWindow::OnPreClose() { Send::SendMsg(SendType::ConfirmStopSaboteur); }

}  // namespace lapyard
