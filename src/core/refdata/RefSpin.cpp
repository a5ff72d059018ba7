/*
 * Loads the wheel's sectors and finds one by key.
 */
#include "core/refdata/RefSpin.h"

#include "core/refdata/RefLookup.h"

namespace lapyard {

RefTable<int, RefSpin> RefSpin::cacheMap;

// A sector's place on the wheel is not its key: use cacheMap[position] for the place and this for
// the key.
const RefSpin* RefSpin::GetRef(int key) { return RefLookup(cacheMap, key, "error RefSpin key:"); }

void RefSpin::LoadByLine(const RowMap& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  SpinID = GetInt("SpinID");
  RewardType = GetEnum<lapyard::RewardType>("RewardType");
  RewardNum = GetInt("RewardNum");
  Weight = GetInt("Weight");
  Des = GetString("Des");
}

}  // namespace lapyard
