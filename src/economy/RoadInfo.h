#pragma once
// The road level of one world: 1 to 3, following the player's grade above the world's
// unlock grade. The highest level reached is kept so that each rise is announced once.

#include <string>

#include "economy/EconomyTypes.h"

namespace lapyard {

class RoadInfo {
 public:
  static constexpr int ROAD_UPGRADE_LEVEL = 15;
  static constexpr int MAX_ADD_LEVLE = 2;

  // Loads "Road" + index (default 1).
  explicit RoadInfo(WorldId worldID);

  WorldId WorldID() const { return worldID_; }
  int CurRoadLevel() const { return m_curRoadLevel; }
  // Writes "Road" + index.
  void SetCurRoadLevel(int level);
  std::string SaveKey() const;

  // The level for the current grade. A level above the one reached so far is stored and
  // announced with UnlockRoad [world, level] from here, so the first reader after a level-up
  // hears it; callers take the level before they walk their cars or paths.
  int GetRoadLevel();
  // The level for a grade, without side effects.
  static int RoadLevelFor(int grade, WorldId worldID);

 private:
  WorldId worldID_;
  int m_curRoadLevel = 1;
  std::string key_;
};

}  // namespace lapyard
