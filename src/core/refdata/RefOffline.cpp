/*
 * Loads offline-earning tiers and finds a tier by its exact key.
 */
#include "core/refdata/RefOffline.h"

#include "core/refdata/RefLookup.h"

namespace lapyard {

RefTable<int, RefOffline> RefOffline::cacheMap;

// This is no range search: a duration lying between MinTime and MaxTime finds nothing unless it
// equals a key.
const RefOffline* RefOffline::GetRef(int key) { return RefLookup(cacheMap, key, "error RefOffLine key:"); }

void RefOffline::LoadByLine(const RowMap& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  MinTime = GetInt("MinTime");
  MaxTime = GetInt("MaxTime");
  Multiple = GetInt("Multiple");
}

}  // namespace lapyard
