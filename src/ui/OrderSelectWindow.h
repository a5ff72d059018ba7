/*
 * Declares a window that keeps a growing pool of offer rows and a button tied to advert readiness.
 * The template paths and the needs list describe the scene objects the code looks up, so a renamed
 * object has to be changed in both. The row pool and the connected flag work together, so that
 * rows made at any moment get their chest handler.
 */
#pragma once
// The three offers, each with its time limit, its diamonds, its task slots (padded to
// three) and its chest, which takes it. New offers cost an advert.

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

class OrderSelectWindow : public BaseWindowWrapper<OrderSelectWindow> {
 public:
  static constexpr std::string_view kName = "OrderSelectWindow";
  // The last part, \"orders\", is also the child that InitCtrl looks up under the list and hides.
  static constexpr std::string_view kRowTemplate = "Root/oderRoot/orders";
  static constexpr std::string_view kSlotTemplate = "Root/oderRoot/orders/taskRoot/task";
  static constexpr std::string_view kReadySprite = "btnUnlock";
  static constexpr std::string_view kLockSprite = "btnLock";
  // The label under btnNew is not listed, and the code copes without it. The array size has to
  // grow with each entry added.
  static constexpr std::array<ChildNeed, 15> kNeeds = {
      Need<engine::VerticalLayout>("Root/oderRoot", "VerticalLayout"),
      Need<engine::RectTransform>("Root/oderRoot/orders", "RectTransform"),
      Need<engine::Label>("Root/oderRoot/orders/txtTime", "Label"),
      Need<engine::Label>("Root/oderRoot/orders/txtNum", "Label"),
      Need<engine::Button>("Root/oderRoot/orders/btnUpgrade", "Button"),
      Need<engine::UiImage>("Root/oderRoot/orders/btnUpgrade/imgChest", "Image"),
      Need<engine::HorizontalLayout>("Root/oderRoot/orders/taskRoot", "HorizontalLayout"),
      Need<engine::RectTransform>("Root/oderRoot/orders/taskRoot/task", "RectTransform"),
      Need<engine::RectTransform>("Root/oderRoot/orders/taskRoot/task/imgTask", "RectTransform"),
      Need<engine::RectTransform>("Root/oderRoot/orders/taskRoot/task/imgEmpty", "RectTransform"),
      Need<engine::UiImage>("Root/oderRoot/orders/taskRoot/task/imgTask/imgWorld", "Image"),
      Need<engine::Label>("Root/oderRoot/orders/taskRoot/task/txtValue", "Label"),
      Need<engine::Button>("Root/btnNew", "Button"),
      Need<engine::Button>("Root/btnClose", "Button"),
      Need<engine::Label>("Root/BG/txtTitle", "Label"),
  };

  // May hold more rows than there are offers; a surplus row is hidden and has index -1.
  const std::vector<std::unique_ptr<OrderSelectItemView>>& rows() const { return rows_; }
  bool adReady() const { return adReady_; }

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void Update() override;

 private:
  void BuildRows();
  // The new-offers button reacts and shows "btnUnlock" exactly while an advert is ready.
  void SetAdReady(bool ready);
  void OnBtnNew();
  void OnBtnClose();
  void OnRefreshSelectOrder(const MsgArgs& args);
  void OnLangChange(const MsgArgs& args);

  // Parent of the rows; if it is null, no rows are made.
  engine::GameObject* list_ = nullptr;
  engine::Button* btnNew_ = nullptr;
  engine::Button* btnClose_ = nullptr;
  engine::Label* txtTitle_ = nullptr;
  engine::Label* txtNew_ = nullptr;
  engine::UiImage* imgNew_ = nullptr;
  // The state last applied to the button, which SetAdReady compares against.
  bool adReady_ = false;
  // Held by pointer because each chest button stores its view's address, which must stay the same
  // when the vector grows.
  std::vector<std::unique_ptr<OrderSelectItemView>> rows_;
  // True from InitMsg to ClearMsg; BuildRows reads it to decide whether a new row needs connecting
  // at once.
  bool connected_ = false;
};

}  // namespace lapyard
