/*
 * Drives one list row for a waiting-area statistic, offering either the upgrade button or an
 * advert button. Bind finds the controls and connects the clicks, SetData attaches a statistic,
 * and Refresh then keeps the texts and the button state current. When an upgrade stops being
 * possible, Refresh starts a countdown, and Update swaps in the advert button once it runs out.
 */
#include "ui/WaitItemView.h"

#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "services/VexaAdManager.h"
#include "ui/RowControls.h"

namespace lapyard {

void WaitItemView::Bind(engine::GameObject& row) {
  itemGO_ = row.Ref();
  RowControls find{"FacilitiesWindow", row};
  imgIcon_ = find.Get<engine::UiImage>("imgIcon");
  imgUpgrade_ = find.Get<engine::UiImage>("btnUpgrade");
  txtDes_ = find.Get<engine::Label>("txtDes");
  txtCost_ = find.Get<engine::Label>("btnUpgrade/txtCost");
  txtValue_ = find.Get<engine::Label>("txtValue");
  btnUpgrade_ = find.Get<engine::Button>("btnUpgrade");
  btnAd_ = find.Get<engine::Button>("btnAd");
  txtFree_ = find.Get<engine::Label>("btnAd/txtFree");
  // The buttons keep a raw pointer to this view, so it must stay at the same address until the
  // destructor disconnects it.
  if (btnUpgrade_) btnUpgrade_->onClick.Add<&WaitItemView::OnBtnUpgrade>(this);
  if (btnAd_) btnAd_->onClick.Add<&WaitItemView::OnBtnAd>(this);
}

WaitItemView::~WaitItemView() {
  // The button pointers were found through the row, so they are used only while the row still
  // exists.
  if (!itemGO_.get()) return;
  if (btnUpgrade_) btnUpgrade_->onClick.RemoveReceiver(this);
  if (btnAd_) btnAd_->onClick.RemoveReceiver(this);
}

void WaitItemView::SetData(WaitingInfo* info) {
  if (!info) {
    engine::Log::Error("set refit data is null!");
    return;
  }
  // Another statistic may have the same level and language, so the cached texts must be marked
  // stale here.
  if (waitingInfo_ != info) shown_ = false;
  waitingInfo_ = info;
  if (imgIcon_) imgIcon_->SetSprite("UI", info->GetIconDes());
  if (txtDes_) txtDes_->SetText(RefLanguage::GetValue(info->GetTitleDes()));
  ShowObject(itemGO_.get(), true);
  CutDownTime_ = 0;
  Refresh();
  // Picks the button at once for the new data; Refresh alone would leave the previous one up until
  // the countdown ends.
  RefreshBtn();
}

void WaitItemView::ClearData() {
  waitingInfo_ = nullptr;
  shown_ = false;
  CutDownTime_ = 0;
  ShowObject(itemGO_.get(), false);
}

void WaitItemView::Refresh() {
  if (!waitingInfo_) return;
  const int level = waitingInfo_->DataLevel();
  const Language lang = SettingsMgr::CurLang();
  // Texts are rebuilt only when the statistic, level or language changes, so frequent calls stay
  // cheap; formats_ counts the rebuilds.
  if (!shown_ || level != shownLevel_ || lang != shownLang_) {
    shown_ = true;
    shownLevel_ = level;
    shownLang_ = lang;
    ++formats_;
    if (txtValue_) txtValue_->SetText(waitingInfo_->GetAttributeDes());
    if (txtCost_) txtCost_->SetText(waitingInfo_->GetCostDes());
    if (txtDes_) txtDes_->SetText(RefLanguage::GetValue(waitingInfo_->GetTitleDes()));
    if (txtFree_) txtFree_->SetText(RefLanguage::GetValue("Free"));
  }
  const bool can = waitingInfo_->CanUpgrade();
  if (imgUpgrade_) imgUpgrade_->SetSprite("UI", can ? spUnlcok : spLock);
  if (btnUpgrade_) btnUpgrade_->SetInteractable(can);
  // A possible upgrade shows its button immediately. Otherwise the current button stays until the
  // countdown ends, and a countdown already running is not restarted, so repeated calls cannot
  // postpone the swap.
  if (waitingInfo_->IsMax() || can) {
    CutDownTime_ = 0;
    ShowObject(btnUpgrade_, true);
    ShowObject(btnAd_, false);
  } else if (CutDownTime_ <= 0) {
    CutDownTime_ = kSwapSeconds;
  }
}

void WaitItemView::Update(float dt) {
  if (CutDownTime_ <= 0) return;
  CutDownTime_ -= dt;
  if (CutDownTime_ <= 0) {
    CutDownTime_ = 0;
    // Asks CanUpgrade again, as the answer may have changed during the countdown.
    RefreshBtn();
  }
}

void WaitItemView::RefreshBtn() {
  if (!waitingInfo_) return;
  // A maxed statistic keeps the upgrade button and never offers an advert, whatever CanUpgrade
  // says.
  if (waitingInfo_->IsMax()) {
    ShowObject(btnUpgrade_, true);
    ShowObject(btnAd_, false);
    return;
  }
  const bool can = waitingInfo_->CanUpgrade();
  ShowObject(btnUpgrade_, can);
  ShowObject(btnAd_, !can);
}

void WaitItemView::OnBtnUpgrade() {
  if (waitingInfo_) waitingInfo_->TryUpgrade(false);
}

void WaitItemView::OnBtnAd() {
  // The callback captures this pointer and not the view, so the statistic must outlive the advert
  // but the row need not.
  WaitingInfo* info = waitingInfo_;
  if (!info) return;
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  // The statistic shown when the advert was asked for is the one upgraded, whatever the
  // row shows by the time the advert ends.
  VexaAdManager::Instance().ShowRewardAD(AdType::FreeUpgrade, [info] { info->FreeUpgrade(); });
}

}  // namespace lapyard
