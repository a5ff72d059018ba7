#pragma once
// One row of the shop: the entry's title, its icon (the diamond group with the count for
// diamond packs), and the buy button with the store's price once the store has answered.

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Button;
class Label;
class UiImage;
}

namespace lapyard {

class PurchInfo;

class PurchItemView {
 public:
  bool Bind(engine::GameObject& row);
  ~PurchItemView();
  // Shows the entry (activating the row); null logs "purchInfo is null!".
  void SetData(const PurchInfo* item);
  void ClearData();
  void Refresh();
  const PurchInfo* item() const { return item_; }

 private:
  void OnBtnBuy();

  engine::ObjectRef row_;
  engine::ObjectRef buyRef_;
  engine::UiImage* diamondIcon_ = nullptr;
  engine::UiImage* icon_ = nullptr;
  engine::Label* txtDes_ = nullptr;
  engine::Label* txtCount_ = nullptr;
  engine::Label* txtCost_ = nullptr;
  engine::Button* btnBuy_ = nullptr;
  engine::GameObject* diamondGroup_ = nullptr;
  const PurchInfo* item_ = nullptr;
};

}  // namespace lapyard
