#pragma once
// One day of the seven-day sign-in ("refdata/sign").

#include <string>
#include <string_view>

#include "core/refdata/RefBase.h"
#include "core/refdata/RefTable.h"

namespace lapyard {

class RefSign : public RefBase {
 public:
  using KeyType = int;
  static constexpr std::string_view kName = "RefSign";
  static RefTable<int, RefSign> cacheMap;
  // The row, or nullptr after logging "error RefSign key:" + key.
  static const RefSign* GetRef(int key);

  int DayID = 0;
  lapyard::SignType SignType = lapyard::SignType::Skin;
  int RewardNum = 0;
  int SkinID = 0;
  std::string IconName;
  int Level = 0;

  std::string_view GetFirstKeyName() const override { return "Day"; }
  std::string_view RefName() const override { return kName; }
  void LoadByLine(const RowMap& _value, int _line) override;
};

}  // namespace lapyard
