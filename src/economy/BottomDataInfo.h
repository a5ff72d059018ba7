#pragma once
// One upgradable statistic of one world (Speed, Price or Car): an integer level with a
// cost curve and an attribute curve. Made by its factory in two steps, construction and then
// InitData, so that the type's own values apply (a constructor cannot reach them). The
// waiting-area statistics derive from it too.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace lapyard {

enum class DataType : int32_t { Speed = 0, Price = 1, Car = 2 };

std::string_view DataTypeName(DataType type);

class BottomDataInfo {
 public:
  static constexpr double STATION_COST_MUL = 1000;

  explicit BottomDataInfo(int worldID);
  virtual ~BottomDataInfo() = default;
  BottomDataInfo(const BottomDataInfo&) = delete;
  BottomDataInfo& operator=(const BottomDataInfo&) = delete;

  // Fills the type's constants, then loads the level.
  virtual void InitData() = 0;
  virtual std::string GetAttributeDes() const = 0;
  virtual float GetAttribute() const;
  virtual float GetDefaultAttribute() const { return defaultAttribute; }
  virtual double GetCost() const;
  virtual bool CanUpgrade() const;
  virtual void Unlock(bool isAuto, bool isFree);

  // saveKey followed by the world index ("BottomCarData3").
  std::string SaveKey() const;
  std::string GetCostDes() const;
  float GetDefaultValue() const { return defaultAttribute; }
  bool IsMax() const { return m_dataLevel >= maxLevel; }
  float GetMaxValue() const { return defaultAttribute + addAttribute * static_cast<float>(maxLevel); }
  // Only in the current world and when affordable and not at the maximum.
  void TryUpgrade(bool isAuto);
  // No gold, no world check; nothing at the maximum.
  void FreeUpgrade();

  int DataLevel() const { return m_dataLevel; }
  // Writes the level under SaveKey().
  void SetDataLevel(int level);

  std::string StrDes;
  int WorldID = 0;
  lapyard::DataType DataType = lapyard::DataType::Speed;
  int maxLevel = 0;
  double defaultCost = 0;
  float costMul = 0;
  float defaultAttribute = 0;
  float addAttribute = 0;
  std::string saveKey;
  std::string eventLogName;
  std::string desLogName;

 protected:
  // The stored level, clamped to 0..maxLevel: a damaged level would push the attribute out
  // of its range (no parking space at all, or more cars than spaces).
  void LoadLevel();

  int m_dataLevel = 0;

 private:
  std::string key_;  // SaveKey(), kept for the writes of every upgrade
};

// Makes a statistic of a world, ready to use.
class BottomDataInfoCreator {
 public:
  virtual ~BottomDataInfoCreator() = default;
  virtual std::unique_ptr<BottomDataInfo> CreateBottomDataInfo(int stationID) const = 0;
};

}  // namespace lapyard
