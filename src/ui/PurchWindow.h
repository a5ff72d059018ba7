#pragma once
// The shop: a row per diamond pack (the remove-ads kinds have their own window), each with
// the store's price and a buy button, and under them the restore entry's button. Opening it
// starts the store again when it is not up; the rows follow the store's answers.

#include <array>
#include <memory>
#include <vector>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/PurchItemView.h"

namespace lapyard {

class PurchWindow : public BaseWindowWrapper<PurchWindow> {
 public:
  static constexpr std::string_view kName = "PurchWindow";
  static constexpr std::string_view kRowTemplate = "Root/SR/content/item";
  static constexpr glm::vec2 kBgPos{0, 109};
  static constexpr glm::vec2 kBgSize{560, 568};
  static constexpr std::array<ChildNeed, 11> kNeeds = {
      Need<engine::Button>("Root/btnRestore", "Button"),
      Need<engine::Label>("Root/btnRestore/txtRestore", "Label"),
      Need<engine::ScrollList>("Root/SR", "ScrollList"),
      Need<engine::VerticalLayout>("Root/SR/content", "VerticalLayout"),
      Need<engine::RectTransform>("Root/BG", "RectTransform"),
      Need<engine::Button>("Root/btnClose", "Button"),
      Need<engine::Label>("Root/SR/content/item/txtDes", "Label"),
      Need<engine::Label>("Root/SR/content/item/imgDiamond/txtCount", "Label"),
      Need<engine::Label>("Root/SR/content/item/btnBuy/txtCost", "Label"),
      Need<engine::Button>("Root/SR/content/item/btnBuy", "Button"),
      Need<engine::UiImage>("Root/SR/content/item/imgIcon", "Image"),
  };

  const std::vector<std::unique_ptr<PurchItemView>>& rows() const { return rows_; }

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnDestroy() override;

 private:
  void BuildRows();
  void OnRefresh(const MsgArgs& args);
  void OnLangChange(const MsgArgs& args);
  void OnBtnClose();
  void OnBtnRestore();
  void SetRestoreText();

  engine::ScrollList* scroll_ = nullptr;
  engine::RectTransform* content_ = nullptr;
  engine::VerticalLayout* layout_ = nullptr;
  engine::Button* btnClose_ = nullptr;
  engine::Button* btnRestore_ = nullptr;
  engine::Label* txtRestore_ = nullptr;
  engine::Label* txtTitle_ = nullptr;
  float cellHeight_ = 0;
  std::vector<std::unique_ptr<PurchItemView>> rows_;
};

}  // namespace lapyard
