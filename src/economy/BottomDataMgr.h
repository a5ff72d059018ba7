#pragma once
// The Speed, Price and Car statistics of all eight worlds, built once at start-up whether
// a world is bought or not.
//
//   BottomDatas d = BottomDataMgr::Instance().GetCurDatas();
//   if (d.speedData) d.speedData->TryUpgrade(false);

#include <array>
#include <memory>

#include "core/base/Singleton.h"
#include "economy/BottomDataInfo.h"
#include "economy/EconomyTypes.h"

namespace lapyard {

// The three statistics of one world; all null for a world without an entry.
struct BottomDatas {
  BottomDataInfo* speedData = nullptr;
  BottomDataInfo* priceData = nullptr;
  BottomDataInfo* carData = nullptr;
};

class BottomDataMgr : public Singleton<BottomDataMgr> {
 public:
  static constexpr int BOTTOM_DATA_COUNT = 3;

  void Init() { InitList(); }
  void InitList();
  void InitMsg() {}
  void ClearMsg() {}
  void Clear() {}
  void StartBattle() {}

  // An index without an entry logs "Can't get bottom data from {0}" and gives null records.
  BottomDatas GetDatas(WorldId worldID) const;
  BottomDatas GetCurDatas() const;
  bool IsCanUpgrade(WorldId worldID) const;
  // True when any of the three has reached its maximum.
  bool IsAnyAtMax(WorldId worldID) const;
  // The super manager's buying: Car, then Speed, then Price of the current world.
  void AutoRunData();

 private:
  friend class Singleton<BottomDataMgr>;
  BottomDataMgr() = default;

  bool Has(WorldId worldID) const;

  // datasDic: by world index; the records are owned here for the process.
  std::array<std::array<std::unique_ptr<BottomDataInfo>, BOTTOM_DATA_COUNT>, kWorldCount> owned_;
  std::array<BottomDatas, kWorldCount> datasDic{};
  bool built_ = false;
};

}  // namespace lapyard
