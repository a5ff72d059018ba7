#pragma once
// The two waiting-area statistics and their factories. As with the station statistics, a
// factory constructs the record and then runs its InitData, so the values below apply
// before the level is loaded.

#include <memory>

#include "economy/WaitingInfo.h"

namespace lapyard {

// How often customers arrive: 10 to 30 (a customer every 15 / attribute seconds).
class Customers final : public WaitingInfo {
 public:
  using WaitingInfo::WaitingInfo;
  void InitData() override;
  // "Frequency x<level + 1>".
  std::string GetAttributeDes() const override;
};

// How many customers may queue on the enter path and wait inside: 4 to 24.
class QueueData final : public WaitingInfo {
 public:
  using WaitingInfo::WaitingInfo;
  void InitData() override;
  // "More people x<attribute>".
  std::string GetAttributeDes() const override;
};

class CustomersInfoFactory final : public WaitingInfoCreator {
 public:
  std::unique_ptr<WaitingInfo> CreateWaitingInfo(int stationID) const override;
};

class VIPInfoFactory final : public WaitingInfoCreator {
 public:
  std::unique_ptr<WaitingInfo> CreateWaitingInfo(int stationID) const override;
};

}  // namespace lapyard
