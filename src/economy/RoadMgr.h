#pragma once
// The road levels of the eight worlds, and the road unlock window: shown at once for a
// rise in the current world, otherwise when the player next enters that world.
//
//   int level = RoadMgr::Instance().GetRoadLevel(world);   // 1..3

#include <array>
#include <vector>

#include "economy/EconomyTypes.h"
#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"
#include "economy/RoadInfo.h"

namespace lapyard {

class RoadMgr : public Singleton<RoadMgr> {
 public:

  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }

  // 1 for an index that is not a world.
  int GetRoadLevel(WorldId worldID);
  // nullptr for an index that is not a world.
  RoadInfo* GetRoadInfo(WorldId worldID);
  // Opens the road unlock window when the world is the current one.
  bool TryOpenUnlockWin(WorldId worldID);
  void OpenUnlcokWin();
  // The level whose window still waits for the world to become current; 0 when none.
  int PendingUnlockTip(WorldId worldID) const;

 private:
  friend class Singleton<RoadMgr>;
  RoadMgr() = default;

  void OnUnlockRoad(const MsgArgs& args);
  void OnWorldChange(const MsgArgs& args);

  std::vector<RoadInfo> roadInfoDic;
  // unlockTipDic, in memory only: 0 is no entry.
  std::array<int, kWorldCount> unlockTipDic{};
};

}  // namespace lapyard
