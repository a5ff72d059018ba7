/*
 * Lists the purchasable entries from PurchMgr in a scrolling column and offers the restore entry
 * through a separate button. Opening checks the store, then builds the rows with whatever prices
 * are known; store messages later refresh those rows in place. The row views are kept between
 * openings and released in OnDestroy.
 */
#include "ui/PurchWindow.h"

#include <string>

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/NumberText.h"
#include "economy/IAPManager.h"
#include "economy/PurchMgr.h"
#include "ui/TemplateChild.h"

namespace lapyard {
namespace {

// Reward types not named here go into the shop, so a new type appears there unless it is added to
// the list.
bool InShop(const PurchInfo& p) {
  switch (p.GetRewardIAPType()) {
    case IAPRewardType::RemoveAds:
    case IAPRewardType::RemoveAdsLimit:
    case IAPRewardType::RemoveAdsPlus:
    case IAPRewardType::Restore:
      return false;
    default:
      return true;
  }
}

}  // namespace

void PurchWindow::InitCtrl() {
  scroll_ = Child<engine::ScrollList>("Root/SR");
  content_ = Child<engine::RectTransform>("Root/SR/content");
  layout_ = Child<engine::VerticalLayout>("Root/SR/content");
  btnClose_ = Child<engine::Button>("Root/btnClose");
  txtTitle_ = Child<engine::Label>("Root/BG/txtTitle");
  btnRestore_ = Child<engine::Button>("Root/btnRestore");
  txtRestore_ = Child<engine::Label>("Root/btnRestore/txtRestore");
  if (auto* bg = Child<engine::RectTransform>("Root/BG")) {
    bg->SetAnchoredPosition(kBgPos);
    bg->SetSizeDelta(kBgSize);
  }
  if (engine::GameObject* row = gameObject().Find(kRowTemplate)) {
    // The template's height is kept for sizing the content in BuildRows; it stays 0 if the
    // template is not found.
    if (const auto* rt = engine::RectTransform::Of(*row)) cellHeight_ = rt->sizeDelta().y;
    row->SetActive(false);
  }
}

void PurchWindow::OnPreOpen() {
  IAPManager::Instance().CheckIAPInit();
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("Shop"));
  SetRestoreText();
  BuildRows();
}

// The shop's rows leave the restore entry out; a player still needs a way to it.
void PurchWindow::SetRestoreText() {
  const PurchInfo* entry = PurchMgr::Instance().RestoreEntry();
  // With no restore entry the button is hidden, not just disabled.
  if (btnRestore_) btnRestore_->gameObject().SetActive(entry != nullptr);
  if (entry && txtRestore_) txtRestore_->SetText(entry->GetDisPlay());
}

void PurchWindow::OnBtnRestore() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  if (const PurchInfo* entry = PurchMgr::Instance().RestoreEntry()) entry->TryBuy();
}

void PurchWindow::BuildRows() {
  std::vector<const PurchInfo*> items;
  for (const PurchInfo& p : PurchMgr::Instance().PurchInfoList()) {
    // The rows keep these addresses, so the entries in PurchMgr's list must stay in place while
    // rows show them.
    if (InShop(p)) items.push_back(&p);
  }
  // Rows are made once and reused; rows beyond the entries are hidden.
  while (rows_.size() < items.size() && content_) {
    engine::GameObject* row =
        InstantiateTemplateChild("Win_" + std::string(kName), kRowTemplate, &content_->gameObject());
    if (!row) break;
    row->SetName("item" + IntText(static_cast<int64_t>(rows_.size())));
    // Each view registers its own address with its buy button, so it lives on the heap, where
    // growth of rows_ cannot move it.
    auto view = std::make_unique<PurchItemView>();
    view->Bind(*row);
    rows_.push_back(std::move(view));
  }
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (i < items.size()) {
      rows_[i]->SetData(items[i]);
    } else {
      rows_[i]->ClearData();
    }
  }
  if (content_) {
    const float spacing = layout_ ? layout_->spacing : 0.0f;
    // Sized by entries, not by rows, so hidden rows add no empty space. For a height of 100, a
    // spacing of 10 and 3 entries this gives 110 * 3 + 16 = 346.
    content_->SetSizeDelta({content_->sizeDelta().x, (cellHeight_ + spacing) * static_cast<float>(items.size()) + 16});
  }
  if (scroll_) scroll_->SetScrollOffset(0.0f);
}

void PurchWindow::InitMsg() {
  if (btnClose_) btnClose_->onClick.Add<&PurchWindow::OnBtnClose>(this);
  if (btnRestore_) btnRestore_->onClick.Add<&PurchWindow::OnBtnRestore>(this);
  // Both messages lead to the same handler, which updates prices and icons without rebuilding the
  // list.
  Send::RegisterMsg<&PurchWindow::OnRefresh>(SendType::RefreshPurchView, this);
  Send::RegisterMsg<&PurchWindow::OnRefresh>(SendType::PurchaseRestoreResult, this);
  Send::RegisterMsg<&PurchWindow::OnLangChange>(SendType::LangChange, this);
}

void PurchWindow::ClearMsg() {
  if (btnClose_) btnClose_->onClick.Remove<&PurchWindow::OnBtnClose>(this);
  if (btnRestore_) btnRestore_->onClick.Remove<&PurchWindow::OnBtnRestore>(this);
  Send::UnregisterMsg<&PurchWindow::OnRefresh>(SendType::RefreshPurchView, this);
  Send::UnregisterMsg<&PurchWindow::OnRefresh>(SendType::PurchaseRestoreResult, this);
  Send::UnregisterMsg<&PurchWindow::OnLangChange>(SendType::LangChange, this);
}

void PurchWindow::OnRefresh(const MsgArgs&) {
  for (const auto& row : rows_) row->Refresh();
}

void PurchWindow::OnLangChange(const MsgArgs&) {
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("Shop"));
  SetRestoreText();
  for (const auto& row : rows_) {
    // SetData and not Refresh, because only SetData writes the title. Rows without an entry are
    // skipped, as SetData would log an error for them.
    if (row->item()) row->SetData(row->item());
  }
}

void PurchWindow::OnBtnClose() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

void PurchWindow::OnDestroy() {
  // Clearing the rows first lets their destructors unhook the buy buttons before the base class
  // does its own teardown.
  rows_.clear();
  BaseWindow::OnDestroy();
}

}  // namespace lapyard
