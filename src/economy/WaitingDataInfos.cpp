/*
 * Fills in the two waiting-area records and builds them through their factories. Make constructs
 * the record and then runs InitData, which ends by loading the level, and the caller owns the
 * result.
 */
#include "economy/WaitingDataInfos.h"

#include <charconv>

#include "core/refdata/RefLanguage.h"
#include "core/tool/NumberText.h"

namespace lapyard {
namespace {

template <class T>
std::unique_ptr<WaitingInfo> Make(int stationID) {
  auto info = std::make_unique<T>(stationID);
  info->InitData();
  return info;
}

}  // namespace

void Customers::InitData() {
  WaitType = lapyard::WaitType::Customer;
  StrDes = "Customers";
  desLogName = "custom";
  saveKey = "WaittingCustomers";
  defaultCost = 320;
  defaultAttribute = 10;
  // Twenty levels raise 10 to 30, so the gap between customers shrinks from 15 / 10 = 1.5 seconds
  // to 0.5.
  addAttribute = 1;
  maxLevel = 20;
  LoadLevel();
}

std::string Customers::GetAttributeDes() const {
  // Shows the level, not the attribute: level 0 reads "x1" while the attribute is 10.
  return RefLanguage::GetValue("Frequency") + " x" + IntText(m_dataLevel + 1);
}

void QueueData::InitData() {
  WaitType = lapyard::WaitType::Queue;
  StrDes = "Queue";
  desLogName = "line";
  saveKey = "WaittingQueue";
  defaultCost = 280;
  defaultAttribute = 4;
  addAttribute = 1;
  maxLevel = 20;
  LoadLevel();
}

// Shows the attribute itself, so level 0 reads "x4".
std::string QueueData::GetAttributeDes() const {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, GetAttribute());
  return RefLanguage::GetValue("More people") + " x" + std::string(buf, r.ptr);
}

std::unique_ptr<WaitingInfo> CustomersInfoFactory::CreateWaitingInfo(int stationID) const {
  return Make<Customers>(stationID);
}

// Despite its name, this factory builds the Queue statistic.
std::unique_ptr<WaitingInfo> VIPInfoFactory::CreateWaitingInfo(int stationID) const {
  return Make<QueueData>(stationID);
}

}  // namespace lapyard
