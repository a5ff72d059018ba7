#pragma once
// The waiting areas of all eight worlds: the Customers and Queue statistics, built once at
// start-up whether a world is bought or not, and the super manager's buying of them.
//
//   WaitData d = WaitingMgr::Instance().GetCurWaitData();
//   if (d.customersInfo) d.customersInfo->TryUpgrade(false);

#include <array>
#include <memory>

#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"
#include "economy/EconomyTypes.h"
#include "economy/WaitingInfo.h"

namespace lapyard {

class TeachInfo;

// The two statistics of one world; both null for a world without an entry.
struct WaitData {
  WaitingInfo* customersInfo = nullptr;
  WaitingInfo* QueueInfo = nullptr;
};

class WaitingMgr : public Singleton<WaitingMgr> {
 public:
  static constexpr int WAIT_DATA_COUNT = 2;

  // After the tutorial steps (step 4 gates the automatic buying).
  void Init();
  void InitList();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() {}

  // An index without an entry gives null records (with an error log).
  WaitData GetWaitData(WorldId worldID) const;
  WaitData GetCurWaitData() const;
  // The current world's Customers or Queue can be bought.
  bool CanUpgrade() const;
  bool IsCanUpgrade(WorldId worldID) const;
  // True when Queue or Customers has reached its maximum.
  bool IsAnyAtMax(WorldId worldID) const;
  // The super manager's buying, once tutorial step 4's level is reached: Customers, then
  // Queue of the current world.
  void AutoRunData();

 private:
  friend class Singleton<WaitingMgr>;
  WaitingMgr() = default;

  bool Has(WorldId worldID) const { return built_ && worldID >= 0 && worldID < kWorldCount; }
  void OnWaitStationClick(const MsgArgs& args);

  TeachInfo* teachInfo = nullptr;
  std::array<std::array<std::unique_ptr<WaitingInfo>, WAIT_DATA_COUNT>, kWorldCount> owned_;
  std::array<WaitData, kWorldCount> datasDic{};
  bool built_ = false;
};

}  // namespace lapyard
