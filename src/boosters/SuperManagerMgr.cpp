/*
 * Runs the super manager's timed mode and, while it is active, lets the other managers act for the
 * player. The timer, price and purchase rules are kept in info_, and this class feeds it the
 * current tuning values. Init loads the saved state, sets the price and starts listening for
 * JsonFinish, which sets the price again.
 */
#include "boosters/SuperManagerMgr.h"

#include "boosters/BonusMgr.h"
#include "boosters/OrderMgr.h"
#include "boosters/SaboteurMgr.h"
#include "core/bus/Send.h"
#include "core/tuning/JsonMgr.h"
#include "economy/BottomDataMgr.h"
#include "economy/GradeMgr.h"
#include "economy/RefitMgr.h"
#include "economy/WaitingMgr.h"
#include "engine/base/FrameTime.h"
#include "station/PlayerMgr.h"

namespace lapyard {
namespace {

// The values are passed by position, so their order has to match the fields of Tuning.
TimedModeInfo::Tuning ManagerTuning() {
  const JsonInfo& t = JsonMgr::Instance().CurJsonInfo();
  return {t.super_manager_enable, t.super_manager_free_time, t.super_manager_time, t.super_manager_cost};
}

}  // namespace

void SuperManagerMgr::Init() {
  info_.Load();
  SetCost();
  InitMsg();
}

void SuperManagerMgr::InitMsg() { Send::RegisterMsg<&SuperManagerMgr::OnJsonFinish>(SendType::JsonFinish, this); }
void SuperManagerMgr::ClearMsg() { Send::UnregisterMsg<&SuperManagerMgr::OnJsonFinish>(SendType::JsonFinish, this); }

// Reads the price from the tuning at the moment of the call, so it has to run again whenever new
// tuning arrives.
void SuperManagerMgr::SetCost() { info_.SetCost(JsonMgr::Instance().CurJsonInfo().super_manager_cost); }

void SuperManagerMgr::Update() {
  // Tick is handed the frame's time as well as answering whether to go on, so call Update once a
  // frame.
  if (!info_.Tick(JsonMgr::Instance().CurJsonInfo().super_manager_enable, engine::Time().smoothDeltaTime)) return;
  // Each owner checks its own tutorial step, the prices and the gold.
  RefitMgr::Instance().AutoRunData();
  // The order matters when gold is short: a manager called earlier has first claim on it.
  BottomDataMgr::Instance().AutoRunData();
  WaitingMgr::Instance().AutoRunData();
  GradeMgr::Instance().AutoRunData();
  SaboteurMgr::Instance().AutoRunData();
  OrderMgr::Instance().AutoRunData();
  PlayerMgr::Instance().AutoRunData();
  BonusMgr::Instance().AutoRunData();
}

bool SuperManagerMgr::IsActiveSuperMgr() const {
  // The enable switch is read from the tuning on each call, so a change applies without another
  // Init.
  return info_.IsActive(JsonMgr::Instance().CurJsonInfo().super_manager_enable);
}

bool SuperManagerMgr::CanBuy() const { return info_.CanBuy(JsonMgr::Instance().CurJsonInfo().super_manager_enable); }

bool SuperManagerMgr::TryBuy() { return info_.TryBuy(ManagerTuning()); }

void SuperManagerMgr::OnJsonFinish(const MsgArgs&) { SetCost(); }

}  // namespace lapyard
