/*
 * Loads tutorial steps and finds them by key.
 */
#include "core/refdata/RefTeach.h"

#include "core/refdata/RefLookup.h"

namespace lapyard {

// Starts empty, so until rows are set GetRef logs an error and returns nullptr for every key.
RefTable<int, RefTeach> RefTeach::cacheMap;

const RefTeach* RefTeach::GetRef(int key) { return RefLookup(cacheMap, key, "error RefTeach key:"); }

void RefTeach::LoadByLine(const RowMap& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  TeachIndex = GetInt("TeachIndex");
  Level = GetInt("Level");
  Time = GetFloat("Time");
  Des = GetString("Des");
}

}  // namespace lapyard
