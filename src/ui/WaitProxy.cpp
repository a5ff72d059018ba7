/*
 * Shows the statistics of the current world as rows and keeps them current while the page is open.
 * Init finds the list and hides the authored row; OnOpen subscribes to the messages and fills the
 * rows. A change of gold, statistics or language then refreshes the rows with the data they hold,
 * while a change of world gives them new data through RefreshList.
 */
#include "ui/WaitProxy.h"

#include "core/bus/Send.h"
#include "core/tool/NumberText.h"
#include "economy/WaitingMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/ListRows.h"

namespace lapyard {

void WaitProxy::Init() {
  transListParent_ = gameObject().FindComponent<engine::RectTransform>("content");
  layoutGroup_ = gameObject().FindComponent<engine::GridLayout>("content");
  if (engine::GameObject* row = gameObject().Find("content/wait")) row->SetActive(false);
  itemViewList_.reserve(WaitingMgr::WAIT_DATA_COUNT);
}

void WaitProxy::OnOpen() {
  Send::RegisterMsg<&WaitProxy::OnRefresh>(SendType::GoldChange, this);
  Send::RegisterMsg<&WaitProxy::OnRefresh>(SendType::WaitingInfoChange, this);
  Send::RegisterMsg<&WaitProxy::OnRefresh>(SendType::LangChange, this);
  Send::RegisterMsg<&WaitProxy::OnWorldChange>(SendType::WorldChange, this);
  RefreshList();
}

// Mirrors OnOpen line by line, with the same handler, message and object; a subscription without
// its counterpart here would outlive the closing of the page.
void WaitProxy::OnClose() {
  Send::UnregisterMsg<&WaitProxy::OnRefresh>(SendType::GoldChange, this);
  Send::UnregisterMsg<&WaitProxy::OnRefresh>(SendType::WaitingInfoChange, this);
  Send::UnregisterMsg<&WaitProxy::OnRefresh>(SendType::LangChange, this);
  Send::UnregisterMsg<&WaitProxy::OnWorldChange>(SendType::WorldChange, this);
}

void WaitProxy::RefreshList() {
  const WaitData data = WaitingMgr::Instance().GetCurWaitData();
  const std::array<WaitingInfo*, WaitingMgr::WAIT_DATA_COUNT> infos{data.QueueInfo, data.customersInfo};
  for (size_t i = 0; i < infos.size(); ++i) {
    if (i >= itemViewList_.size()) {
      std::unique_ptr<WaitItemView> view = MakeRow<WaitItemView>(kRowTemplate, transListParent_, "wait", i);
      // Stops rather than skips, because row i has to sit at index i of itemViewList_. The rows
      // before the failed one stay filled, and the next RefreshList tries the missing one again.
      if (!view) break;
      itemViewList_.push_back(std::move(view));
    }
    itemViewList_[i]->SetData(infos[i]);
  }
  for (size_t i = infos.size(); i < itemViewList_.size(); ++i) itemViewList_[i]->ClearData();
  SetGridHeight(transListParent_, layoutGroup_, 3);
}

void WaitProxy::Update() {
  const float dt = engine::Time().deltaTime;
  for (const auto& item : itemViewList_) item->Update(dt);
}

void WaitProxy::OnRefresh(const MsgArgs&) {
  for (const auto& item : itemViewList_) item->Refresh();
}

// Another world on screen has other statistics: the rows follow it rather than offer the
// last world's, which could not be bought from here any more.
void WaitProxy::OnWorldChange(const MsgArgs&) { RefreshList(); }

}  // namespace lapyard
