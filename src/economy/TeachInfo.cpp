#include "economy/TeachInfo.h"

#include <cmath>

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/save/Util.h"
#include "core/tool/NumberText.h"
#include "economy/BottomDataMgr.h"
#include "engine/base/Log.h"

namespace lapyard {

TeachInfo::TeachInfo(int index, int teachLevel, float time)
    : TeachLevel(teachLevel),
      teach_Time(time),
      carData(BottomDataMgr::Instance().GetDatas(0).carData),
      teach_Index(index),
      timeKey_(std::string(CUT_DOWN_KEY) + IntText(index)) {}

TeachInfo::TeachInfo(const RefTeach& row) : TeachInfo(row.TeachIndex, row.Level - 1, row.Time) {
  refTeach = row;
  // Set before the check below, since SetCurTime stores the repaired value only for a step with a
  // row.
  hasRow_ = true;
  m_curTime = LocalSave::GetFloat(timeKey_, 0);
  // A time that is not a number never reaches the step's time, so the step would never
  // show; a negative one would hold it back for as long.
  if (!std::isfinite(m_curTime) || m_curTime < 0) {
    engine::Log::Warning("TeachInfo: the stored time " + Util::FormatDouble(m_curTime) + " of " + timeKey_ +
                         " is not a time of 0 or more; 0 is used");
    SetCurTime(0);
  }
}

TeachInfo TeachInfo::Missing(int index) { return TeachInfo(index, 0, 0); }

void TeachInfo::SetCurTime(float value) {
  m_curTime = value;
  if (hasRow_) LocalSave::SetFloat(timeKey_, m_curTime);
}

int TeachInfo::CarLevel() const { return carData ? carData->DataLevel() : 0; }

void TeachInfo::Update(float dt) {
  // A full time ends the counting for good, and as it is stored, a restart does not post the
  // message again. A step whose time is 0 leaves here too and posts nothing.
  if (!IsEnoguhLevel() || m_curTime >= teach_Time) return;
  SetCurTime(m_curTime + dt);
  if (m_curTime >= teach_Time) Send::SendMsg(SendType::CanShowTeach, this);
}

bool TeachInfo::HasTeach() const { return hasRow_ ? LocalSave::GetBool(refTeach.Des, false) : memoryTaught_; }

void TeachInfo::SetHasTeach(bool value) {
  if (hasRow_) {
    LocalSave::SetBool(refTeach.Des, value);
  } else {
    memoryTaught_ = value;
  }
}

}  // namespace lapyard
