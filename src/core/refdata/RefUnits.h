#pragma once
// One big-number unit suffix ("refdata/units"): row 0 is thousands, row 1 millions ...

#include <string>
#include <string_view>

#include "core/refdata/RefBase.h"
#include "core/refdata/RefTable.h"

namespace lapyard {

class RefUnits : public RefBase {
 public:
  using KeyType = int;
  static constexpr std::string_view kName = "RefUnits";
  static RefTable<int, RefUnits> cacheMap;
  // The row, or nullptr after logging "error RefUnits key:" + key.
  static const RefUnits* GetRef(int key);

  int UnitsID = 0;
  std::string Part;

  std::string_view GetFirstKeyName() const override { return "UnitsID"; }
  std::string_view RefName() const override { return kName; }
  void LoadByLine(const RowMap& _value, int _line) override;
};

}  // namespace lapyard
