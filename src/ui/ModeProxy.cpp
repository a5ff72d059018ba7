/*
 * Runs a page that sells time in a mode, with the mode itself behind virtual calls. SetDes writes
 * the texts that depend on tuning, language and whether the first purchase is still open; Refresh
 * writes what moves with time and diamonds. OnOpen runs both and then subscribes them to the
 * messages that make them stale, and OnClose undoes the subscriptions. The two subclasses at the
 * end answer from their own manager and their own tuning fields, and hold no state themselves.
 */
#include "ui/ModeProxy.h"

#include <cmath>
#include <string>

#include "boosters/SuperManagerMgr.h"
#include "boosters/UltraMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/save/Util.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/ToolMgr.h"
#include "core/tuning/JsonMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/RowControls.h"

namespace lapyard {
namespace {

// The break goes in before a line, and just when text is already there, so two keys give "A\nB"
// with no break at either end.
void AddLine(std::string& out, std::string_view key) {
  if (!out.empty()) out += '\n';
  out += RefLanguage::GetValue(key);
}

}  // namespace

void ModeProxy::Init() {
  RowControls find{"FacilitiesWindow", gameObject()};
  txtDes_ = find.Get<engine::Label>("txtDes");
  txtTip_ = find.Get<engine::Label>("txtTip");
  // The path comes from the subclass, since the two pages keep their time label under different
  // parents.
  txtTime_ = find.Get<engine::Label>(TimePath());
  txtDiamond_ = find.Get<engine::Label>("btnDiamond/cost/txtDiamond");
  btnDiamond_ = find.Get<engine::Button>("btnDiamond");
  igmDiamond_ = find.Get<engine::UiImage>("btnDiamond");
  freeGO_ = gameObject().Find("btnDiamond/free");
  costGO_ = gameObject().Find("btnDiamond/cost");
}

void ModeProxy::OnOpen() {
  // The page is filled before it subscribes, as changes made while it was closed sent it nothing.
  SetDes();
  Refresh();
  if (btnDiamond_) btnDiamond_->onClick.Add<&ModeProxy::OnBtnDiamond>(this);
  Send::RegisterMsg<&ModeProxy::OnSetDes>(SendType::JsonFinish, this);
  Send::RegisterMsg<&ModeProxy::OnSetDes>(SendType::LangChange, this);
  Send::RegisterMsg<&ModeProxy::OnRefresh>(SendType::DiamondChange, this);
  // TimeChange() is also the key for unregistering in OnClose, so a subclass must return the same
  // value both times.
  Send::RegisterMsg<&ModeProxy::OnRefresh>(TimeChange(), this);
}

void ModeProxy::OnClose() {
  if (btnDiamond_) btnDiamond_->onClick.Remove<&ModeProxy::OnBtnDiamond>(this);
  Send::UnregisterMsg<&ModeProxy::OnSetDes>(SendType::JsonFinish, this);
  Send::UnregisterMsg<&ModeProxy::OnSetDes>(SendType::LangChange, this);
  Send::UnregisterMsg<&ModeProxy::OnRefresh>(SendType::DiamondChange, this);
  Send::UnregisterMsg<&ModeProxy::OnRefresh>(TimeChange(), this);
}

void ModeProxy::SetDes() {
  // The tuning is fetched anew on each call, so the run after JsonFinish shows the values current
  // by then.
  const JsonInfo& tuning = JsonMgr::Instance().CurJsonInfo();
  if (txtDes_) txtDes_->SetText(Features(tuning));
  // The price is written even while the first purchase is free; Refresh keeps its object hidden
  // until then, and the text is ready when it appears.
  if (txtDiamond_) txtDiamond_->SetText(Util::FormatDouble(Cost(tuning)));
  if (txtTip_) {
    std::string tip = RefLanguage::GetValue("Add time");
    tip += ' ';
    // First() decides which time is announced: the free one before the first purchase, the bought
    // one after it.
    tip += Util::FormatDouble(AddTime(tuning, First()));
    tip += " s";
    txtTip_->SetText(tip);
  }
  if (auto* free = freeGO_ ? freeGO_->GetComponent<engine::Label>() : nullptr) {
    free->SetText(RefLanguage::GetValue("Free"));
  }
}

void ModeProxy::Refresh() {
  const bool first = First();
  ShowObject(freeGO_, first);
  ShowObject(costGO_, !first);
  const float left = TimeLeft();
  // Rounded up, so 59.2 s left counts as 60 and the last fraction of a second still counts as 1. A
  // negative or non-finite time counts as 0. As the result is never below 0, the starting -1 in
  // shownSeconds_ makes the first Refresh write the label.
  const int seconds = std::isfinite(left) ? static_cast<int>(std::ceil(std::max(left, 0.0f))) : 0;
  if (txtTime_ && seconds != shownSeconds_) {
    shownSeconds_ = seconds;
    txtTime_->SetText(ToolMgr::Format3LengthTime(left));
  }
  // One answer drives both the button and its sprite, so the look cannot disagree with whether a
  // tap is taken.
  const bool can = CanBuy();
  if (btnDiamond_) btnDiamond_->SetInteractable(can);
  if (igmDiamond_) igmDiamond_->SetSprite("UI", can ? kBuySprite : kLockSprite);
}

void ModeProxy::OnBtnDiamond() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  // TryBuy reports no result here, so both updates below run whether or not the purchase went
  // through.
  TryBuy();
  // What the purchase changed (the free label gone, the time added), and the tip's time
  // of the next purchase; a refused purchase changes nothing.
  SetDes();
  Refresh();
}

void ModeProxy::OnSetDes(const MsgArgs&) { SetDes(); }

void ModeProxy::OnRefresh(const MsgArgs&) { Refresh(); }

// --- the super manager ---

bool ManagerProxy::First() const { return SuperManagerMgr::Instance().FirstSuperMgr(); }
float ManagerProxy::TimeLeft() const { return SuperManagerMgr::Instance().SuperMgrTime(); }
bool ManagerProxy::CanBuy() const { return SuperManagerMgr::Instance().CanBuy(); }
void ManagerProxy::TryBuy() { SuperManagerMgr::Instance().TryBuy(); }
float ManagerProxy::Cost(const JsonInfo& tuning) const { return tuning.super_manager_cost; }
float ManagerProxy::AddTime(const JsonInfo& tuning, bool first) const {
  return first ? tuning.super_manager_free_time : tuning.super_manager_time;
}

// Two lines are fixed and three follow switches in the tuning, so the list has two to five lines.
// With just order_enable on it has three, the last being the one about orders.
std::string ManagerProxy::Features(const JsonInfo& tuning) const {
  std::string out;
  AddLine(out, "Automatic upgrade and purchase");
  AddLine(out, "Automatic click to speed up");
  if (tuning.saboteur_enable) AddLine(out, "Automatic defense against thieves");
  if (tuning.order_enable) AddLine(out, "Automatically collect orders");
  if (tuning.free_fly_enbale) AddLine(out, "Automatically click free flight rewards");
  return out;
}

// --- ultra mode ---

bool UltraProxy::First() const { return UltraMgr::Instance().FirstUltra(); }
float UltraProxy::TimeLeft() const { return UltraMgr::Instance().UltraTime(); }
bool UltraProxy::CanBuy() const { return UltraMgr::Instance().CanBuy(); }
void UltraProxy::TryBuy() { UltraMgr::Instance().TryBuy(); }
float UltraProxy::Cost(const JsonInfo& tuning) const { return tuning.ultra_cost; }
float UltraProxy::AddTime(const JsonInfo& tuning, bool first) const {
  return first ? tuning.ultra_free_time : tuning.ultra_time;
}

// The tuning is left unnamed because nothing here depends on it: the five lines are the same under
// any tuning, and only their language changes.
std::string UltraProxy::Features(const JsonInfo&) const {
  std::string out;
  for (std::string_view key : {"Flight reward", "Double EXP", "Double coins", "Double speed", "Offline reward"}) {
    AddLine(out, key);
  }
  return out;
}

}  // namespace lapyard
