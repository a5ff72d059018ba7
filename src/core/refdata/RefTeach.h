#pragma once
// One tutorial step ("refdata/teach").

#include <string>
#include <string_view>

#include "core/refdata/RefBase.h"
#include "core/refdata/RefTable.h"

namespace lapyard {

class RefTeach : public RefBase {
 public:
  using KeyType = int;
  static constexpr std::string_view kName = "RefTeach";
  static RefTable<int, RefTeach> cacheMap;
  // The row, or nullptr after logging "error RefTeach key:" + key.
  static const RefTeach* GetRef(int key);

  int TeachIndex = 0;
  int Level = 0;
  float Time = 0;
  std::string Des;

  std::string_view GetFirstKeyName() const override { return "TeachIndex"; }
  std::string_view RefName() const override { return kName; }
  void LoadByLine(const RowMap& _value, int _line) override;
};

}  // namespace lapyard
