/*
 * Builds one entry per facility table row, joined to its tutorial step, and re-reads the saved
 * flags whenever JsonFinish arrives.
 */
#include "boosters/FacilityMgr.h"

#include "economy/TeachMgr.h"
#include "core/bus/Send.h"

namespace lapyard {

void FacilityMgr::Init() {
  facilityInfoList.clear();
  facilityInfoList.reserve(RefFacility::cacheMap.size());
  for (const RefFacility& row : RefFacility::cacheMap) {
    FacilityInfo& info = facilityInfoList.emplace_back(row, TeachMgr::Instance().GetTeachInfo(row.TeachIndex));
    info.Refreh();
  }
  InitMsg();
}

void FacilityMgr::InitMsg() { Send::RegisterMsg<&FacilityMgr::OnJsonFinish>(SendType::JsonFinish, this); }

void FacilityMgr::ClearMsg() { Send::UnregisterMsg<&FacilityMgr::OnJsonFinish>(SendType::JsonFinish, this); }

// The pointer leads into the vector itself, so it holds only until the next Init clears and
// refills the list.
FacilityInfo* FacilityMgr::GetFacilityInfo(FacilitiesType type) {
  for (FacilityInfo& info : facilityInfoList) {
    if (info.Type() == type) return &info;
  }
  return nullptr;
}

void FacilityMgr::OnJsonFinish(const MsgArgs&) {
  for (FacilityInfo& info : facilityInfoList) info.Refreh();
}

}  // namespace lapyard
