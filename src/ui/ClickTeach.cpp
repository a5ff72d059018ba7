/*
 * Switches a hand object on and off from the state of one tutorial step and posts each change to
 * the bus. Init finds the hand and the step; OnOpen refreshes once, then listens until OnClose.
 * Two of the messages lead back to Refresh, while CtrlDown marks the step taught, which keeps
 * later refreshes from showing the hand.
 */
#include "ui/ClickTeach.h"

#include "economy/TeachInfo.h"
#include "economy/TeachMgr.h"
#include "core/bus/Send.h"
#include "engine/scene/GameObject.h"

namespace lapyard {

void ClickTeach::Init() {
  if (engine::GameObject* h = gameObject().FindChild("Hand")) hand_ = h->Ref();
  ShowHand(false);
  teach_ = &TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_CAR);
}

void ClickTeach::OnOpen() {
  Refresh();
  Send::RegisterMsg<&ClickTeach::OnCtrlDown>(SendType::CtrlDown, this);
  Send::RegisterMsg<&ClickTeach::OnCanShowTeach>(SendType::CanShowTeach, this);
  Send::RegisterMsg<&ClickTeach::OnTeachIndexChange>(SendType::TeachIndexChange, this);
}

void ClickTeach::OnClose() {
  Send::UnregisterMsg<&ClickTeach::OnCtrlDown>(SendType::CtrlDown, this);
  Send::UnregisterMsg<&ClickTeach::OnCanShowTeach>(SendType::CanShowTeach, this);
  Send::UnregisterMsg<&ClickTeach::OnTeachIndexChange>(SendType::TeachIndexChange, this);
}

void ClickTeach::OnDestroy() { Send::UnregisterReceiver(this); }

bool ClickTeach::CarTeachDue() const { return teach_ && teach_->IsEqualLevel() && !teach_->HasTeach(); }

bool ClickTeach::handShown() const {
  const engine::GameObject* h = hand_.get();
  return h && h->activeSelf();
}

void ClickTeach::ShowHand(bool on) {
  if (engine::GameObject* h = hand_.get()) h->SetActive(on);
}

void ClickTeach::Refresh() {
  if (CarTeachDue() && teach_->CanShow()) {
    // ShowClickHand goes out only when the hand was hidden, but HideClickHand goes out on every
    // refresh that finds nothing due, so its receivers must bear repeats.
    if (!handShown()) {
      ShowHand(true);
      Send::SendMsg(SendType::ShowClickHand);
    }
  } else {
    ShowHand(false);
    Send::SendMsg(SendType::HideClickHand);
  }
}

void ClickTeach::OnCtrlDown(const MsgArgs&) {
  if (!teach_) return;
  // CarTeachDue needs the exact level; the second test still lets a tap mark the step taught once
  // the level has moved past it.
  if (CarTeachDue() || (teach_->IsEnoguhLevel() && !teach_->HasTeach())) {
    teach_->SetHasTeach(true);
    ShowHand(false);
    Send::SendMsg(SendType::HideClickHand);
  }
}

void ClickTeach::OnCanShowTeach(const MsgArgs& args) {
  const TeachInfo* step = args.Ptr<TeachInfo>(0);
  if (step && step->Teach_Index() == TeachMgr::TEACH_CAR) Refresh();
}

void ClickTeach::OnTeachIndexChange(const MsgArgs&) { Refresh(); }

}  // namespace lapyard
