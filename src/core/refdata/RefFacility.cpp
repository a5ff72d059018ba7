/*
 * Fills a facility row from its named columns and finds rows by key in one static table.
 */
#include "core/refdata/RefFacility.h"

#include "core/refdata/RefLookup.h"

namespace lapyard {

RefTable<int, RefFacility> RefFacility::cacheMap;

const RefFacility* RefFacility::GetRef(int key) { return RefLookup(cacheMap, key, "error RefFacility key:"); }

void RefFacility::LoadByLine(const RowMap& _value, int _line) {
  // The getters below take only a column name, so the base call has to receive the row first.
  RefBase::LoadByLine(_value, _line);
  FacilityID = GetInt("FacilityID");
  FacilitiesType = GetEnum<lapyard::FacilitiesType>("FacilitiesType");
  Des = GetString("Des");
  ShowKey = GetString("ShowKey");
  TeachIndex = GetInt("TeachIndex");
}

}  // namespace lapyard
