/*
 * Shows the running order from the state OrderMgr holds. Opening draws the whole window through
 * Refresh; after that, bus messages redraw the time, the task rows or everything. The timer, the
 * refresh and the language change all write the time through ShowTime, which remembers the last
 * key and whole seconds to skip needless rewrites. An order that is done or out of time makes the
 * window close itself and open the one that follows.
 */
#include "ui/OrderWindow.h"

#include <cmath>
#include <string>

#include "boosters/OrderMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/NumberText.h"
#include "core/tool/ToolMgr.h"
#include "ui/OrderGetRewardWindow.h"
#include "ui/OrderOutTimeWindow.h"
#include "ui/TemplateChild.h"
#include "ui/WindowMgr.h"

namespace lapyard {

// Both template strings are copied, so a temporary may be passed, as InitCtrl does. With a null
// list Refresh makes no rows.
void OrderTaskRows::Bind(engine::GameObject* list, std::string_view windowTemplate, std::string_view rowTemplate) {
  list_ = list;
  windowTemplate_ = windowTemplate;
  rowTemplate_ = rowTemplate;
  if (list_) {
    if (engine::GameObject* t = list_->Find("count")) t->SetActive(false);
  }
}

// Rows are added when short and otherwise reused: with 2 rows and 4 tasks, count2 and count3 are
// made; if 1 task is left later, rows 1 to 3 are cleared but kept.
void OrderTaskRows::Refresh() {
  const auto& tasks = OrderMgr::Instance().CurOrderInfo().taskInfoList();
  while (rows_.size() < tasks.size() && list_) {
    engine::GameObject* row = InstantiateTemplateChild(windowTemplate_, rowTemplate_, list_);
    // A failed instantiation does not grow rows_, so without this break the loop would not end.
    // Tasks beyond the rows then stay unshown.
    if (!row) break;
    row->SetName("count" + IntText(static_cast<int64_t>(rows_.size())));
    auto view = std::make_unique<OrderTaskItemView>();
    view->Bind(*row);
    rows_.push_back(std::move(view));
  }
  shown_ = 0;
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (i < tasks.size()) {
      rows_[i]->SetData(*tasks[i]);
      ++shown_;
    } else {
      rows_[i]->ClearData();
    }
  }
}

void OrderWindow::InitCtrl() {
  imgChest_ = Child<engine::UiImage>("Root/information/imgChest");
  imgFillTime_ = Child<engine::UiImage>("Root/information/time/imgFillTime");
  txtTime_ = Child<engine::Label>("Root/information/time/txtTime");
  txtTitle_ = Child<engine::Label>("Root/BG/txtTitle");
  btnClose_ = Child<engine::Button>("Root/btnClose");
  rows_.Bind(gameObject().Find("Root/information/mission"), "Win_" + std::string(kName), kRowTemplate);
  timeText_.reserve(96);
}

void OrderWindow::OnPreOpen() {
  OnLangChange({});
  Refresh();
}

void OrderWindow::Refresh() {
  const OrderMgr& orders = OrderMgr::Instance();
  if (imgChest_) imgChest_->SetSprite("UI", OrderMgr::GetOrderChestName(orders.CurOrderShowInfo().CurOrderType));
  if (imgFillTime_) imgFillTime_->SetFillAmount(orders.GetOrderTimeProgress());
  timeKey_ = "Time left";
  // ShowTime never computes -1, so this defeats its early return and the text is written even when
  // the seconds are unchanged.
  shownSeconds_ = -1;
  ShowTime(timeKey_, orders.OrderTime());
  rows_.Refresh();
}

void OrderWindow::ShowTime(std::string_view key, float seconds) {
  // Rounds up, so 12.3 gives 13 and 0.2 still gives 1; zero and below give 0.
  const int64_t whole = seconds > 0 ? static_cast<int64_t>(std::ceil(seconds)) : 0;
  // 12.9 and 12.1 both round to 13, so the second call stops here, while a different key still
  // gets through.
  if (whole == shownSeconds_ && key == timeKey_) return;
  // This keeps a view, not a copy, so keys must outlive the window, as string literals do.
  timeKey_ = key;
  shownSeconds_ = whole;
  if (!txtTime_) return;
  // Rewritten once a second while the order runs: built in a kept buffer.
  timeText_.assign(RefLanguage::GetValue(key));
  timeText_ += ": ";
  timeText_ += ToolMgr::Format3LengthTime(seconds);
  txtTime_->SetText(timeText_);
}

void OrderWindow::InitMsg() {
  if (btnClose_) btnClose_->onClick.Add<&OrderWindow::OnBtnClose>(this);
  Send::RegisterMsg<&OrderWindow::OnRefreshOrder>(SendType::RefreshOrder, this);
  Send::RegisterMsg<&OrderWindow::OnOrderTimeChange>(SendType::OrderTimeChange, this);
  Send::RegisterMsg<&OrderWindow::OnOrderTaskCountChange>(SendType::OrderTaskCountChange, this);
  Send::RegisterMsg<&OrderWindow::OnLangChange>(SendType::LangChange, this);
}

// Mirrors InitMsg: a handler added there needs its removal here, or it stays registered with this
// window's pointer.
void OrderWindow::ClearMsg() {
  if (btnClose_) btnClose_->onClick.Remove<&OrderWindow::OnBtnClose>(this);
  Send::UnregisterMsg<&OrderWindow::OnRefreshOrder>(SendType::RefreshOrder, this);
  Send::UnregisterMsg<&OrderWindow::OnOrderTimeChange>(SendType::OrderTimeChange, this);
  Send::UnregisterMsg<&OrderWindow::OnOrderTaskCountChange>(SendType::OrderTaskCountChange, this);
  Send::UnregisterMsg<&OrderWindow::OnLangChange>(SendType::LangChange, this);
}

void OrderWindow::OnBtnClose() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

void OrderWindow::OnRefreshOrder(const MsgArgs&) {
  if (OrderMgr::Instance().State() == OrderState::Done) {
    CloseWindow();
    WindowMgr::Instance().OpenWindow<OrderGetRewardWindow>();
    return;
  }
  Refresh();
}

void OrderWindow::OnOrderTimeChange(const MsgArgs& args) {
  const float seconds = args.Float(0);
  if (imgFillTime_) imgFillTime_->SetFillAmount(OrderMgr::Instance().GetOrderTimeProgress());
  ShowTime("Time remaining", seconds);
  // Argument 0 is the seconds left and argument 1 the order's state. Zero seconds in another state
  // leaves the window open.
  if (seconds <= 0 && static_cast<OrderState>(args.Int(1)) == OrderState::OutTime) {
    CloseWindow();
    WindowMgr::Instance().OpenWindow<OrderOutTimeWindow>();
  }
}

void OrderWindow::OnOrderTaskCountChange(const MsgArgs&) { rows_.Refresh(); }

void OrderWindow::OnLangChange(const MsgArgs&) {
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("Orders"));
  if (hasOpen) {
    // Key and seconds are the same after a language change, so without this reset the old
    // language's text would stay.
    shownSeconds_ = -1;
    ShowTime(timeKey_, OrderMgr::Instance().OrderTime());
  }
}

}  // namespace lapyard
