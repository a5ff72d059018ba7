#pragma once
// A waiting-area statistic of one world, Customers or Queue. It is a station statistic
// with its own cost curve, its own message and no analytics event.

#include <cstdint>
#include <memory>
#include <string>

#include "economy/BottomDataInfo.h"

namespace lapyard {

enum class WaitType : int32_t { Customer = 0, Capacity = 1, Queue = 2 };

class WaitingInfo : public BottomDataInfo {
 public:
  explicit WaitingInfo(int worldID);

  // 1000^world x defaultCost x (level + 2)^3 x the world multiplier: the first level
  // already costs eight times the base.
  double GetCost() const override;
  // Takes the gold unless free, then the click feedback, the level, WaitingInfoChange
  // [world] and, for the super manager, SuperMgrClickWait [this].
  void Unlock(bool isAuto, bool isFree) override;

  std::string GetIconDes() const { return "Wait_" + StrDes; }
  std::string GetTitleDes() const { return StrDes; }

  lapyard::WaitType WaitType = lapyard::WaitType::Customer;
};

class WaitingInfoCreator {
 public:
  virtual ~WaitingInfoCreator() = default;
  virtual std::unique_ptr<WaitingInfo> CreateWaitingInfo(int stationID) const = 0;
};

}  // namespace lapyard
