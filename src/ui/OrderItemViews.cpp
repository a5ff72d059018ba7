/*
 * Fills scene objects with order data and turns a chest tap into a message. Bind comes first in
 * each view and keeps the controls; after that the same view is refilled, emptied or hidden as the
 * data changes, so rows and slots are reused. An offer row also owns its task slots and makes more
 * when an offer needs them. It remembers the offer's index, not its address, and looks the offer
 * up again when the chest is tapped.
 */
#include "ui/OrderItemViews.h"

#include <algorithm>
#include <string>

#include "boosters/OrderMgr.h"
#include "core/tool/NumberText.h"
#include "core/tool/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"
#include "core/bus/Send.h"
#include "core/settings/SettingsMgr.h"
#include "ui/TemplateChild.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

constexpr std::string_view kSelectWindow = "OrderSelectWindow";

void Show(const engine::ObjectRef& ref, bool on) {
  if (engine::GameObject* o = ref.get()) o->SetActive(on);
}

void SetText(engine::Label* label, std::string_view text) {
  if (label) label->SetText(text);
}

}  // namespace

// A control that isn't found stays null, and SetData then skips that part of the row and still
// fills the others.
void OrderTaskItemView::Bind(engine::GameObject& row) {
  row_ = row.Ref();
  imgFill_ = row.FindComponent<engine::UiImage>("imgFill");
  imgWorld_ = row.FindComponent<engine::UiImage>("imgWorld");
  txtCount_ = row.FindComponent<engine::Label>("txtCount");
}

void OrderTaskItemView::SetData(const OrderTaskInfo& task) {
  Show(row_, true);
  if (imgWorld_) imgWorld_->SetSprite("UI", WorldMgr::Instance().GetIconName(task.WorldID()));
  if (imgFill_) imgFill_->SetFillAmount(task.GetProgress());
  SetText(txtCount_, task.GetDes());
}

void OrderTaskItemView::ClearData() { Show(row_, false); }

void OrderTeaskItemView::Bind(engine::GameObject& slot) {
  slot_ = slot.Ref();
  if (engine::GameObject* o = slot.Find("imgTask")) imgTask_ = o->Ref();
  if (engine::GameObject* o = slot.Find("imgEmpty")) imgEmpty_ = o->Ref();
  imgWorld_ = slot.FindComponent<engine::UiImage>("imgTask/imgWorld");
  txtValue_ = slot.FindComponent<engine::Label>("txtValue");
}

// Undoes whatever SetEmpty or Hide left behind: the slot, its filled half and its empty half are
// each set, because a reused slot can come from either state.
void OrderTeaskItemView::SetData(int world, int64_t amount) {
  Show(slot_, true);
  Show(imgTask_, true);
  Show(imgEmpty_, false);
  if (imgWorld_) imgWorld_->SetSprite("UI", WorldMgr::Instance().GetIconName(world));
  SetText(txtValue_, ToolMgr::ACNum(static_cast<double>(amount), false, 3));
}

void OrderTeaskItemView::SetEmpty() {
  Show(slot_, true);
  Show(imgTask_, false);
  Show(imgEmpty_, true);
  SetText(txtValue_, "-");
}

void OrderTeaskItemView::Hide() { Show(slot_, false); }

// Both template paths are copied into strings, as SetData needs them long after the caller's own
// text may be gone.
void OrderSelectItemView::Bind(engine::GameObject& row, std::string_view windowTemplate, std::string_view slotTemplate) {
  row_ = row.Ref();
  windowTemplate_ = windowTemplate;
  slotTemplate_ = slotTemplate;
  txtTime_ = row.FindComponent<engine::Label>("txtTime");
  txtNum_ = row.FindComponent<engine::Label>("txtNum");
  btnUpgrade_ = row.FindComponent<engine::Button>("btnUpgrade");
  imgChest_ = row.FindComponent<engine::UiImage>("btnUpgrade/imgChest");
  taskRoot_ = row.Find("taskRoot");
  // The row's own copy of the slot template stays hidden; slots are made from the entry.
  if (engine::GameObject* t = row.Find("taskRoot/task")) t->SetActive(false);
}

// A null offer hides the row and clears its index, so an old offer can't be taken from it.
void OrderSelectItemView::SetData(const OrderShowInfo* show, int index) {
  if (!show) {
    engine::Log::Error("OrderShowInfo is null!");
    ClearData();
    return;
  }
  index_ = index;
  Show(row_, true);
  SetText(txtTime_, ToolMgr::Format3LengthTime(show->OrderTime));
  std::string num = "x";
  num += ToolMgr::ACNum(OrderMgr::GetRewardNum(show->CurOrderType), false, 3);
  SetText(txtNum_, num);
  if (imgChest_) imgChest_->SetSprite("UI", OrderMgr::GetOrderChestName(show->CurOrderType));
  // One slot per task, and empty ones up to three.
  const size_t tasks = std::min(show->taskKey.size(), show->taskValue.size());
  // If the two lists differ in length, the shorter one counts, which keeps both lookups below in
  // range. Two tasks give wanted = 3, so the third slot is empty; four tasks give wanted = 4 and
  // no empty slot.
  const size_t wanted = std::max(tasks, static_cast<size_t>(kSlots));
  // Slots are added but not removed. A failed instantiation ends the loop, and the fill below then
  // covers just the slots that exist.
  while (slots_.size() < wanted && taskRoot_) {
    engine::GameObject* slot = InstantiateTemplateChild(windowTemplate_, slotTemplate_, taskRoot_);
    if (!slot) break;
    slot->SetName("task" + IntText(static_cast<int64_t>(slots_.size())));
    auto view = std::make_unique<OrderTeaskItemView>();
    view->Bind(*slot);
    slots_.push_back(std::move(view));
  }
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (i < tasks) {
      slots_[i]->SetData(show->taskKey[i], show->taskValue[i]);
    } else if (i < wanted) {
      slots_[i]->SetEmpty();
    } else {
      // Left over from an earlier offer with more tasks: after one with four, an offer with two
      // hides the fourth slot.
      slots_[i]->Hide();
    }
  }
}

// Keeps no record of being connected, so the caller has to pair each connect with one disconnect.
void OrderSelectItemView::Connect(bool on) {
  if (!btnUpgrade_) return;
  if (on) {
    btnUpgrade_->onClick.Add<&OrderSelectItemView::OnChest>(this);
  } else {
    btnUpgrade_->onClick.Remove<&OrderSelectItemView::OnChest>(this);
  }
}

void OrderSelectItemView::OnChest() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  const auto& offers = OrderMgr::Instance().OrderShowInfoList();
  // The list may have shrunk since SetData, and a cleared row has index -1; both end here without
  // a message.
  if (index_ < 0 || static_cast<size_t>(index_) >= offers.size()) {
    engine::Log::Error("orderShowInfo is null!");
    return;
  }
  // The message carries the address of the entry in the manager's own list, so it holds only as
  // long as that list is left unchanged.
  Send::SendMsg(SendType::SelectOrder, &offers[static_cast<size_t>(index_)]);
  WindowMgr::Instance().CloseWindow(kSelectWindow);
}

void OrderSelectItemView::ClearData() {
  index_ = -1;
  Show(row_, false);
}

}  // namespace lapyard
