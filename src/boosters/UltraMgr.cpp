/*
 * Drives one timed mode from the current tuning. Queries, purchases and frame steps read
 * ultra_enable afresh, so a change counts from the next call. The price is a copy instead, taken
 * in Init and renewed on JsonFinish.
 */
#include "boosters/UltraMgr.h"

#include "core/bus/Send.h"
#include "core/tuning/JsonMgr.h"
#include "engine/base/FrameTime.h"

namespace lapyard {
namespace {

TimedModeInfo::Tuning UltraTuning() {
  const JsonInfo& t = JsonMgr::Instance().CurJsonInfo();
  // The order must follow Tuning's fields; swapped floats would still compile.
  return {t.ultra_enable, t.ultra_free_time, t.ultra_time, t.ultra_cost};
}

}  // namespace

void UltraMgr::Init() {
  info_.Load();
  // Sets a price now, without waiting for a JsonFinish message.
  SetCost();
  InitMsg();
}

void UltraMgr::InitMsg() { Send::RegisterMsg<&UltraMgr::OnJsonFinish>(SendType::JsonFinish, this); }
void UltraMgr::ClearMsg() { Send::UnregisterMsg<&UltraMgr::OnJsonFinish>(SendType::JsonFinish, this); }

void UltraMgr::SetCost() { info_.SetCost(JsonMgr::Instance().CurJsonInfo().ultra_cost); }

void UltraMgr::Update() { info_.Tick(JsonMgr::Instance().CurJsonInfo().ultra_enable, engine::Time().smoothDeltaTime); }

bool UltraMgr::IsActiveUltra() const { return info_.IsActive(JsonMgr::Instance().CurJsonInfo().ultra_enable); }

bool UltraMgr::CanBuy() const { return info_.CanBuy(JsonMgr::Instance().CurJsonInfo().ultra_enable); }

bool UltraMgr::TryBuy() { return info_.TryBuy(UltraTuning()); }

void UltraMgr::OnJsonFinish(const MsgArgs&) { SetCost(); }

}  // namespace lapyard
