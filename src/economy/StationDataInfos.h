#pragma once
// The three station statistics and their factories. A factory constructs the record and
// then runs its InitData, so the values below replace the base's defaults before the level
// is loaded.

#include <memory>

#include "economy/BottomDataInfo.h"

namespace lapyard {

// How fast cars and customers move: 1.0 to 2.5.
class SpeedDataInfo final : public BottomDataInfo {
 public:
  using BottomDataInfo::BottomDataInfo;
  void InitData() override;
  std::string GetAttributeDes() const override;
};

// What a lap pays: 1 to 361.
class PriceDataInfo final : public BottomDataInfo {
 public:
  using BottomDataInfo::BottomDataInfo;
  void InitData() override;
  std::string GetAttributeDes() const override;
};

// How many parking spaces, and so cars, the station has: 1 to 24.
class CarDataInfo final : public BottomDataInfo {
 public:
  using BottomDataInfo::BottomDataInfo;
  void InitData() override;
  std::string GetAttributeDes() const override;
};

class SpeedDataInfoFactory final : public BottomDataInfoCreator {
 public:
  std::unique_ptr<BottomDataInfo> CreateBottomDataInfo(int stationID) const override;
};

class PriceDataInfoFactory final : public BottomDataInfoCreator {
 public:
  std::unique_ptr<BottomDataInfo> CreateBottomDataInfo(int stationID) const override;
};

class CarDataInfoFactory final : public BottomDataInfoCreator {
 public:
  std::unique_ptr<BottomDataInfo> CreateBottomDataInfo(int stationID) const override;
};

}  // namespace lapyard
