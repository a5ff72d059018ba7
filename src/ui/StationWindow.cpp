/*
 * Fills the world map with rows, keeps them current and closes it by a timer when WorldMgr asks
 * for that. Opening builds or reuses the rows and starts the timer; messages then only refresh the
 * rows, which decide themselves what to write again. The closing paths meet in OnPreClose, which
 * stops the timer, clears the request and sends CloseStationWin.
 */
#include "ui/StationWindow.h"

#include <string>

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/NumberText.h"
#include "economy/WorldMgr.h"
#include "ui/TemplateChild.h"

namespace lapyard {

void StationWindow::InitCtrl() {
  scroll_ = Child<engine::ScrollList>("Root/SR");
  content_ = Child<engine::RectTransform>("Root/SR/content");
  layout_ = Child<engine::VerticalLayout>("Root/SR/content");
  btnClose_ = Child<engine::Button>("Root/btnClose");
  txtTitle_ = Child<engine::Label>("Root/BG/txtTitle");
  if (engine::GameObject* row = gameObject().Find(kRowTemplate)) {
    rowTemplate_ = row->Ref();
    if (const auto* rt = engine::RectTransform::Of(*row)) cellHeight_ = rt->sizeDelta().y;
    // The template itself is never a row: it stays hidden, and rows are made from its entry.
    row->SetActive(false);
  }
}

bool StationWindow::autoClosing() const { return autoClose_ && engine::Routines::Main().IsRunning(autoClose_); }

StationItemView* StationWindow::MakeRow(size_t index) {
  if (!content_) return nullptr;
  engine::GameObject* row =
      InstantiateTemplateChild("Win_" + std::string(kName), kRowTemplate, &content_->gameObject());
  if (!row) return nullptr;
  row->SetName("btnStation" + IntText(static_cast<int64_t>(index)));
  auto view = std::make_unique<StationItemView>();
  view->Bind(*row);
  rows_.push_back(std::move(view));
  return rows_.back().get();
}

void StationWindow::BuildRows() {
  const std::vector<WorldInfo>& worlds = WorldMgr::Instance().WorldInfoList();
  // Rows are made once and reused; rows beyond the worlds are hidden.
  while (rows_.size() < worlds.size()) {
    // Without this break a row that can't be made would keep the loop running for ever.
    if (!MakeRow(rows_.size())) break;
  }
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (i < worlds.size()) {
      rows_[i]->SetData(WorldMgr::Instance().GetWorldInfo(static_cast<WorldId>(i)));
    } else {
      rows_[i]->ClearData();
    }
  }
  if (content_) {
    const float spacing = layout_ ? layout_->spacing : 0.0f;
    // Leaves room for one row more than there are worlds: with cells of 200, a spacing of 10 and
    // five worlds, the height is 210 * 6 = 1260.
    const float height = (cellHeight_ + spacing) * static_cast<float>(worlds.size() + 1);
    content_->SetSizeDelta({content_->sizeDelta().x, height});
  }
  if (scroll_) scroll_->SetScrollOffset(0.0f);
}

void StationWindow::RefreshRows() {
  for (const auto& row : rows_) row->Refresh();
}

void StationWindow::OnPreOpen() {
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("World map"));
  BuildRows();
  // Stopping first means at most one timer runs for this window.
  StopAutoClose();
  if (WorldMgr::Instance().IsAutoClose()) {
    autoClose_ = engine::Routines::Main().Start(AutoClose(), "StationWindow.AutoClose", this);
  }
}

engine::Routine StationWindow::AutoClose() {
  co_await engine::WaitSeconds{kAutoCloseSeconds};
  // The handle is emptied before closing because OnPreClose calls StopAutoClose, which would
  // otherwise stop this very routine while it is still running.
  autoClose_ = {};
  CloseWindow();
}

void StationWindow::StopAutoClose() {
  if (autoClose_) engine::Routines::Main().Stop(autoClose_);
  autoClose_ = {};
}

void StationWindow::InitMsg() {
  if (btnClose_) btnClose_->onClick.Add<&StationWindow::OnBtnClose>(this);
  Send::RegisterMsg<&StationWindow::OnRowsChange>(SendType::UnlockStation, this);
  Send::RegisterMsg<&StationWindow::OnRowsChange>(SendType::StationInfoChange, this);
  Send::RegisterMsg<&StationWindow::OnLangChange>(SendType::LangChange, this);
}

void StationWindow::ClearMsg() {
  if (btnClose_) btnClose_->onClick.Remove<&StationWindow::OnBtnClose>(this);
  Send::UnregisterMsg<&StationWindow::OnRowsChange>(SendType::UnlockStation, this);
  Send::UnregisterMsg<&StationWindow::OnRowsChange>(SendType::StationInfoChange, this);
  Send::UnregisterMsg<&StationWindow::OnLangChange>(SendType::LangChange, this);
}

void StationWindow::OnRowsChange(const MsgArgs&) {
  // A closed window can skip this, since BuildRows sets and refreshes every row on the next
  // opening.
  if (hasOpen) RefreshRows();
}

void StationWindow::OnLangChange(const MsgArgs&) {
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("World map"));
  if (hasOpen) RefreshRows();
}

void StationWindow::OnBtnClose() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

// Every way of closing: the button, the timer, a chosen world, a change of game state.
void StationWindow::OnPreClose() {
  StopAutoClose();
  WorldMgr& worlds = WorldMgr::Instance();
  // Whichever closing comes first uses up the request, so the next opening starts no timer unless
  // it is set again.
  if (worlds.IsAutoClose()) worlds.SetIsAutoClose(false);
  Send::SendMsg(SendType::CloseStationWin);
}

void StationWindow::OnDestroy() {
  StopAutoClose();
  // The views go before the base class's teardown, so they can disconnect from any row buttons
  // that still exist.
  rows_.clear();
  BaseWindow::OnDestroy();
}

}  // namespace lapyard
