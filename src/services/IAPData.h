#pragma once
// One product as the purchase layer knows it: the store id and kind, the default price in
// dollars, the price text the shop shows (the store's own once it has answered), what it
// gives by the reward kind's name, and how much of it per unit.

#include <string>

#include "core/refdata/RefEnums.h"

namespace lapyard {

struct IAPData {
  std::string id;
  ProductType productType = ProductType::Consumable;
  float defaultPrice = 0;
  std::string desc;
  std::string rewardType;
  int rewardNum = 0;
  std::string iconStr;
};

}  // namespace lapyard
