/*
 * Fills in the three bottom-panel records and builds them through their factories. Each factory
 * goes through Make, which constructs the record and then calls its InitData; that sets the
 * numbers and keys and finishes by loading the level. Whoever calls the factory owns the finished
 * record.
 */
#include "economy/StationDataInfos.h"

#include <charconv>

#include "core/tool/NumberText.h"

namespace lapyard {
namespace {

template <class T>
std::unique_ptr<BottomDataInfo> Make(int stationID) {
  auto info = std::make_unique<T>(stationID);
  // A separate step, because a virtual call from the base's constructor would not reach T's
  // override.
  info->InitData();
  return info;
}

// The level as the multiplier the panel shows: level 0 is "x1".
std::string LevelDes(int level) { return "x" + IntText(level + 1); }

}  // namespace

void SpeedDataInfo::InitData() {
  // The member DataType hides the enum of the same name here, so the enum needs its namespace.
  DataType = lapyard::DataType::Speed;
  StrDes = "Speed";
  desLogName = "Speed";
  saveKey = "BottomSpeedData";
  defaultCost = 110;
  defaultAttribute = 1;
  addAttribute = 0.05f;
  maxLevel = 30;
  LoadLevel();
}

std::string SpeedDataInfo::GetAttributeDes() const { return LevelDes(m_dataLevel); }

void PriceDataInfo::InitData() {
  DataType = lapyard::DataType::Price;
  StrDes = "Earnings";
  desLogName = "Profit";
  saveKey = "BottomPriceData";
  defaultCost = 120;
  defaultAttribute = 1;
  // Thirty levels of 12 on top of 1 give the top value of 361.
  addAttribute = 12;
  maxLevel = 30;
  LoadLevel();
}

std::string PriceDataInfo::GetAttributeDes() const { return LevelDes(m_dataLevel); }

void CarDataInfo::InitData() {
  DataType = lapyard::DataType::Car;
  StrDes = "Cars";
  desLogName = "SumCar";
  saveKey = "BottomCarData";
  defaultCost = 90;
  defaultAttribute = 1;
  addAttribute = 1;
  maxLevel = 23;
  LoadLevel();
}

std::string CarDataInfo::GetAttributeDes() const {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, GetAttribute());
  // to_chars writes no terminating zero, so the text is cut at r.ptr. A whole value prints without
  // a decimal point, as "x4".
  return "x" + std::string(buf, r.ptr);
}

std::unique_ptr<BottomDataInfo> SpeedDataInfoFactory::CreateBottomDataInfo(int stationID) const {
  return Make<SpeedDataInfo>(stationID);
}
std::unique_ptr<BottomDataInfo> PriceDataInfoFactory::CreateBottomDataInfo(int stationID) const {
  return Make<PriceDataInfo>(stationID);
}
std::unique_ptr<BottomDataInfo> CarDataInfoFactory::CreateBottomDataInfo(int stationID) const {
  return Make<CarDataInfo>(stationID);
}

}  // namespace lapyard
