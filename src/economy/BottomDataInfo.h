#pragma once
// One upgradable statistic of one world: an integer level with a cost curve and an
// attribute curve, defined by its row of the statistics table (StatDefs.h). The bottom
// panel's Speed, Price and Car and the waiting area's Customers and Queue are all this one
// record; what tells them apart is data.

#include <memory>
#include <string>
#include <string_view>

#include "economy/EconomyTypes.h"
#include "economy/Purchase.h"
#include "economy/StatDefs.h"

namespace lapyard {

class BottomDataInfo {
 public:
  static constexpr double STATION_COST_MUL = kWorldCostStep;

  // Reads the level stored for the world.
  BottomDataInfo(const StatDef& def, WorldId worldID);
  BottomDataInfo(const BottomDataInfo&) = delete;
  BottomDataInfo& operator=(const BottomDataInfo&) = delete;

  std::string GetAttributeDes() const;
  float GetAttribute() const;
  float GetDefaultAttribute() const { return defaultAttribute; }
  // 1000^world x defaultCost x (level + offset)^3 x the world multiplier.
  double GetCost() const;
  bool CanUpgrade() const;

  // What a press of the statistic's button would cost, or why it is refused: another world
  // than the current one, no level left, or too little gold, in that order.
  PurchaseCheck CheckUpgrade() const;
  // Takes the gold unless free, then the click feedback, the level, the change message
  // (BottomDataChange [world, type] or WaitingInfoChange [world]), for the super manager
  // its message, and for the bottom panel's statistics the analytics event.
  void Unlock(bool isAuto, bool isFree);

  // saveKey followed by the world index ("BottomCarData3").
  std::string SaveKey() const;
  std::string GetCostDes() const;
  float GetDefaultValue() const { return defaultAttribute; }
  bool IsMax() const { return m_dataLevel >= maxLevel; }
  float GetMaxValue() const { return defaultAttribute + addAttribute * static_cast<float>(maxLevel); }
  // Only when CheckUpgrade allows it. Returns what the check said.
  PurchaseCheck TryUpgrade(bool isAuto);
  // No gold, no world check; nothing at the maximum.
  void FreeUpgrade();

  // The waiting area's icon ("Wait_Queue"), the bottom panel's ("icon_Cars").
  std::string GetIconDes() const;
  std::string GetTitleDes() const { return StrDes; }

  int DataLevel() const { return m_dataLevel; }
  // Writes the level under SaveKey().
  void SetDataLevel(int level);

  const StatDef& def() const { return *def_; }
  bool IsWaiting() const { return def_->waiting; }

  std::string StrDes;
  WorldId WorldID = 0;
  lapyard::DataType DataType = lapyard::DataType::Speed;
  lapyard::WaitType WaitType = lapyard::WaitType::Customer;
  int maxLevel = 0;
  double defaultCost = 0;
  float costMul = 3;
  float defaultAttribute = 0;
  float addAttribute = 0;
  std::string saveKey;
  std::string eventLogName;
  std::string desLogName;

 private:
  // The stored level, clamped to 0..maxLevel: a damaged level would push the attribute out
  // of its range (no parking space at all, or more cars than spaces).
  void LoadLevel();

  const StatDef* def_;
  int m_dataLevel = 0;
  std::string key_;  // SaveKey(), kept for the writes of every upgrade
};

}  // namespace lapyard
