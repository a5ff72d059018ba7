#pragma once
// The pages of the facilities window, one per row of the facility table in table order,
// each gated by its tutorial step. The flags are read again when a tuning document arrives.

#include <vector>

#include "boosters/FacilityInfo.h"
#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"

namespace lapyard {

class FacilityMgr : public Singleton<FacilityMgr> {
 public:
  // After the tutorial steps.
  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }

  std::vector<FacilityInfo>& FacilityInfoList() { return facilityInfoList; }
  // The first page of that kind; nullptr when the table has none.
  FacilityInfo* GetFacilityInfo(FacilitiesType type);

 private:
  friend class Singleton<FacilityMgr>;
  FacilityMgr() = default;

  void OnJsonFinish(const MsgArgs& args);

  std::vector<FacilityInfo> facilityInfoList;
};

}  // namespace lapyard
