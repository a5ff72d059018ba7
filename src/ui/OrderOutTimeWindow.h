#pragma once
// An order whose time ran out: how much more time an advert gives (its whole limit), its
// chest and its tasks as they stand, and a cancel that gives it up for new offers.

#include <array>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/AdButton.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/OrderWindow.h"

namespace lapyard {

class OrderOutTimeWindow : public BaseWindowWrapper<OrderOutTimeWindow> {
 public:
  static constexpr std::string_view kName = "OrderOutTimeWindow";
  static constexpr std::string_view kRowTemplate = "Root/information/mission/count";
  static constexpr std::string_view kReadySprite = "btnCollect";
  static constexpr std::array<ChildNeed, 12> kNeeds = {
      Need<engine::Label>("Root/information/addTime/txtTip", "Label"),
      Need<engine::Label>("Root/information/addTime/txtTime", "Label"),
      Need<engine::UiImage>("Root/information/reward/imgChest", "Image"),
      Need<engine::VerticalLayout>("Root/information/mission", "VerticalLayout"),
      Need<engine::RectTransform>("Root/information/mission/count", "RectTransform"),
      Need<engine::UiImage>("Root/information/mission/count/imgFill", "Image"),
      Need<engine::UiImage>("Root/information/mission/count/imgWorld", "Image"),
      Need<engine::Label>("Root/information/mission/count/txtCount", "Label"),
      Need<engine::Button>("Root/btn/btnAddTime", "Button"),
      Need<engine::Button>("Root/btn/btnCancel", "Button"),
      Need<engine::Button>("Root/btnClose", "Button"),
      Need<engine::Label>("Root/BG/txtTitle", "Label"),
  };

  bool adReady() const { return ad_.ready(); }
  const OrderTaskRows& rows() const { return rows_; }

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void Update() override;

 private:
  void SetTexts();
  void OnBtnAddTime();
  void OnBtnCancel();
  void OnBtnClose();
  void OnLangChange(const MsgArgs& args);
  // The order moved on elsewhere (collected, extended, cancelled): nothing left to offer.
  void OnRefreshOrder(const MsgArgs& args);

  engine::Label* txtTip_ = nullptr;
  engine::Label* txtTime_ = nullptr;
  engine::Label* txtTitle_ = nullptr;
  engine::Label* txtAddTime_ = nullptr;
  engine::Label* txtCancel_ = nullptr;
  engine::UiImage* imgChest_ = nullptr;
  engine::Button* btnAddTime_ = nullptr;
  engine::Button* btnCancel_ = nullptr;
  engine::Button* btnClose_ = nullptr;
  AdButton ad_;
  OrderTaskRows rows_;
};

}  // namespace lapyard
