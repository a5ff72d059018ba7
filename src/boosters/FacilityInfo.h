#pragma once
// One page of the facilities window (waiting area, refits, super manager, ultra). A page
// other than the waiting area is revealed once, when the window opens after its tutorial
// step's level is reached; until then it is still to be revealed (IsShow).

#include <string>

#include "core/refdata/RefEnums.h"
#include "core/refdata/RefFacility.h"

namespace lapyard {

class TeachInfo;

class FacilityInfo {
 public:
  FacilityInfo(const RefFacility& row, TeachInfo& teach);

  const RefFacility& refFacility() const { return refFacility_; }
  FacilitiesType Type() const { return refFacility_.FacilitiesType; }
  TeachInfo& teachInfo() const { return *teachInfo_; }
  const std::string& showKey() const { return refFacility_.ShowKey; }

  // The page is still to be revealed.
  bool IsShow() const { return m_isShow; }
  // Stored under the page's ShowKey.
  void SetIsShow(bool value);
  // Re-reads the flag; the waiting-area page is always revealed and has none.
  void Refreh();
  // The super manager and ultra pages stay out of reach while the tuning switches their
  // modes off; otherwise the page follows its tutorial step's level.
  bool IsEnoughLevel() const;

 private:
  RefFacility refFacility_;
  TeachInfo* teachInfo_;
  bool m_isShow = false;
};

}  // namespace lapyard
