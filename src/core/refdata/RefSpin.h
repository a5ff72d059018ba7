#pragma once
// One sector of the lucky wheel ("refdata/spin"); file order is wheel order.

#include <string>
#include <string_view>

#include "core/refdata/RefBase.h"
#include "core/refdata/RefTable.h"

namespace lapyard {

class RefSpin : public RefBase {
 public:
  using KeyType = int;
  static constexpr std::string_view kName = "RefSpin";
  static RefTable<int, RefSpin> cacheMap;
  // The row, or nullptr after logging "error RefSpin key:" + key.
  static const RefSpin* GetRef(int key);

  int SpinID = 0;
  lapyard::RewardType RewardType = lapyard::RewardType::Speed;
  int RewardNum = 0;
  int Weight = 0;
  std::string Des;

  std::string_view GetFirstKeyName() const override { return "SpinID"; }
  std::string_view RefName() const override { return kName; }
  void LoadByLine(const RowMap& _value, int _line) override;
};

}  // namespace lapyard
