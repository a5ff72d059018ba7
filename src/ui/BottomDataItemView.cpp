/*
 * Binds one button of the panel to a BottomDataInfo and redraws only what changed. SetData
 * attaches the record and draws it, Refresh compares it with the values last shown, and a press
 * goes to the record's TryUpgrade. The view holds the record by plain pointer and does not own it.
 */
#include "ui/BottomDataItemView.h"

#include <string>

#include "core/refdata/RefLanguage.h"
#include "economy/BottomDataInfo.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace lapyard {
namespace {

// A missing child is logged and returned as null, so the view still works with the children it
// has.
template <class T>
T* On(engine::GameObject& item, std::string_view path) {
  T* c = item.FindComponent<T>(path);
  if (!c) engine::Log::Error("BottomDataItemView: " + item.name() + " lacks " + std::string(path));
  return c;
}

// An image given the sprite it shows keeps it.
void SetSpriteOnce(engine::UiImage* image, std::string_view name) {
  if (image) image->SetSprite("UI", name);
}

}  // namespace

BottomDataItemView::BottomDataItemView(engine::GameObject& item) : item_(item.Ref()) {
  rt_ = engine::RectTransform::Of(item);
  btnData_ = item.GetComponent<engine::Button>();
  if (!btnData_) engine::Log::Error("BottomDataItemView: " + item.name() + " has no Button");
  imgBG_ = On<engine::UiImage>(item, "imgBG");
  imgIcon_ = On<engine::UiImage>(item, "imgIcon");
  txtDes_ = On<engine::Label>(item, "txtDes");
  txtUpgrade_ = On<engine::Label>(item, "txtUpgrade");
  txtCost_ = On<engine::Label>(item, "txtUpgrade/txtCost");
  txtValue_ = On<engine::Label>(item, "txtValue");
  if (engine::GameObject* arrow = item.Find("imgArrow")) {
    imgArrow_ = arrow->Ref();
    arrow->SetActive(false);
  }
  if (btnData_) btnData_->onClick.Add<&BottomDataItemView::OnBtnDataClick>(this);
}

BottomDataItemView::~BottomDataItemView() {
  // The button may have gone with its window already.
  if (item_.get() && btnData_) btnData_->onClick.Remove<&BottomDataItemView::OnBtnDataClick>(this);
}

void BottomDataItemView::SetData(BottomDataInfo* info) {
  dataInfo_ = info;
  // Two records can have equal level and cost; without this, Refresh would keep the previous
  // record's caption.
  Invalidate();
  if (!info) return;
  if (imgIcon_) SetSpriteOnce(imgIcon_, info->GetIconDes());
  if (info->DataType == DataType::Car) ShowActive();
  Refresh();
}

void BottomDataItemView::Refresh() {
  if (!dataInfo_) return;
  const int level = dataInfo_->DataLevel();
  const double cost = dataInfo_->GetCost();
  // Either value can change alone: level 5 with its cost going from 100 to 120 still rebuilds the
  // texts.
  if (level != shownLevel_ || cost != shownCost_) {
    shownLevel_ = level;
    shownCost_ = cost;
    if (txtDes_) txtDes_->SetText(RefLanguage::GetValue(dataInfo_->StrDes));
    if (txtValue_) txtValue_->SetText(dataInfo_->GetAttributeDes());
    if (txtCost_) txtCost_->SetText(dataInfo_->GetCostDes());
  }
  // Outside the test above, because gold can change what is affordable while level and cost stay
  // the same.
  SetActive(dataInfo_->CanUpgrade());
}

void BottomDataItemView::SetActive(bool can) {
  // shownCan_ starts at -1, which equals neither false (0) nor true (1), so the first call sets
  // the look in full.
  if (static_cast<int>(can) == shownCan_) return;
  shownCan_ = can;
  if (btnData_) btnData_->SetInteractable(can);
  SetSpriteOnce(imgBG_, can ? kUnlockSprite : kLockSprite);
  if (engine::GameObject* arrow = imgArrow_.get()) arrow->SetActive(can);
}

void BottomDataItemView::ClearData() {
  dataInfo_ = nullptr;
  Invalidate();
  if (engine::GameObject* item = item_.get()) item->SetActive(false);
}

void BottomDataItemView::ShowActive() {
  if (engine::GameObject* item = item_.get()) item->SetActive(true);
}

void BottomDataItemView::OnBtnDataClick() {
  // After ClearData there is no record, and a press does nothing.
  if (dataInfo_) dataInfo_->TryUpgrade(false);
}

}  // namespace lapyard
