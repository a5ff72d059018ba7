#include "economy/RoadInfo.h"

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/tool/NumberText.h"
#include "economy/GradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"

namespace lapyard {

RoadInfo::RoadInfo(WorldId worldID) : worldID_(worldID), key_(SaveKey()) {
  const int stored = LocalSave::GetInt(key_, 1);
  const int top = 1 + MAX_ADD_LEVLE;
  // A damaged level out of 1..3 would hold back or fake the rises; the grade gives the
  // true level at the next reading anyway.
  m_curRoadLevel = stored < 1 ? 1 : (stored > top ? top : stored);
  if (m_curRoadLevel != stored) {
    engine::Log::Warning("RoadInfo: the stored road level " + IntText(stored) + " of " + key_ + " is outside 1.." +
                         IntText(top) + "; " + IntText(m_curRoadLevel) + " is used");
  }
}

void RoadInfo::SetCurRoadLevel(int level) {
  m_curRoadLevel = level;
  LocalSave::SetInt(key_, m_curRoadLevel);
}

std::string RoadInfo::SaveKey() const { return "Road" + IntText(worldID_); }

int RoadInfo::RoadLevelFor(int grade, WorldId worldID) {
  // In 64 bits: no grade or world, however far out, overflows the difference.
  const int64_t above = int64_t{grade} - int64_t{worldID} * WorldMgr::WORLD_LEVEL;
  const int64_t level = above / ROAD_UPGRADE_LEVEL + 1;
  const int top = 1 + MAX_ADD_LEVLE;
  return level < 1 ? 1 : (level > top ? top : static_cast<int>(level));
}

int RoadInfo::GetRoadLevel() {
  const int level = RoadLevelFor(GradeMgr::Instance().CurGrade(), worldID_);
  if (level > m_curRoadLevel) {
    SetCurRoadLevel(level);
    Send::SendMsg(SendType::UnlockRoad, worldID_, level);
  }
  return level;
}

}  // namespace lapyard
