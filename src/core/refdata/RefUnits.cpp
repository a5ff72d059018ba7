/*
 * Loads number-unit suffixes and finds them by key.
 */
#include "core/refdata/RefUnits.h"

#include "core/refdata/RefLookup.h"

namespace lapyard {

RefTable<int, RefUnits> RefUnits::cacheMap;

// GetRef(0) asks for key 0, whereas cacheMap[0] is the first row of the file.
const RefUnits* RefUnits::GetRef(int key) { return RefLookup(cacheMap, key, "error RefUnits key:"); }

void RefUnits::LoadByLine(const RowMap& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  UnitsID = GetInt("UnitsID");
  Part = GetString("Part");
}

}  // namespace lapyard
