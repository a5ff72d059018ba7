/*
 * Fills three countdown chips from the bonus records. OnOpen, which reads the current records, and
 * the BonusTimeChange message both end in Refresh, which picks the chip by the record's type. Init
 * must run first: Refresh skips a chip that has not been found.
 */
#include "ui/BonusTimeProxy.h"

#include <string>

#include "boosters/BonusInfo.h"
#include "boosters/BonusMgr.h"
#include "core/bus/Send.h"
#include "core/tool/ToolMgr.h"
#include "engine/scene/GameObject.h"

namespace lapyard {

void BonusTimeProxy::Init() {
  for (size_t i = 0; i < kChips.size(); ++i) {
    chips_[i] = gameObject().Find(kChips[i]);
    if (!chips_[i]) continue;
    times_[i] = chips_[i]->FindComponent<engine::Label>("txtTime");
    chips_[i]->SetActive(false);
  }
}

void BonusTimeProxy::OnOpen() {
  for (AdType type : kTypes) {
    if (const BonusInfo* info = BonusMgr::Instance().GetBonusInfo(type)) Refresh(*info);
  }
  // A second OnOpen without OnClose refreshes the chips again but does not register twice.
  if (connected_) return;
  connected_ = true;
  Send::RegisterMsg<&BonusTimeProxy::OnBonusTimeChange>(SendType::BonusTimeChange, this);
}

void BonusTimeProxy::OnClose() {
  connected_ = false;
  Send::UnregisterReceiver(this);
}

void BonusTimeProxy::OnDestroy() { Send::UnregisterReceiver(this); }

void BonusTimeProxy::Refresh(const BonusInfo& info) {
  // kTypes, chips_ and times_ share one index, so DoubleGold at index 1 drives the "Gold" chip; a
  // type not listed changes nothing.
  for (size_t i = 0; i < kTypes.size(); ++i) {
    if (kTypes[i] != info.BonusType() || !chips_[i]) continue;
    const float time = info.BonusTime();
    const bool running = info.isBonusUp() && time > 0.0f;
    // Once a second while it runs: the short countdown text needs no allocation.
    if (running && times_[i]) times_[i]->SetText(ToolMgr::FormatTime(time, ""));
    chips_[i]->SetActive(running);
  }
}

void BonusTimeProxy::OnBonusTimeChange(const MsgArgs& args) {
  if (const BonusInfo* info = args.Ptr<BonusInfo>(0)) Refresh(*info);
}

}  // namespace lapyard
