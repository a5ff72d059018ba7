#pragma once
// One shop entry: a row of the product table, and the texts the shop shows for it.

#include <string>
#include <string_view>

#include "core/refdata/RefPurch.h"

namespace lapyard {

class PurchInfo {
 public:
  explicit PurchInfo(const RefPurch& row) : refPurch(&row) {}

  float GetPrice() const { return refPurch->Price; }
  // The restore entry's word, or "$" and the default price ("$0.99").
  std::string GetPriceDes() const;
  std::string GetDisPlay() const;
  int GetRewardNum() const { return refPurch->RewardNum; }
  const std::string& GetProductID() const { return refPurch->ProductAndroidID; }
  const std::string& GetIconName() const { return refPurch->IconName; }
  ProductType GetProductType() const { return refPurch->ProductType; }
  IAPRewardType GetRewardIAPType() const { return refPurch->IAPRewardType; }
  // The buy button: the restore entry opens the restore tip and restores; any other buys.
  void TryBuy() const;

  const RefPurch* refPurch;
};

}  // namespace lapyard
