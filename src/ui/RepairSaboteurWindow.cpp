/*
 * Offers to end the cars' slow-down early in return for a rewarded advert. The button starts
 * locked in OnPreOpen, and Update lets it follow the advert's readiness once the opening animation
 * is done. Accepting closes the window first and then asks for the advert, whose callback sends
 * RepairRoad; declining only closes the window. The message text is built in Refresh, both on
 * opening and on a change of language.
 */
#include "ui/RepairSaboteurWindow.h"

#include <charconv>
#include <string>

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/tuning/JsonMgr.h"
#include "services/VexaAdManager.h"

namespace lapyard {

void RepairSaboteurWindow::InitCtrl() {
  openAnim_ = gameObject().GetComponent<OpenWinAnim>();
  txtGold_ = Child<engine::Label>("Root/img/txtGold");
  btnRepair_ = Child<engine::Button>("Root/btnRepair");
  btnNoThank_ = Child<engine::Button>("Root/btnNoThank");
  ad_.Bind(btnRepair_, std::string(kReadySprite));
}

void RepairSaboteurWindow::Refresh() {
  if (!txtGold_) return;
  // The float's own shortest text, as the tuning file writes it ("90", "37.5").
  char buf[32];
  // to_chars writes no terminating zero, so the text is appended only up to r.ptr. With texts
  // equal to their keys, 37.5 reads "Car is slowing down 37.5s!".
  const auto r = std::to_chars(buf, buf + sizeof buf, JsonMgr::Instance().CurJsonInfo().saboteur_slowtime);
  std::string text = RefLanguage::GetValue("Car is slowing down");
  text += ' ';
  text.append(buf, r.ptr);
  text += RefLanguage::GetValue("s");
  text += '!';
  txtGold_->SetText(text);
}

void RepairSaboteurWindow::OnPreOpen() {
  ad_.ForceLocked();
  Refresh();
}

void RepairSaboteurWindow::InitMsg() {
  if (btnRepair_) btnRepair_->onClick.Add<&RepairSaboteurWindow::OnBtnRepair>(this);
  if (btnNoThank_) btnNoThank_->onClick.Add<&RepairSaboteurWindow::OnBtnNoThank>(this);
  Send::RegisterMsg<&RepairSaboteurWindow::OnLangChange>(SendType::LangChange, this);
}

void RepairSaboteurWindow::ClearMsg() {
  if (btnRepair_) btnRepair_->onClick.Remove<&RepairSaboteurWindow::OnBtnRepair>(this);
  if (btnNoThank_) btnNoThank_->onClick.Remove<&RepairSaboteurWindow::OnBtnNoThank>(this);
  Send::UnregisterMsg<&RepairSaboteurWindow::OnLangChange>(SendType::LangChange, this);
}

void RepairSaboteurWindow::OnLangChange(const MsgArgs&) { Refresh(); }

void RepairSaboteurWindow::Update() {
  if (!hasOpen) return;
  // Until the animation completes the button's pulse is kept off and its readiness is not updated.
  // A window without the component counts as already animated.
  if (openAnim_ && !openAnim_->IsComplete()) {
    ad_.PulseOff();
    return;
  }
  ad_.SetReady(VexaAdManager::Instance().IsRewardADReady());
}

void RepairSaboteurWindow::OnBtnRepair() {
  // The callback captures nothing from the window, so it can run after the close.
  CloseWindow();
  // The advert ends after the window has gone; the repair is the saboteur's to make.
  VexaAdManager::Instance().ShowRewardAD(AdType::Repair, [] { Send::SendMsg(SendType::RepairRoad); });
}

void RepairSaboteurWindow::OnBtnNoThank() { CloseWindow(); }

}  // namespace lapyard
