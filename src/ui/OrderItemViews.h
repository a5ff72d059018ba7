#pragma once
// The rows of the order windows, plain classes holding their controls: a task of the
// running order (its world's flag, its bar, "count/target"), an offer of the selection
// (its time, its diamonds, its chest to take it, three task slots) and one task slot.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace lapyard {

class OrderTaskInfo;
struct OrderShowInfo;

class OrderTaskItemView {
 public:
  void Bind(engine::GameObject& row);
  void SetData(const OrderTaskInfo& task);
  void ClearData();

 private:
  engine::ObjectRef row_;
  engine::UiImage* imgFill_ = nullptr;
  engine::UiImage* imgWorld_ = nullptr;
  engine::Label* txtCount_ = nullptr;
};

class OrderTeaskItemView {
 public:
  void Bind(engine::GameObject& slot);
  // A world and its laps; Empty shows "-".
  void SetData(int world, int64_t amount);
  void SetEmpty();
  void Hide();

 private:
  engine::ObjectRef slot_;
  engine::ObjectRef imgTask_;
  engine::ObjectRef imgEmpty_;
  engine::UiImage* imgWorld_ = nullptr;
  engine::Label* txtValue_ = nullptr;
};

class OrderSelectItemView {
 public:
  static constexpr int kSlots = 3;

  // The row and the template of its slots (a path below the window template's root).
  void Bind(engine::GameObject& row, std::string_view windowTemplate, std::string_view slotTemplate);
  // The offer at `index` of the order manager's list; the chest takes it.
  void SetData(const OrderShowInfo* show, int index);
  void ClearData();
  int index() const { return index_; }
  // The chest's tap, while the window is open.
  void Connect(bool on);

 private:
  engine::ObjectRef row_;
  engine::Label* txtTime_ = nullptr;
  engine::Label* txtNum_ = nullptr;
  engine::Button* btnUpgrade_ = nullptr;
  engine::UiImage* imgChest_ = nullptr;
  engine::GameObject* taskRoot_ = nullptr;
  std::string windowTemplate_;
  std::string slotTemplate_;
  std::vector<std::unique_ptr<OrderTeaskItemView>> slots_;
  int index_ = -1;

  // Takes the offer and closes the selection.
  void OnChest();
};

}  // namespace lapyard
