/*
 * Shows the level, gold and diamonds, and turns button presses into cheats. InitCtrl looks up the
 * controls, InitMsg connects them and ClearMsg undoes that. The cheat handlers don't touch the
 * text themselves: it is rewritten by Refresh before opening and whenever a gold, diamond or grade
 * message arrives.
 */
#include "ui/CheatWindow.h"

#include <string>

#include "core/bus/Send.h"
#include "core/tool/ToolMgr.h"
#include "economy/Cheats.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "engine/base/Log.h"

namespace lapyard {

void CheatWindow::Open() { WindowMgr::Instance().OpenWindow<CheatWindow>(); }

// Later code checks each of these pointers before use, so a control that comes back null only
// loses its own function.
void CheatWindow::InitCtrl() {
  btnClose_ = Child<engine::Button>("Root/btnClose");
  btnLog_ = Child<engine::Button>("Root/btn/btnLog");
  btnClear_ = Child<engine::Button>("Root/btn/btnClear");
  btnGold_ = Child<engine::Button>("Root/btn/btnGold");
  btnDiamond_ = Child<engine::Button>("Root/btn/btnDiamond");
  btnLevel_ = Child<engine::Button>("Root/btn/btnLevel");
  btnLevel10_ = Child<engine::Button>("Root/btn/btnLevel10");
  btnUnlock_ = Child<engine::Button>("Root/btn/btnUnlock");
  btnOrderSuccess_ = Child<engine::Button>("Root/btn/btnOrderSuccess");
  btnOrderFail_ = Child<engine::Button>("Root/btn/btnOrderFail");
  txtInfo_ = Child<engine::Label>("Root/txtInfo");
}

// Without this the label would keep its old text until the first balance message.
void CheatWindow::OnPreOpen() { Refresh(); }

// What the buttons change, so that a press shows at once.
void CheatWindow::Refresh() {
  if (!txtInfo_) return;
  std::string text = "Level ";
  text += std::to_string(GradeMgr::Instance().CurGrade());
  text += ", gold ";
  text += ToolMgr::ACNum(CurrencyMgr::Instance().Gold(), false, 3);
  text += ", diamonds ";
  text += ToolMgr::ACNum(CurrencyMgr::Instance().Diamond(), false, 3);
  txtInfo_->SetText(text);
}

// Each connection made here needs its counterpart in ClearMsg, with the same method and object;
// add or remove them in pairs.
void CheatWindow::InitMsg() {
  if (btnClose_) btnClose_->onClick.Add<&CheatWindow::OnBtnClose>(this);
  // Shares the close button's handler, so pressing it just closes the window.
  if (btnLog_) btnLog_->onClick.Add<&CheatWindow::OnBtnClose>(this);
  if (btnClear_) btnClear_->onClick.Add<&CheatWindow::OnBtnClear>(this);
  if (btnGold_) btnGold_->onClick.Add<&CheatWindow::OnBtnGold>(this);
  if (btnDiamond_) btnDiamond_->onClick.Add<&CheatWindow::OnBtnDiamond>(this);
  if (btnLevel_) btnLevel_->onClick.Add<&CheatWindow::OnBtnLevel>(this);
  if (btnLevel10_) btnLevel10_->onClick.Add<&CheatWindow::OnBtnLevel10>(this);
  if (btnUnlock_) btnUnlock_->onClick.Add<&CheatWindow::OnBtnUnlock>(this);
  if (btnOrderSuccess_) btnOrderSuccess_->onClick.Add<&CheatWindow::OnBtnOrderSuccess>(this);
  if (btnOrderFail_) btnOrderFail_->onClick.Add<&CheatWindow::OnBtnOrderFail>(this);
  // One message for each of the three values that Refresh prints.
  Send::RegisterMsg<&CheatWindow::OnBalanceChange>(SendType::GoldChange, this);
  Send::RegisterMsg<&CheatWindow::OnBalanceChange>(SendType::DiamondChange, this);
  Send::RegisterMsg<&CheatWindow::OnBalanceChange>(SendType::GradeChange, this);
}

// The buttons and the message bus are given a pointer to this window, so a connection left out
// here could still call it after it is gone.
void CheatWindow::ClearMsg() {
  if (btnClose_) btnClose_->onClick.Remove<&CheatWindow::OnBtnClose>(this);
  if (btnLog_) btnLog_->onClick.Remove<&CheatWindow::OnBtnClose>(this);
  if (btnClear_) btnClear_->onClick.Remove<&CheatWindow::OnBtnClear>(this);
  if (btnGold_) btnGold_->onClick.Remove<&CheatWindow::OnBtnGold>(this);
  if (btnDiamond_) btnDiamond_->onClick.Remove<&CheatWindow::OnBtnDiamond>(this);
  if (btnLevel_) btnLevel_->onClick.Remove<&CheatWindow::OnBtnLevel>(this);
  if (btnLevel10_) btnLevel10_->onClick.Remove<&CheatWindow::OnBtnLevel10>(this);
  if (btnUnlock_) btnUnlock_->onClick.Remove<&CheatWindow::OnBtnUnlock>(this);
  if (btnOrderSuccess_) btnOrderSuccess_->onClick.Remove<&CheatWindow::OnBtnOrderSuccess>(this);
  if (btnOrderFail_) btnOrderFail_->onClick.Remove<&CheatWindow::OnBtnOrderFail>(this);
  Send::UnregisterMsg<&CheatWindow::OnBalanceChange>(SendType::GoldChange, this);
  Send::UnregisterMsg<&CheatWindow::OnBalanceChange>(SendType::DiamondChange, this);
  Send::UnregisterMsg<&CheatWindow::OnBalanceChange>(SendType::GradeChange, this);
}

// The arguments are ignored because Refresh reads all three values anew from their managers.
void CheatWindow::OnBalanceChange(const MsgArgs&) { Refresh(); }

void CheatWindow::OnBtnClose() { CloseWindow(); }

void CheatWindow::OnBtnClear() {
  // Calling an empty std::function throws, so an unset callback ends in a warning and leaves the
  // window open.
  if (!clearAndQuit) {
    engine::Log::Warning("CheatWindow: clearing the save needs the program's loop; nothing cleared");
    return;
  }
  // Closing comes first, so the callback is the last thing to run. It is a static member, so
  // calling it needs nothing from the window just closed.
  CloseWindow();
  clearAndQuit();
}

// Passes the exponent, not the amount: 6 stands for 10 to the power 6, or 1,000,000 gold.
void CheatWindow::OnBtnGold() { Cheats::AddGoldPower(GOLD_POWER); }

void CheatWindow::OnBtnDiamond() { Cheats::AddDiamonds(); }

void CheatWindow::OnBtnLevel() { Cheats::GradeUp(1); }

void CheatWindow::OnBtnLevel10() { Cheats::GradeUp(10); }

void CheatWindow::OnBtnUnlock() { Cheats::UnlockAll(); }

// Both order shortcuts only send a message without arguments; the effect is up to whoever has
// registered for it, and no result comes back here.
void CheatWindow::OnBtnOrderSuccess() { Send::SendMsg(SendType::TestOrderSuccess); }

void CheatWindow::OnBtnOrderFail() { Send::SendMsg(SendType::TestOrderFail); }

}  // namespace lapyard
