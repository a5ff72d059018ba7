/*
 * Keeps one page's reveal flag in step with the save and decides from tuning and tutorial level
 * whether the page is within reach.
 */
#include "boosters/FacilityInfo.h"

#include "economy/TeachInfo.h"
#include "core/save/LocalSave.h"
#include "core/tuning/JsonMgr.h"

namespace lapyard {

FacilityInfo::FacilityInfo(const RefFacility& row, TeachInfo& teach) : refFacility_(row), teachInfo_(&teach) {}

void FacilityInfo::SetIsShow(bool value) {
  m_isShow = value;
  LocalSave::SetBool(refFacility_.ShowKey, m_isShow);
}

void FacilityInfo::Refreh() {
  if (Type() == FacilitiesType::Station) return;
  // With nothing saved under the key the flag reads true, so a new player's page is still to be
  // revealed.
  m_isShow = LocalSave::GetBool(refFacility_.ShowKey, true);
}

bool FacilityInfo::IsEnoughLevel() const {
  const JsonInfo& tuning = JsonMgr::Instance().CurJsonInfo();
  if (Type() == FacilitiesType::Manager && !tuning.super_manager_enable) return false;
  if (Type() == FacilitiesType::Ultra && !tuning.ultra_enable) return false;
  return teachInfo_->IsEnoguhLevel();
}

}  // namespace lapyard
