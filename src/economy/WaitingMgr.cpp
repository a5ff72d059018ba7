/*
 * Builds a Customers and a Queue record for each world and answers which of them can be bought or
 * are at their maximum. Init has to run before the queries: InitList fills the table and sets the
 * flag that Has checks, and until then every world counts as having no entry. The world side reads
 * the Customers attribute back through a function installed in WorldLinks, so it needs no
 * knowledge of this manager.
 */
#include "economy/WaitingMgr.h"

#include "economy/TeachMgr.h"
#include "core/bus/Send.h"
#include "core/tool/NumberText.h"
#include "economy/ScreenLinks.h"
#include "economy/WorldLinks.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

float CustomersAttribute(int world) {
  const WaitData d = WaitingMgr::Instance().GetWaitData(world);
  // A world without an entry yields 0, which WorldInfo::GetCreateTime turns into an endless wait
  // for the next customer.
  return d.customersInfo ? d.customersInfo->GetAttribute() : 0.0f;
}

}  // namespace

void WaitingMgr::Init() {
  teachInfo = &TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_FABRIC);
  InitList();
  WorldLinks::Get().customers = &CustomersAttribute;
  InitMsg();
}

void WaitingMgr::InitList() {
  for (WorldId w = 0; w < kWorldCount; ++w) {
    auto& owned = owned_[static_cast<size_t>(w)];
    owned[1] = std::make_unique<WaitingInfo>(StatDefOf(StatKind::Queue), w);
    owned[0] = std::make_unique<WaitingInfo>(StatDefOf(StatKind::Customers), w);
    // These are plain pointers into owned_. A second InitList would destroy the records behind
    // every WaitData handed out earlier.
    datasDic[static_cast<size_t>(w)] = WaitData{owned[0].get(), owned[1].get()};
  }
  built_ = true;
}

void WaitingMgr::InitMsg() {
  Send::RegisterMsg<&WaitingMgr::OnWaitStationClick>(SendType::OnWaitStationClick, this);
}

void WaitingMgr::ClearMsg() {
  Send::UnregisterMsg<&WaitingMgr::OnWaitStationClick>(SendType::OnWaitStationClick, this);
}

WaitData WaitingMgr::GetWaitData(WorldId worldID) const {
  if (!Has(worldID)) {
    engine::Log::Error("WaitingMgr: no waiting area for world " + IntText(worldID));
    return {};
  }
  return datasDic[static_cast<size_t>(worldID)];
}

WaitData WaitingMgr::GetCurWaitData() const { return GetWaitData(WorldMgr::Instance().WorldID()); }

bool WaitingMgr::CanUpgrade() const { return IsCanUpgrade(WorldMgr::Instance().WorldID()); }

bool WaitingMgr::IsCanUpgrade(WorldId worldID) const {
  // Unlike GetWaitData, this stays silent for a world without an entry; past it, both pointers are
  // set, so they are used without a null check.
  if (!Has(worldID)) return false;
  const WaitData& d = datasDic[static_cast<size_t>(worldID)];
  return d.customersInfo->CanUpgrade() || d.QueueInfo->CanUpgrade();
}

bool WaitingMgr::IsAnyAtMax(WorldId worldID) const {
  if (!Has(worldID)) return false;
  const WaitData& d = datasDic[static_cast<size_t>(worldID)];
  return d.QueueInfo->IsMax() || d.customersInfo->IsMax();
}

void WaitingMgr::AutoRunData() {
  if (!teachInfo || !teachInfo->IsEnoguhLevel()) return;
  const int world = WorldMgr::Instance().WorldID();
  if (!Has(world)) {
    engine::Log::Error("WaitDataDic not contains key " + IntText(world));
    return;
  }
  const WaitData& d = datasDic[static_cast<size_t>(world)];
  d.customersInfo->TryUpgrade(true);
  d.QueueInfo->TryUpgrade(true);
}

void WaitingMgr::OnWaitStationClick(const MsgArgs&) { ScreenLinks::Get().OpenFacilitiesWindow(); }

}  // namespace lapyard
