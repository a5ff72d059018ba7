/*
 * Offers a finished order's reward, either plain or multiplied for watching an advert. InitCtrl
 * binds the advert button to its helper, OnPreOpen fills the window from the order manager, and
 * Update keeps that button in step with the advert's readiness. Both ways of taking the reward
 * meet in Collect, which announces the multiplier and closes the window; no payment is made here.
 */
#include "ui/OrderGetRewardWindow.h"

#include <string>

#include "boosters/OrderMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/save/Util.h"
#include "core/settings/SettingsMgr.h"
#include "services/VexaAdManager.h"
#include "ui/WindowMgr.h"

namespace lapyard {

void OrderGetRewardWindow::InitCtrl() {
  txtGold_ = Child<engine::Label>("Root/img/gold/txtGold");
  txtTitle_ = Child<engine::Label>("Root/BG/txtTitle");
  txtNormal_ = Child<engine::Label>("Root/btnNormal/txtDes");
  imgChest_ = Child<engine::UiImage>("Root/img/imgChest");
  btnCollect_ = Child<engine::Button>("Root/btnCollect");
  btnNormal_ = Child<engine::Button>("Root/btnNormal");
  btnClose_ = Child<engine::Button>("Root/btnClose");
  ad_.Bind(btnCollect_, std::string(kReadySprite));
}

void OrderGetRewardWindow::OnPreOpen() {
  // The advert button starts locked, whatever it showed last time, until Update asks whether an
  // advert is ready.
  ad_.ForceLocked();
  // Called directly to write the texts, as a language change while the window was closed did not
  // reach it. The argument is unused, so an empty one will do.
  OnLangChange({});
  const OrderMgr& orders = OrderMgr::Instance();
  // The plain number, in its shortest form: 60 shows as "+60", not with decimals.
  std::string amount = "+";
  amount += Util::FormatDouble(orders.RewardNum());
  if (txtGold_) txtGold_->SetText(amount);
  if (imgChest_) imgChest_->SetSprite("UI", OrderMgr::GetOrderChestName(orders.CurOrderShowInfo().CurOrderType));
}

void OrderGetRewardWindow::InitMsg() {
  if (btnCollect_) btnCollect_->onClick.Add<&OrderGetRewardWindow::OnBtnAd>(this);
  if (btnNormal_) btnNormal_->onClick.Add<&OrderGetRewardWindow::OnBtnPlain>(this);
  // The close button shares the plain button's handler, so closing this way also collects the
  // reward once.
  if (btnClose_) btnClose_->onClick.Add<&OrderGetRewardWindow::OnBtnPlain>(this);
  Send::RegisterMsg<&OrderGetRewardWindow::OnLangChange>(SendType::LangChange, this);
  Send::RegisterMsg<&OrderGetRewardWindow::OnRefreshOrder>(SendType::RefreshOrder, this);
}

void OrderGetRewardWindow::ClearMsg() {
  if (btnCollect_) btnCollect_->onClick.Remove<&OrderGetRewardWindow::OnBtnAd>(this);
  if (btnNormal_) btnNormal_->onClick.Remove<&OrderGetRewardWindow::OnBtnPlain>(this);
  if (btnClose_) btnClose_->onClick.Remove<&OrderGetRewardWindow::OnBtnPlain>(this);
  Send::UnregisterMsg<&OrderGetRewardWindow::OnLangChange>(SendType::LangChange, this);
  Send::UnregisterMsg<&OrderGetRewardWindow::OnRefreshOrder>(SendType::RefreshOrder, this);
}

void OrderGetRewardWindow::Update() {
  // Without this the advert service would be asked, and the button changed, while the window is
  // not open.
  if (!hasOpen) return;
  ad_.SetReady(VexaAdManager::Instance().IsRewardADReady());
}

// Works without a window instance, as the advert's callback captures none; that is why it closes
// by name. The multiplier travels as the message's argument: 1 for a plain collect, 2 after an
// advert.
void OrderGetRewardWindow::Collect(int mul) {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  Send::SendMsg(SendType::CollectOrderReward, mul);
  WindowMgr::Instance().CloseWindow(kName);
}

void OrderGetRewardWindow::OnBtnAd() {
  // Twice the diamonds with the advert's end; the order manager pays only a finished
  // order, so a plain collect meanwhile leaves this one nothing to pay.
  VexaAdManager::Instance().ShowRewardAD(AdType::CollectOrderReward, [] { Collect(2); });
}

void OrderGetRewardWindow::OnBtnPlain() { Collect(1); }

void OrderGetRewardWindow::OnLangChange(const MsgArgs&) {
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("Orders"));
  if (txtNormal_) txtNormal_->SetText(RefLanguage::GetValue("Collect"));
}

void OrderGetRewardWindow::OnRefreshOrder(const MsgArgs&) {
  // A refresh that leaves the order done keeps the window open. Any other state means there is no
  // finished order left to collect, so the window goes.
  if (OrderMgr::Instance().State() != OrderState::Done) CloseWindow();
}

}  // namespace lapyard
