#pragma once
// The running order: its chest, the time left with its bar, and a row per task (the
// world's flag, its bar, "count/target"). It gives way to the reward window once the order
// is done and to the out-of-time window once its time has run out.

#include <array>
#include <memory>
#include <vector>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiImage.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/OrderItemViews.h"

namespace lapyard {

// The task rows of the order window and the out-of-time window, from the hidden row
// template "count" below the list.
class OrderTaskRows {
 public:
  void Bind(engine::GameObject* list, std::string_view windowTemplate, std::string_view rowTemplate);
  void Refresh();
  size_t shown() const { return shown_; }

 private:
  engine::GameObject* list_ = nullptr;
  std::string windowTemplate_;
  std::string rowTemplate_;
  std::vector<std::unique_ptr<OrderTaskItemView>> rows_;
  size_t shown_ = 0;
};

class OrderWindow : public BaseWindowWrapper<OrderWindow> {
 public:
  static constexpr std::string_view kName = "OrderWindow";
  static constexpr std::string_view kRowTemplate = "Root/information/mission/count";
  static constexpr std::array<ChildNeed, 11> kNeeds = {
      Need<engine::UiImage>("Root/information/imgChest", "Image"),
      Need<engine::UiImage>("Root/information/time/imgFillTime", "Image"),
      Need<engine::Label>("Root/information/time/txtTime", "Label"),
      Need<engine::VerticalLayout>("Root/information/mission", "VerticalLayout"),
      Need<engine::RectTransform>("Root/information/mission/count", "RectTransform"),
      Need<engine::UiImage>("Root/information/mission/count/imgFill", "Image"),
      Need<engine::UiImage>("Root/information/mission/count/imgWorld", "Image"),
      Need<engine::Label>("Root/information/mission/count/txtCount", "Label"),
      Need<engine::Button>("Root/btnClose", "Button"),
      Need<engine::Label>("Root/BG/txtTitle", "Label"),
      Need<engine::RectTransform>("Root/information", "RectTransform"),
  };

  const OrderTaskRows& rows() const { return rows_; }

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  void Refresh();
  // "<key>: hh:mm:ss", rewritten when the whole seconds change.
  void ShowTime(std::string_view key, float seconds);
  void OnBtnClose();
  void OnRefreshOrder(const MsgArgs& args);
  void OnOrderTimeChange(const MsgArgs& args);
  void OnOrderTaskCountChange(const MsgArgs& args);
  void OnLangChange(const MsgArgs& args);

  engine::UiImage* imgChest_ = nullptr;
  engine::UiImage* imgFillTime_ = nullptr;
  engine::Label* txtTime_ = nullptr;
  engine::Label* txtTitle_ = nullptr;
  engine::Button* btnClose_ = nullptr;
  OrderTaskRows rows_;
  std::string_view timeKey_ = "Time left";
  int64_t shownSeconds_ = -1;
  std::string timeText_;
};

}  // namespace lapyard
