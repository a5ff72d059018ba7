/*
 * Sells the two remove-ads products and shows the time left of a running limited period. OnPreOpen
 * looks up the product ids, which Refresh then uses to fill in prices and tips and the buy buttons
 * use to start a purchase, so the lookup has to come first. A purchase's outcome comes back as a
 * message rather than from the button handler: it either closes the window or runs Refresh.
 * Between messages, Update rewrites only the countdown text.
 */
#include "ui/RemoveADWindow.h"

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/NumberText.h"
#include "economy/IAPManager.h"
#include "economy/PurchMgr.h"
#include "engine/base/FrameTime.h"
#include "services/VexaAdManager.h"

namespace lapyard {

// Hours are not split into days: 604800 seconds give 168:00:00 and 3661 give 1:01:01. Zero still
// gives a clock, 0:00:00; only a negative time gives the empty text. The one buffer serves all
// three numbers because each is copied into the string before the next is formatted.
std::string RemoveADWindow::TimeText(int64_t seconds) {
  if (seconds < 0) return {};
  NumberBuffer buf;
  std::string clock(FormatInt(buf, seconds / 3600));
  clock += ":";
  clock += FormatFixed(buf, static_cast<double>((seconds / 60) % 60), 0, 2);
  clock += ":";
  clock += FormatFixed(buf, static_cast<double>(seconds % 60), 0, 2);
  return RefLanguage::GetValueParam("current valid time:{0}{1}", {"\n", clock});
}

void RemoveADWindow::Bind(Offer& offer, std::string_view path) {
  std::string base(path);
  offer.root = gameObject().Find(base);
  offer.txtTip = Child<engine::Label>(base + "/txtTip");
  offer.txtTime = Child<engine::Label>(base + "/txtTime");
  offer.btnAD = Child<engine::Button>(base + "/btnAD");
  offer.txtPrice = Child<engine::Label>(base + "/btnAD/txtPrice");
}

void RemoveADWindow::InitCtrl() {
  Bind(limit_, "Root/BG/bg_7day");
  Bind(forever_, "Root/BG/bg_forever");
  btnClose_ = Child<engine::Button>("Root/BG/btnClose");
  txtTitle_ = Child<engine::Label>("Root/BG/txtTitle");
}

void RemoveADWindow::OnPreOpen() {
  IAPManager::Instance().CheckIAPInit();
  // The ids are found by reward type. A type the list lacks leaves its id as it was, and of two
  // entries with the same type the later one wins.
  for (const IAPData& d : IAPManager::Instance().GetIAPList()) {
    if (d.rewardType == "RemoveAdsLimit") limit_.productId = d.id;
    if (d.rewardType == "RemoveAdsPlus") forever_.productId = d.id;
  }
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("Remove ads"));
  clock_ = 0;
  Refresh();
}

void RemoveADWindow::Refresh() {
  const bool owned = VexaAdManager::Instance().IsRemoveADPlus();
  for (Offer* o : {&limit_, &forever_}) {
    if (o->root) o->root->SetActive(!owned);
    const IAPData* d = IAPManager::Instance().GetIAPData(o->productId);
    // Without purchase data the price is blanked, while a missing PurchMgr entry leaves the tip's
    // text as it stands.
    if (o->txtPrice) o->txtPrice->SetText(d ? d->desc : std::string());
    const PurchInfo* entry = PurchMgr::Instance().Find(o->productId);
    if (o->txtTip && entry) o->txtTip->SetText(entry->GetDisPlay());
  }
  // The permanent offer has no end to count down to, so its time label stays hidden.
  if (forever_.txtTime) forever_.txtTime->gameObject().SetActive(false);
  RefreshLimit();
}

void RemoveADWindow::RefreshLimit() {
  // Refresh has hidden both offers once the permanent kind is owned, so there is nothing to
  // switch.
  if (VexaAdManager::Instance().IsRemoveADPlus()) return;
  const bool running = VexaAdManager::Instance().IsRemoveADLimitDay();
  // The time label takes the place of the button and the tip, so the limited offer cannot be
  // bought again from here while it runs.
  if (limit_.txtTime) limit_.txtTime->gameObject().SetActive(running);
  if (limit_.btnAD) limit_.btnAD->gameObject().SetActive(!running);
  if (limit_.txtTip) limit_.txtTip->gameObject().SetActive(!running);
  if (running) RefreshTime();
}

void RemoveADWindow::RefreshTime() {
  if (limit_.txtTime) limit_.txtTime->SetText(TimeText(VexaAdManager::Instance().GetLimitTime()));
}

void RemoveADWindow::Update() {
  if (!hasOpen || VexaAdManager::Instance().IsRemoveADPlus()) return;
  clock_ += engine::Time().unscaledDeltaTime;
  // The clock is zeroed, not reduced by one, so the text is rewritten at most once a second: two
  // frames of 0.6 s reach 1.2, rewrite it, and counting starts again from 0.
  if (clock_ < 1.0f) return;
  clock_ = 0;
  // Only the text changes here. Bringing the buy button back after the period is left to Refresh,
  // which the messages registered in InitMsg call.
  if (VexaAdManager::Instance().IsRemoveADLimitDay()) RefreshTime();
}

void RemoveADWindow::InitMsg() {
  if (limit_.btnAD) limit_.btnAD->onClick.Add<&RemoveADWindow::OnBtnLimit>(this);
  if (forever_.btnAD) forever_.btnAD->onClick.Add<&RemoveADWindow::OnBtnForever>(this);
  if (btnClose_) btnClose_->onClick.Add<&RemoveADWindow::OnBtnClose>(this);
  Send::RegisterMsg<&RemoveADWindow::OnRemoveAd>(SendType::RemoveAd, this);
  // Three messages share one handler because Refresh reads ownership, prices and tips afresh and
  // needs nothing from their arguments.
  Send::RegisterMsg<&RemoveADWindow::OnLimitChange>(SendType::RemoveADLimitDayStateChange, this);
  Send::RegisterMsg<&RemoveADWindow::OnLimitChange>(SendType::RefreshPurchView, this);
  Send::RegisterMsg<&RemoveADWindow::OnLimitChange>(SendType::LangChange, this);
}

void RemoveADWindow::ClearMsg() {
  if (limit_.btnAD) limit_.btnAD->onClick.Remove<&RemoveADWindow::OnBtnLimit>(this);
  if (forever_.btnAD) forever_.btnAD->onClick.Remove<&RemoveADWindow::OnBtnForever>(this);
  if (btnClose_) btnClose_->onClick.Remove<&RemoveADWindow::OnBtnClose>(this);
  Send::UnregisterMsg<&RemoveADWindow::OnRemoveAd>(SendType::RemoveAd, this);
  Send::UnregisterMsg<&RemoveADWindow::OnLimitChange>(SendType::RemoveADLimitDayStateChange, this);
  Send::UnregisterMsg<&RemoveADWindow::OnLimitChange>(SendType::RefreshPurchView, this);
  Send::UnregisterMsg<&RemoveADWindow::OnLimitChange>(SendType::LangChange, this);
}

void RemoveADWindow::OnRemoveAd(const MsgArgs& args) {
  // The first argument is the reward type that was granted. The permanent kind leaves nothing to
  // offer, so the window closes; any other value redraws the offers.
  if (args.Int(0, 0) == static_cast<int32_t>(IAPRewardType::RemoveAdsPlus)) {
    CloseWindow();
    return;
  }
  Refresh();
}

void RemoveADWindow::OnLimitChange(const MsgArgs&) { Refresh(); }

void RemoveADWindow::OnBtnLimit() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  IAPManager::Instance().Purchase(limit_.productId);
}

void RemoveADWindow::OnBtnForever() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  IAPManager::Instance().Purchase(forever_.productId);
}

void RemoveADWindow::OnBtnClose() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

}  // namespace lapyard
