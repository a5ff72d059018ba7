/*
 * Asks whether to collect a tapped flyer's gold. OnPreOpen decides whether an advert is needed and
 * fills in the amount, SetData then adds the flyer's look, and both pass through SetBadge so that
 * badge and caption agree. Collect closes the window and posts FlyBonusClick; the close button
 * only closes, with an interstitial if the tuning has one.
 */
#include "ui/FlyConfirmWindow.h"

#include <string>

#include "boosters/BonusMgr.h"
#include "boosters/UltraMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/NumberText.h"
#include "core/tool/ToolMgr.h"
#include "core/tuning/JsonMgr.h"
#include "engine/ui/RectTransform.h"
#include "services/VexaAdManager.h"

namespace lapyard {

void FlyConfirmWindow::InitCtrl() {
  txtGold_ = Child<engine::Label>("Root/img/gold/txtGold");
  imgIcon_ = Child<engine::UiImage>("Root/img/imgIcon");
  btnCollect_ = Child<engine::Button>("Root/btnCollect");
  txtCollect_ = Child<engine::Label>("Root/btnCollect/txtCollect");
  imgAD_ = Child<engine::UiImage>("Root/btnCollect/imgAD");
  btnClose_ = Child<engine::Button>("Root/btnClose");
  txtTitle_ = Child<engine::Label>("Root/BG/txtTitle");
}

void FlyConfirmWindow::SetTexts() {
  if (txtCollect_) txtCollect_->SetText(RefLanguage::GetValue("Collect"));
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("Flight reward"));
}

// Only the two captions depend on the language here; the amount stays as OnPreOpen wrote it.
void FlyConfirmWindow::OnLangChange(const MsgArgs&) { SetTexts(); }

void FlyConfirmWindow::OnPreOpen() {
  SetTexts();
  // An advert is due once the free flyer has been had, unless the adverts are removed.
  needsAd_ = BonusMgr::Instance().HasFree(BonusMgr::FREE_FLY_KEY) && !VexaAdManager::Instance().IsRemoveAllAD();
  // With no advert due the close button is hidden, leaving Collect as the window's only button.
  if (btnClose_) btnClose_->gameObject().SetActive(needsAd_);
  isUltra_ = UltraMgr::Instance().IsActiveUltra();
  SetBadge();
  if (txtGold_) txtGold_->SetText(ToolMgr::ACNum(BonusMgr::Instance().flyNum, false, 3));
}

// Reads ultra mode again, so the badge is up to date after this call too; needsAd_ stays as
// OnPreOpen set it.
void FlyConfirmWindow::SetData(int skinIndex) {
  isUltra_ = UltraMgr::Instance().IsActiveUltra();
  // The range matches the proxy's four sprites, and one digit after "flyBonus_0" is enough: 2
  // gives "flyBonus_02", 7 falls back to "flyBonus_00".
  if (skinIndex < 0 || skinIndex > 3) skinIndex = 0;
  if (imgIcon_) {
    std::string sprite = "flyBonus_0";
    sprite += IntText(skinIndex);
    imgIcon_->SetSprite("UI", sprite);
    // After SetSprite, since the size is taken from the sprite now set.
    imgIcon_->SetNativeSize();
  }
  SetBadge();
}

// Ultra mode collects without an advert; so do removed adverts.
void FlyConfirmWindow::SetBadge() {
  // With an advert due and ultra mode off the badge shows and the caption moves to -30; in the
  // other cases the caption sits at 0.
  const bool badge = needsAd_ && !isUltra_;
  if (imgAD_) imgAD_->gameObject().SetActive(badge);
  if (txtCollect_) {
    if (auto* rt = engine::RectTransform::Of(txtCollect_->gameObject())) rt->SetAnchoredX(badge ? kCaptionAdX : kCaptionFreeX);
  }
}

void FlyConfirmWindow::InitMsg() {
  if (btnCollect_) btnCollect_->onClick.Add<&FlyConfirmWindow::OnBtnCollect>(this);
  if (btnClose_) btnClose_->onClick.Add<&FlyConfirmWindow::OnBtnClose>(this);
  Send::RegisterMsg<&FlyConfirmWindow::OnLangChange>(SendType::LangChange, this);
}

// Undoes InitMsg step by step; a listener added there needs its removal here.
void FlyConfirmWindow::ClearMsg() {
  if (btnCollect_) btnCollect_->onClick.Remove<&FlyConfirmWindow::OnBtnCollect>(this);
  if (btnClose_) btnClose_->onClick.Remove<&FlyConfirmWindow::OnBtnClose>(this);
  Send::UnregisterReceiver(this);
}

// Sends the ultra state the badge was drawn from, not a fresh one. It is copied before closing so
// that no member is read afterwards. needsAd_ is not part of the message.
void FlyConfirmWindow::OnBtnCollect() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  // Closed first: the advert plays over the station, and its reward opens the fly window.
  const bool ultra = isUltra_;
  CloseWindow();
  Send::SendMsg(SendType::FlyBonusClick, ultra);
}

void FlyConfirmWindow::OnBtnClose() {
  if (JsonMgr::Instance().CurJsonInfo().interstitials_fly) VexaAdManager::Instance().ShowInterstitialAD();
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

}  // namespace lapyard
