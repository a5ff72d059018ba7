#include "ui/MaskItemView.h"

namespace lapyard {

MaskItemView::MaskItemView(engine::GameObject* itemGO) : item_(itemGO ? itemGO->Ref() : engine::ObjectRef()) {}

void MaskItemView::SetData(engine::GameObject* windowRoot) {
  engine::GameObject* mask = ItemGO();
  if (!mask || !windowRoot) return;
  mask->SetName("Mask");
  mask->SetParent(windowRoot->parent());
  const int window = windowRoot->SiblingIndex();
  const int self = mask->SiblingIndex();
  // Taken out of the list first, a mask before the window moves the window up one.
  mask->SetSiblingIndex(self < window ? window - 1 : window);
  State = UIMaskState::Use;
  mask->SetActive(true);
}

void MaskItemView::ClearData() {
  State = UIMaskState::None;
  if (engine::GameObject* mask = ItemGO()) mask->SetActive(false);
}

}  // namespace lapyard
