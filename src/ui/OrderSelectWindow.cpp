/*
 * Lists the order manager's offers and lets the player ask for new ones with an advert. BuildRows
 * matches the row views to the offers on opening and again on each RefreshSelectOrder message
 * while the window is open. Taking an offer is left to the row itself; this window only connects
 * and disconnects the rows along with its own buttons.
 */
#include "ui/OrderSelectWindow.h"

#include <string>

#include "boosters/OrderMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/NumberText.h"
#include "services/VexaAdManager.h"
#include "ui/TemplateChild.h"

namespace lapyard {

void OrderSelectWindow::InitCtrl() {
  list_ = gameObject().Find("Root/oderRoot");
  btnNew_ = Child<engine::Button>("Root/btnNew");
  btnClose_ = Child<engine::Button>("Root/btnClose");
  txtTitle_ = Child<engine::Label>("Root/BG/txtTitle");
  txtNew_ = Child<engine::Label>("Root/btnNew/txtDes");
  imgNew_ = Child<engine::UiImage>("Root/btnNew");
  if (list_) {
    // The list's own \"orders\" child is hidden and never enters rows_; the rows shown are
    // instantiated through kRowTemplate.
    if (engine::GameObject* t = list_->Find("orders")) t->SetActive(false);
  }
}

void OrderSelectWindow::OnPreOpen() {
  OnLangChange({});
  // Setting the opposite value first gets the next call past its no-change check, so the button is
  // really locked on each opening.
  adReady_ = true;
  SetAdReady(false);
  BuildRows();
}

void OrderSelectWindow::BuildRows() {
  const auto& offers = OrderMgr::Instance().OrderShowInfoList();
  const std::string window = "Win_" + std::string(kName);
  // Rows are added up to the number of offers and then kept. With three rows and two offers
  // nothing is made, and the third row is cleared below.
  while (rows_.size() < offers.size() && list_) {
    engine::GameObject* row = InstantiateTemplateChild(window, kRowTemplate, list_);
    if (!row) break;
    row->SetName("orders" + IntText(static_cast<int64_t>(rows_.size())));
    auto view = std::make_unique<OrderSelectItemView>();
    view->Bind(*row, window, kSlotTemplate);
    // A row made while the window is connected missed the loop in InitMsg and is connected here;
    // one made earlier is left to that loop. Either way it is connected once.
    if (connected_) view->Connect(true);
    rows_.push_back(std::move(view));
  }
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (i < offers.size()) {
      // The index must be the place in the manager's list, because the chest tap uses it to find
      // the offer.
      rows_[i]->SetData(&offers[i], static_cast<int>(i));
    } else {
      rows_[i]->ClearData();
    }
  }
}

void OrderSelectWindow::InitMsg() {
  connected_ = true;
  if (btnNew_) btnNew_->onClick.Add<&OrderSelectWindow::OnBtnNew>(this);
  if (btnClose_) btnClose_->onClick.Add<&OrderSelectWindow::OnBtnClose>(this);
  for (const auto& row : rows_) row->Connect(true);
  Send::RegisterMsg<&OrderSelectWindow::OnRefreshSelectOrder>(SendType::RefreshSelectOrder, this);
  Send::RegisterMsg<&OrderSelectWindow::OnLangChange>(SendType::LangChange, this);
}

void OrderSelectWindow::ClearMsg() {
  connected_ = false;
  if (btnNew_) btnNew_->onClick.Remove<&OrderSelectWindow::OnBtnNew>(this);
  if (btnClose_) btnClose_->onClick.Remove<&OrderSelectWindow::OnBtnClose>(this);
  // Includes hidden rows, as they were connected too.
  for (const auto& row : rows_) row->Connect(false);
  Send::UnregisterMsg<&OrderSelectWindow::OnRefreshSelectOrder>(SendType::RefreshSelectOrder, this);
  Send::UnregisterMsg<&OrderSelectWindow::OnLangChange>(SendType::LangChange, this);
}

void OrderSelectWindow::Update() {
  if (!hasOpen) return;
  SetAdReady(VexaAdManager::Instance().IsRewardADReady());
}

void OrderSelectWindow::SetAdReady(bool ready) {
  // Update calls this each frame, so the button and sprite are touched only when the state
  // changes.
  if (ready == adReady_) return;
  adReady_ = ready;
  if (btnNew_) btnNew_->SetInteractable(ready);
  if (imgNew_) imgNew_->SetSprite("UI", ready ? kReadySprite : kLockSprite);
}

void OrderSelectWindow::OnBtnNew() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  // The new offers come with the advert's end, through the order manager.
  VexaAdManager::Instance().ShowRewardAD(AdType::NewOrder, [] { Send::SendMsg(SendType::NewOrder); });
}

void OrderSelectWindow::OnBtnClose() { CloseWindow(); }

void OrderSelectWindow::OnRefreshSelectOrder(const MsgArgs&) {
  // A refresh while closed can be ignored, since OnPreOpen builds the rows anyway.
  if (hasOpen) BuildRows();
}

void OrderSelectWindow::OnLangChange(const MsgArgs&) {
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("Orders"));
  if (txtNew_) txtNew_->SetText(RefLanguage::GetValue("New orders"));
}

}  // namespace lapyard
