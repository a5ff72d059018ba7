/*
 * Loads station refits into typed rows and finds them by key in a static table kept in file order.
 */
#include "core/refdata/RefRefit.h"

#include "core/refdata/RefLookup.h"

namespace lapyard {

RefTable<int, RefRefit> RefRefit::cacheMap;

// The argument is a key, not a row position; code that works by position indexes cacheMap instead,
// which also avoids the error line.
const RefRefit* RefRefit::GetRef(int key) { return RefLookup(cacheMap, key, "error RefRefit key:"); }

void RefRefit::LoadByLine(const RowMap& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  RefitID = GetInt("RefitID");
  Des = GetString("Des");
  RefitType = GetEnum<lapyard::RefitType>("RefitType");
  AdditionNum = GetFloat("AdditionNum");
  BasePrice = GetFloat("BasePrice");
  CostMul = GetFloat("CostMul");
  MaxLevel = GetInt("MaxLevel");
  UnlockLevel = GetInt("UnlockLevel");
  ViewLevel = GetInt("ViewLevel");
  AddLevel = GetInt("AddLevel");
  Mul = GetBool("Mul");
}

}  // namespace lapyard
