#pragma once
// The eight worlds: their records, the current world, the cost multiplier every upgrade
// price uses, and the per-frame step that runs the current world's customer timer and car
// dispatch and pays the other bought worlds their income once a second.
//
//   float mul = WorldMgr::Instance().GetWorldCostMul(world);
//   WorldMgr::Instance().GetWorldInfo(1)->TryUnlcock();

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"
#include "economy/EconomyTypes.h"
#include "economy/WorldInfo.h"

namespace lapyard {

class WorldMgr : public Singleton<WorldMgr> {
 public:
  static constexpr std::string_view WORLD_INDEX = "Station_Index";
  static constexpr int WORLD_COUNT = kWorldCount;
  static constexpr int WORLD_LEVEL = 50;
  static constexpr double TIP_WORLD_REWARD = 10000;
  static constexpr std::string_view AUTO_CLOSE_KEY = "AUTO_CLOSE_KEY";
  static constexpr std::string_view SAVE_CLOSE_WIN_KEY = "Map_Win_Close";
  static constexpr std::array<std::string_view, WORLD_COUNT> nameArr = {
      "USA", "France", "UK", "Canada", "Australia", "Germany", "China", "Barbados"};

  WorldId WorldID() const { return m_worldID; }
  // Writes "Station_Index", posts WorldChange [index], then clears the tips.
  void SetWorldID(WorldId worldID);
  bool IsAutoClose() const { return m_isAutoClose; }
  void SetIsAutoClose(bool value);
  bool IsMapClose() const { return m_isMapClose; }
  void SetIsMapClose(bool value);

  int WorldCount() const { return WORLD_COUNT; }
  // nullptr for an index that is not a world (with an error log).
  WorldInfo* GetWorldInfo(WorldId worldID);
  const std::vector<WorldInfo>& WorldInfoList() const { return worldInfoList; }
  // 1 for an index that is not a world.
  float GetWorldCostMul(WorldId worldID) const;
  // Earnings per minute of the bought worlds together.
  double GetTotatlMinEarn() const;
  bool IsCanUnlock() const;
  std::vector<int> GetUnlockWorldIndexList() const;
  int64_t GetWorldCarMinCount(WorldId worldID);
  std::string GetIconName(WorldId worldID);
  double GetWorldRewardGold() const { return TIP_WORLD_REWARD; }

  void Refresh();
  void ClearTip();
  void AutoRunData();

  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear();
  void StartBattle();
  void Update();

 private:
  friend class Singleton<WorldMgr>;
  WorldMgr() = default;

  void OnRefresh(const MsgArgs& args);
  void OnDriveChange(const MsgArgs& args);
  void OnClickStation(const MsgArgs& args);
  void OnChooseStation(const MsgArgs& args);
  void OnCloseStationWin(const MsgArgs& args);

  std::vector<WorldInfo> worldInfoList;
  WorldId m_worldID = 0;
  bool m_isAutoClose = true;
  bool m_isMapClose = false;
};

}  // namespace lapyard
