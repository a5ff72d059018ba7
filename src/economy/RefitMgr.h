#pragma once
// The station refits of the eight worlds: one record per row of the refit table and world,
// in table order, kept in that order for the process (the speed-up level and the super
// speed-up read "the last" and "the first" refit of a type by it).
//
//   for (RefitInfo* r : RefitMgr::Instance().GetSortRefitInfoList(world)) ...   // display order
//   int speedUp = RefitMgr::Instance().GetRefitLevel(world, RefitType::SpeedUp);

#include <array>
#include <span>
#include <vector>

#include "economy/EconomyTypes.h"
#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"
#include "economy/RefitInfo.h"

namespace lapyard {

class TeachInfo;

class RefitMgr : public Singleton<RefitMgr> {
 public:
  static constexpr float TIP_ANIM_TIME = 0.75f;

  // After the tutorial steps (step 7 gates the automatic buying).
  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }

  // The world's refits in table order; empty for an index that is not a world.
  std::span<RefitInfo> GetRefitInfoList(WorldId worldID);
  // The world's refits in display order: not yet at the maximum first, then by the grade
  // the next level needs, then by id. A new list: the world's own order never changes.
  std::vector<RefitInfo*> GetSortRefitInfoList(WorldId worldID);
  // The level of the last refit of that type in the world; 0 when it has none.
  int GetRefitLevel(WorldId worldID, RefitType _refitType);
  // The world's first SpeedUp refit has its super upgrade.
  bool IsSuperSpeedUp(WorldId worldID);
  // Some refit of the world can be bought now.
  bool IsCanUnlock(WorldId worldID);
  // Some refit of the world offers its super upgrade.
  bool IsCanUpgrade(WorldId worldID);
  // A tip for each refit of the current world that became buyable and was not tipped.
  void CheckTip();
  void Refresh();
  // The super manager's buying, once tutorial step 7's level is reached: every refit of the
  // current world in table order.
  void AutoRunData();

  // Display order: true when x comes before y. A strict weak ordering (never true for a
  // refit against itself), as sorting needs.
  static bool Comperer(const RefitInfo& x, const RefitInfo& y);

 private:
  friend class Singleton<RefitMgr>;
  RefitMgr() = default;

  void OnGradeChange(const MsgArgs& args);
  void OnWorldChange(const MsgArgs& args);
  void OnRefitInfoChange(const MsgArgs& args);

  TeachInfo* teachInfo = nullptr;
  std::array<std::vector<RefitInfo>, kWorldCount> refitInfoDic;
};

}  // namespace lapyard
