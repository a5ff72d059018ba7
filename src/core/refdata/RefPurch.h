#pragma once
// One shop product ("refdata/purch").

#include <string>
#include <string_view>

#include "core/refdata/RefBase.h"
#include "core/refdata/RefTable.h"

namespace lapyard {

class RefPurch : public RefBase {
 public:
  using KeyType = int;
  static constexpr std::string_view kName = "RefPurch";
  static RefTable<int, RefPurch> cacheMap;
  // The row, or nullptr after logging "error RefPurch key:" + key.
  static const RefPurch* GetRef(int key);

  int PurchID = 0;
  // Read from the column "RewardIAPType".
  lapyard::IAPRewardType IAPRewardType = lapyard::IAPRewardType::None;
  float Price = 0;
  int RewardNum = 0;
  std::string Des;
  std::string Display;
  std::string ProductIOSID;
  std::string ProductAndroidID;
  std::string IconName;
  lapyard::ProductType ProductType = lapyard::ProductType::Consumable;

  std::string_view GetFirstKeyName() const override { return "PurchID"; }
  std::string_view RefName() const override { return kName; }
  void LoadByLine(const RowMap& _value, int _line) override;
};

}  // namespace lapyard
