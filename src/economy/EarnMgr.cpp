/*
 * Pays each lap into the world it belongs to. An AddEarn message brings a car, the car's world
 * index picks an entry, and that entry does the paying. Income estimates come in through the link
 * set in Init and only read an entry's base earn. Both paths need the entries, so Init fills them
 * before it connects anything.
 */
#include "economy/EarnMgr.h"

#include "core/bus/Send.h"
#include "economy/WorldLinks.h"
#include "engine/base/Log.h"
#include "station/CarInfo.h"

namespace lapyard {

void EarnMgr::Init() {
  InitList();
  WorldLinks::Get().timesEarn = [](int w) { return EarnMgr::Instance().GetTimesEarn(w); };
  InitMsg();
}

void EarnMgr::InitList() {
  for (int w = 0; w < kWorldCount; ++w) earnInfoDic[static_cast<size_t>(w)].emplace(w);
}

void EarnMgr::InitMsg() { Send::RegisterMsg<&EarnMgr::OnAddEarn>(SendType::AddEarn, this); }

void EarnMgr::ClearMsg() { Send::UnregisterMsg<&EarnMgr::OnAddEarn>(SendType::AddEarn, this); }

EarnInfo* EarnMgr::GetEarnInfo(int stationID) {
  if (stationID < 0 || stationID >= kWorldCount) return nullptr;
  auto& entry = earnInfoDic[static_cast<size_t>(stationID)];
  return entry ? &*entry : nullptr;
}

double EarnMgr::GetTimesEarn(int stationID) const {
  if (stationID < 0 || stationID >= kWorldCount) return 0;
  const auto& entry = earnInfoDic[static_cast<size_t>(stationID)];
  return entry ? entry->GetBaseEarn() : 0;
}

void EarnMgr::OnAddEarn(const MsgArgs& args) {
  CarInfo* car = args.Ptr<CarInfo>(0);
  EarnInfo* info = car ? GetEarnInfo(car->WorldID()) : nullptr;
  // Covers a null car and a world index without an entry; neither counts as a lap.
  if (!info) {
    engine::Log::Error("AddEarn without a car of a world");
    return;
  }
  ++lapCount_;
  info->AddEarn(car);
}

}  // namespace lapyard
