/*
 * Loads the sign-in days and finds a day's row by its key.
 */
#include "core/refdata/RefSign.h"

#include "core/refdata/RefLookup.h"

namespace lapyard {

RefTable<int, RefSign> RefSign::cacheMap;

const RefSign* RefSign::GetRef(int key) { return RefLookup(cacheMap, key, "error RefSign key:"); }

void RefSign::LoadByLine(const RowMap& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  // The column is called "Day", unlike the member; the name must stay equal to the one
  // GetFirstKeyName returns.
  DayID = GetInt("Day");
  SignType = GetEnum<lapyard::SignType>("SignType");
  RewardNum = GetInt("RewardNum");
  SkinID = GetInt("SkinID");
  IconName = GetString("IconName");
  Level = GetInt("Level");
}

}  // namespace lapyard
