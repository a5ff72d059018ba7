/*
 * Fills a popup with road or refit news and holds back the refit's change message until the popup
 * closes. SetData stores the pending refit, IsSuperOpne marks how widely its message applies, and
 * OnPreClose sends that message and clears both. If other news replaces a pending refit while the
 * window is open, SetData sends the old refit's message first. Show fills the window before asking
 * the manager to open it.
 */
#include "ui/UnlockWindow.h"

#include <string>

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/NumberText.h"
#include "engine/base/Log.h"
#include "economy/RefitInfo.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

constexpr std::string_view kRoadIcon = "icon_Road";

// With all set, the message carries just the world's id; otherwise it also names the one refit
// that changed.
void PostRefitChange(const RefitInfo& refit, bool all) {
  if (all) {
    Send::SendMsg(SendType::RefitInfoAllChange, static_cast<int32_t>(refit.WorldID()));
    return;
  }
  // The message gets a view into this local string, so a receiver that needs the id after the call
  // must copy it.
  const std::string id = IntText(refit.refRefit().RefitID);
  Send::SendMsg(SendType::RefitInfoChange, static_cast<int32_t>(refit.WorldID()), std::string_view(id));
}

}  // namespace

void UnlockWindow::InitCtrl() {
  txtDes_ = Child<engine::Label>("Root/content/txtDes");
  txtTitle_ = Child<engine::Label>("Root/BG/txtTitle");
  imgNew_ = Child<engine::UiImage>("Root/content/imgNew");
  imgSuper_ = Child<engine::UiImage>("Root/content/imgSuper");
  imgIcon_ = Child<engine::UiImage>("Root/content/imgIcon");
  closers_ = {Child<engine::Button>("btnBottomClose"), Child<engine::Button>("Root/btnClose"),
              Child<engine::Button>("Root/btnSure")};
}

void UnlockWindow::ShowBadges(bool isNew, bool isSuper) {
  if (imgNew_) imgNew_->gameObject().SetActive(isNew);
  if (imgSuper_) imgSuper_->gameObject().SetActive(isSuper);
}

void UnlockWindow::SetData(UnlockType type) {
  // A refit still waiting for its close while other news replaces it is shown now, so no
  // bought refit goes without its animation.
  if (hasOpen && refit_ && type != UnlockType::Refit) {
    PostRefitChange(*refit_, isSuperOpen_);
    // Cleared so that a later SetData with another refit does not send this one's message a second
    // time.
    refit_ = nullptr;
    isSuperOpen_ = false;
  }
  type_ = type;
  if (type == UnlockType::Road) {
    if (txtDes_) txtDes_->SetText(RefLanguage::GetValue("Unlock new roads!"));
    if (imgIcon_) imgIcon_->SetSprite("UI", kRoadIcon);
    ShowBadges(false, true);
  } else {
    ShowBadges(true, false);
  }
}

// isSuper picks only the wording and the badge. Which message goes out at the close depends on
// isSuperOpen_, which is set separately.
void UnlockWindow::SetData(RefitInfo* refitInfo, bool isSuper) {
  if (!refitInfo) {
    engine::Log::Error("UnlockWindow: no refit to show");
    return;
  }
  // The old refit goes out with its own mark, which is then dropped so that it does not pass to
  // the new one. Setting the same refit again sends nothing and keeps the mark.
  if (hasOpen && refit_ && refit_ != refitInfo) {
    PostRefitChange(*refit_, isSuperOpen_);
    isSuperOpen_ = false;
  }
  type_ = UnlockType::Refit;
  refit_ = refitInfo;
  if (txtDes_) {
    txtDes_->SetText(RefLanguage::GetValue(isSuper ? "The accessory has been upgraded!" : "Unlock new decorations!"));
  }
  if (imgIcon_) imgIcon_->SetSprite("UI", "Tip" + refitInfo->GetIconDes());
  ShowBadges(!isSuper, isSuper);
}

void UnlockWindow::IsSuperOpne() { isSuperOpen_ = true; }

void UnlockWindow::Show(UnlockType type, RefitInfo* refit, UnlockWinMode mode) {
  UnlockWindow* w = Instance();
  if (!w) return;  // the manager has logged the missing template
  if (type == UnlockType::Refit && refit) {
    w->SetData(refit, mode == UnlockWinMode::Super);
    // Must follow SetData, which drops the mark when it replaces a pending refit. If A is showing
    // and B arrives with Auto, A is sent, the mark is cleared, and then B is marked.
    if (mode == UnlockWinMode::Auto) w->IsSuperOpne();
  } else {
    w->SetData(type);
  }
  WindowMgr::Instance().OpenWindow<UnlockWindow>();
}

void UnlockWindow::OnPreOpen() {
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("UNLOCK") + "!");
}

void UnlockWindow::InitMsg() {
  for (engine::Button* b : closers_) {
    if (b) b->onClick.Add<&UnlockWindow::OnBtnClose>(this);
  }
}

void UnlockWindow::ClearMsg() {
  for (engine::Button* b : closers_) {
    if (b) b->onClick.Remove<&UnlockWindow::OnBtnClose>(this);
  }
}

void UnlockWindow::OnBtnClose() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

void UnlockWindow::OnPreClose() {
  // Sent before the fields below are reset, since it reads both. The reset lets the next opening
  // start unmarked and with nothing pending.
  if (type_ == UnlockType::Refit && refit_) PostRefitChange(*refit_, isSuperOpen_);
  isSuperOpen_ = false;
  refit_ = nullptr;
}

}  // namespace lapyard
