#pragma once
// One offline-earning tier ("refdata/offline").

#include <string_view>

#include "core/refdata/RefBase.h"
#include "core/refdata/RefTable.h"

namespace lapyard {

class RefOffline : public RefBase {
 public:
  using KeyType = int;
  static constexpr std::string_view kName = "RefOffline";
  static RefTable<int, RefOffline> cacheMap;
  // The row, or nullptr after logging "error RefOffLine key:" + key.
  static const RefOffline* GetRef(int key);

  int MinTime = 0;
  int MaxTime = 0;
  int Multiple = 0;

  std::string_view GetFirstKeyName() const override { return "MinTime"; }
  std::string_view RefName() const override { return kName; }
  void LoadByLine(const RowMap& _value, int _line) override;
};

}  // namespace lapyard
