#pragma once
// One page of the facilities window ("refdata/facility").

#include <string>
#include <string_view>

#include "core/refdata/RefBase.h"
#include "core/refdata/RefTable.h"

namespace lapyard {

class RefFacility : public RefBase {
 public:
  using KeyType = int;
  static constexpr std::string_view kName = "RefFacility";
  static RefTable<int, RefFacility> cacheMap;
  // The row, or nullptr after logging "error RefFacility key:" + key.
  static const RefFacility* GetRef(int key);

  int FacilityID = 0;
  lapyard::FacilitiesType FacilitiesType = lapyard::FacilitiesType::None;
  std::string Des;
  std::string ShowKey;
  int TeachIndex = 0;

  std::string_view GetFirstKeyName() const override { return "FacilityID"; }
  std::string_view RefName() const override { return kName; }
  void LoadByLine(const RowMap& _value, int _line) override;
};

}  // namespace lapyard
