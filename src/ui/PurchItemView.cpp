/*
 * Ties one shop row to one PurchInfo. Bind finds the controls and hooks the buy button once,
 * SetData gives the row its entry, and Refresh can then be repeated whenever the store's data
 * changes. The entry is borrowed, so it must outlive its time in the row.
 */
#include "ui/PurchItemView.h"

#include <string>

#include "core/settings/SettingsMgr.h"
#include "core/tool/NumberText.h"
#include "economy/IAPManager.h"
#include "economy/PurchInfo.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/ChildNeeds.h"

namespace lapyard {
// Returns false if a listed control is missing, yet the row remains usable, since later code
// checks each pointer before use.
bool PurchItemView::Bind(engine::GameObject& row) {
  row_ = row.Ref();
  diamondIcon_ = Part<engine::UiImage>(row, "imgDiamond/imgIcon");
  icon_ = Part<engine::UiImage>(row, "imgIcon");
  txtDes_ = Part<engine::Label>(row, "txtDes");
  txtCount_ = Part<engine::Label>(row, "imgDiamond/txtCount");
  txtCost_ = Part<engine::Label>(row, "btnBuy/txtCost");
  btnBuy_ = Part<engine::Button>(row, "btnBuy");
  diamondGroup_ = row.Find("imgDiamond");
  if (engine::GameObject* done = row.Find("btnBuySuccess")) done->SetActive(false);
  if (btnBuy_) {
    btnBuy_->onClick.Add<&PurchItemView::OnBtnBuy>(this);
    buyRef_ = btnBuy_->gameObject().Ref();
  }
  return diamondIcon_ && icon_ && txtDes_ && txtCount_ && txtCost_ && btnBuy_ && diamondGroup_;
}

// The button may be destroyed before this view, so it is reached through buyRef_ and not through
// btnBuy_, which could dangle by then.
PurchItemView::~PurchItemView() {
  if (engine::GameObject* b = buyRef_.get()) {
    if (auto* button = b->GetComponent<engine::Button>()) button->onClick.Remove<&PurchItemView::OnBtnBuy>(this);
  }
}

void PurchItemView::SetData(const PurchInfo* item) {
  // A null entry leaves the row as it was; ClearData is the way to empty it.
  if (!item) {
    engine::Log::Error("purchInfo is null!");
    return;
  }
  item_ = item;
  if (engine::GameObject* row = row_.get()) row->SetActive(true);
  if (txtDes_) txtDes_->SetText(item->GetDisPlay());
  Refresh();
}

void PurchItemView::ClearData() {
  item_ = nullptr;
  if (engine::GameObject* row = row_.get()) row->SetActive(false);
}

void PurchItemView::Refresh() {
  if (!item_) return;
  const IAPData* data = IAPManager::Instance().GetIAPData(item_->GetProductID());
  // Looked up on every refresh: the entry's own price text stands in until the store has data for
  // this product.
  if (txtCost_) txtCost_->SetText(data ? data->desc : item_->GetPriceDes());
  const bool diamond = item_->GetRewardIAPType() == IAPRewardType::Diamond;
  // The two icon layouts exclude each other. A reward of 50 diamonds shows the group with "x50";
  // other rewards show the plain icon alone.
  if (icon_) icon_->gameObject().SetActive(!diamond);
  if (diamondGroup_) diamondGroup_->SetActive(diamond);
  if (diamond) {
    std::string count = "x";
    count += IntText(item_->GetRewardNum());
    if (txtCount_) txtCount_->SetText(count);
    if (diamondIcon_) diamondIcon_->SetSprite("UI", item_->GetIconName());
  } else if (icon_) {
    icon_->SetSprite("UI", item_->GetIconName());
  }
}

void PurchItemView::OnBtnBuy() {
  // ClearData leaves the click handler in place, so an empty row has to ignore it.
  if (!item_) return;
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  item_->TryBuy();
}

}  // namespace lapyard
