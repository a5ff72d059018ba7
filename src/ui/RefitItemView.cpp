/*
 * Shows one RefitInfo as a row and passes its button presses on. SetData picks the entry and calls
 * Refresh, which rewrites the texts only when something they are tracked by has changed, but
 * updates the sprites and buttons on every call. Either one large upgrade button is visible, or a
 * small one together with the button that opens RefitUpgradeWindow.
 */
#include "ui/RefitItemView.h"

#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/RefitUpgradeWindow.h"
#include "ui/RowControls.h"
#include "ui/WindowMgr.h"

namespace lapyard {

void RefitItemView::Bind(engine::GameObject& row) {
  itemGO_ = row.Ref();
  RowControls find{"FacilitiesWindow", row};
  imgIcon_ = find.Get<engine::UiImage>("imgIcon");
  imgArrow_ = find.Get<engine::UiImage>("imgArrow");
  txtDes_ = find.Get<engine::Label>("txtDes");
  btnAD_ = find.Get<engine::Button>("btnAD");
  txtSuper_ = find.Get<engine::Label>("btnAD/txtSuper");
  txtCost_ = find.Get<engine::Label>("btnUpgrade/txtCost");
  txtCostMini_ = find.Get<engine::Label>("btnUpgradeMini/txtCostMini");
  txtValue_ = find.Get<engine::Label>("txtValue");
  btnUpgrade_ = find.Get<engine::Button>("btnUpgrade");
  btnUpgradeMini_ = find.Get<engine::Button>("btnUpgradeMini");
  imgUpgrade_ = find.Get<engine::UiImage>("btnUpgrade");
  imgUpgradeMini_ = find.Get<engine::UiImage>("btnUpgradeMini");
  ShowObject(imgArrow_, false);
  if (btnUpgrade_) btnUpgrade_->onClick.Add<&RefitItemView::OnBtnUpgrade>(this);
  // Both upgrade buttons share one handler, since just one of them is visible at a time.
  if (btnUpgradeMini_) btnUpgradeMini_->onClick.Add<&RefitItemView::OnBtnUpgrade>(this);
  if (btnAD_) btnAD_->onClick.Add<&RefitItemView::OnBtnAD>(this);
}

RefitItemView::~RefitItemView() {
  // If the row object is gone, its buttons are too, and their raw pointers must not be touched.
  if (!itemGO_.get()) return;
  for (engine::Button* b : {btnUpgrade_, btnUpgradeMini_, btnAD_}) {
    if (b) b->onClick.RemoveReceiver(this);
  }
}

void RefitItemView::SetData(RefitInfo* info) {
  if (!info) {
    engine::Log::Error("set refit data is null!");
    return;
  }
  // Two refits can have equal level, flags and language; without this the row would keep the first
  // one's title. The same info again keeps its texts.
  if (refitInfo_ != info) shown_ = false;
  refitInfo_ = info;
  if (imgIcon_) imgIcon_->SetSprite("UI", info->GetIconDes());
  ShowObject(itemGO_.get(), true);
  Refresh();
}

void RefitItemView::ClearData() {
  refitInfo_ = nullptr;
  // Forces the texts to be written again when the row is next given data, even for the same refit.
  shown_ = false;
  ShowObject(itemGO_.get(), false);
}

void RefitItemView::Refresh() {
  if (!refitInfo_) return;
  const RefitInfo& info = *refitInfo_;
  const int level = info.CurLevel();
  const bool super = info.IsSuperRefit();
  const RefitItemState state = info.itemState();
  const Language lang = SettingsMgr::CurLang();
  // These five values are the cache key for the texts. A text that comes to depend on something
  // else needs that value added here, or it will go stale.
  if (!shown_ || level != shownLevel_ || super != shownSuper_ || state != shownState_ || lang != shownLang_) {
    shown_ = true;
    shownLevel_ = level;
    shownSuper_ = super;
    shownState_ = state;
    shownLang_ = lang;
    // Counts text rewrites, not calls to Refresh.
    ++formats_;
    if (txtDes_) txtDes_->SetText(info.GetTitleDes());
    if (txtValue_) txtValue_->SetText(info.GetAttributeDes());
    const std::string cost = info.GetCostDes();
    if (txtCost_) txtCost_->SetText(cost);
    if (txtCostMini_) txtCostMini_->SetText(cost);
    if (txtSuper_) txtSuper_->SetText(RefLanguage::GetValue("Super"));
  }
  // Outside the cached part because the answer can change while level, state and language stay the
  // same.
  const bool can = info.CanBuy();
  const std::string_view sprite = can ? kBuySprite : kLockSprite;
  if (imgUpgrade_) imgUpgrade_->SetSprite("UI", sprite);
  if (imgUpgradeMini_) imgUpgradeMini_->SetSprite("UI", sprite);
  ShowObject(imgArrow_, super);
  if (info.IsShowSuperUpgrade()) {
    ShowObject(btnUpgrade_, false);
    ShowObject(btnUpgradeMini_, true);
    ShowObject(btnAD_, true);
    // The small button buys as the large one does, so it is locked the same way.
    if (btnUpgradeMini_) btnUpgradeMini_->SetInteractable(can);
  } else {
    ShowObject(btnUpgradeMini_, false);
    ShowObject(btnAD_, false);
    ShowObject(btnUpgrade_, true);
    if (btnUpgrade_) btnUpgrade_->SetInteractable(can);
  }
}

void RefitItemView::OnBtnUpgrade() {
  // No click sound is played here, unlike in OnBtnAD.
  if (refitInfo_) refitInfo_->TryUpgrade(false);
}

void RefitItemView::OnBtnAD() {
  if (!refitInfo_) return;
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  WindowMgr::Instance().OpenWindow<RefitUpgradeWindow>();
  // The window must be opened before it gets its data, and Instance is checked because it may give
  // null.
  if (RefitUpgradeWindow* w = RefitUpgradeWindow::Instance()) w->SetData(refitInfo_);
}

}  // namespace lapyard
