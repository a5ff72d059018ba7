/*
 * Offers an advert for more time, or a cancel, once an order has run out of time. OnPreOpen locks
 * the advert button and fills the window from the current order; Update then unlocks the button as
 * adverts become ready. The window changes no order itself: its buttons send messages, and a
 * RefreshOrder message closes it once the order is no longer out of time.
 */
#include "ui/OrderOutTimeWindow.h"

#include <string>

#include "boosters/OrderMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/NumberText.h"
#include "engine/base/Log.h"
#include "services/VexaAdManager.h"
#include "ui/WindowMgr.h"

namespace lapyard {

void OrderOutTimeWindow::InitCtrl() {
  txtTip_ = Child<engine::Label>("Root/information/addTime/txtTip");
  txtTime_ = Child<engine::Label>("Root/information/addTime/txtTime");
  txtTitle_ = Child<engine::Label>("Root/BG/txtTitle");
  txtAddTime_ = Child<engine::Label>("Root/btn/btnAddTime/txtDes");
  txtCancel_ = Child<engine::Label>("Root/btn/btnCancel/txtDes");
  imgChest_ = Child<engine::UiImage>("Root/information/reward/imgChest");
  btnAddTime_ = Child<engine::Button>("Root/btn/btnAddTime");
  btnCancel_ = Child<engine::Button>("Root/btn/btnCancel");
  btnClose_ = Child<engine::Button>("Root/btnClose");
  ad_.Bind(btnAddTime_, std::string(kReadySprite));
  // The row path is given together with the window template's name, \"Win_\" plus kName, so
  // kRowTemplate has to match the path inside that template.
  rows_.Bind(gameObject().Find("Root/information/mission"), "Win_" + std::string(kName), kRowTemplate);
}

void OrderOutTimeWindow::OnPreOpen() {
  // Starts from a known locked state on each opening; Update sets the real one once the window is
  // open.
  ad_.ForceLocked();
  SetTexts();
  const OrderShowInfo& order = OrderMgr::Instance().CurOrderShowInfo();
  // Without an order there is no time, chest or task to show, so those controls are left as they
  // are.
  if (order.CurOrderState == OrderState::None) {
    engine::Log::Error("out time info is null!");
    return;
  }
  // The whole minutes of the time an advert gives back.
  std::string time = IntText(static_cast<int64_t>(order.OrderTime / 60.0f));
  time += RefLanguage::GetValue("min");
  if (txtTime_) txtTime_->SetText(time);
  if (imgChest_) imgChest_->SetSprite("UI", OrderMgr::GetOrderChestName(order.CurOrderType));
  rows_.Refresh();
}

// Holds just the texts that don't depend on the order, so a language change can run it again at
// any time.
void OrderOutTimeWindow::SetTexts() {
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("Orders"));
  if (txtTip_) {
    std::string tip = RefLanguage::GetValue("You missed the deadline for this order.");
    tip += '\n';
    tip += RefLanguage::GetValue("Would you like some extra time?");
    txtTip_->SetText(tip);
  }
  if (txtAddTime_) txtAddTime_->SetText(RefLanguage::GetValue("Add time"));
  if (txtCancel_) txtCancel_->SetText(RefLanguage::GetValue("Cancel"));
}

// Each handler added here has its removal in ClearMsg. One added without the other would leave
// this window's address with a button or the message bus.
void OrderOutTimeWindow::InitMsg() {
  if (btnAddTime_) btnAddTime_->onClick.Add<&OrderOutTimeWindow::OnBtnAddTime>(this);
  if (btnCancel_) btnCancel_->onClick.Add<&OrderOutTimeWindow::OnBtnCancel>(this);
  if (btnClose_) btnClose_->onClick.Add<&OrderOutTimeWindow::OnBtnClose>(this);
  Send::RegisterMsg<&OrderOutTimeWindow::OnLangChange>(SendType::LangChange, this);
  Send::RegisterMsg<&OrderOutTimeWindow::OnRefreshOrder>(SendType::RefreshOrder, this);
}

void OrderOutTimeWindow::ClearMsg() {
  if (btnAddTime_) btnAddTime_->onClick.Remove<&OrderOutTimeWindow::OnBtnAddTime>(this);
  if (btnCancel_) btnCancel_->onClick.Remove<&OrderOutTimeWindow::OnBtnCancel>(this);
  if (btnClose_) btnClose_->onClick.Remove<&OrderOutTimeWindow::OnBtnClose>(this);
  Send::UnregisterMsg<&OrderOutTimeWindow::OnLangChange>(SendType::LangChange, this);
  Send::UnregisterMsg<&OrderOutTimeWindow::OnRefreshOrder>(SendType::RefreshOrder, this);
}

void OrderOutTimeWindow::Update() {
  // The advert state is polled each frame, but only while the window is open.
  if (!hasOpen) return;
  ad_.SetReady(VexaAdManager::Instance().IsRewardADReady());
}

void OrderOutTimeWindow::OnBtnAddTime() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  // The extra time comes with the advert's end, when this window may be gone already.
  VexaAdManager::Instance().ShowRewardAD(AdType::AddOrderTime, [] {
    WindowMgr::Instance().CloseWindow(kName);
    Send::SendMsg(SendType::AddOrderTime);
  });
}

void OrderOutTimeWindow::OnBtnCancel() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  // The window closes before the message goes out, so it is already on its way out when the order
  // changes.
  CloseWindow();
  Send::SendMsg(SendType::CancelOrder);
}

void OrderOutTimeWindow::OnBtnClose() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

void OrderOutTimeWindow::OnLangChange(const MsgArgs&) { SetTexts(); }

void OrderOutTimeWindow::OnRefreshOrder(const MsgArgs&) {
  // RefreshOrder can also arrive while the order is still out of time, and then the window stays.
  if (OrderMgr::Instance().State() != OrderState::OutTime) CloseWindow();
}

}  // namespace lapyard
