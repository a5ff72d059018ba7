/*
 * Loads shop products and finds them by key; a row carries both the iOS and the Android product
 * id, whatever the platform.
 */
#include "core/refdata/RefPurch.h"

#include "core/refdata/RefLookup.h"

namespace lapyard {

RefTable<int, RefPurch> RefPurch::cacheMap;

const RefPurch* RefPurch::GetRef(int key) { return RefLookup(cacheMap, key, "error RefPurch key:"); }

void RefPurch::LoadByLine(const RowMap& _value, int _line) {
  // The base call comes first because the getters are given a column name but no row.
  RefBase::LoadByLine(_value, _line);
  PurchID = GetInt("PurchID");
  IAPRewardType = GetEnum<lapyard::IAPRewardType>("RewardIAPType");
  Price = GetFloat("Price");
  RewardNum = GetInt("RewardNum");
  Des = GetString("Des");
  Display = GetString("Display");
  ProductIOSID = GetString("ProductIOSID");
  ProductAndroidID = GetString("ProductAndroidID");
  IconName = GetString("IconName");
  ProductType = GetEnum<lapyard::ProductType>("ProductType");
}

}  // namespace lapyard
