#pragma once
// One station refit ("refdata/refit"). Rows are used by position too, so their file order
// is part of the saves.

#include <string>
#include <string_view>

#include "core/refdata/RefBase.h"
#include "core/refdata/RefTable.h"

namespace lapyard {

class RefRefit : public RefBase {
 public:
  using KeyType = int;
  static constexpr std::string_view kName = "RefRefit";
  static RefTable<int, RefRefit> cacheMap;
  // The row, or nullptr after logging "error RefRefit key:" + key.
  static const RefRefit* GetRef(int key);

  int RefitID = 0;
  std::string Des;
  lapyard::RefitType RefitType = lapyard::RefitType::Speed;
  float AdditionNum = 0;
  float BasePrice = 0;
  float CostMul = 0;
  int MaxLevel = 0;
  int UnlockLevel = 0;
  int ViewLevel = 0;
  int AddLevel = 0;
  bool Mul = false;

  std::string_view GetFirstKeyName() const override { return "RefitID"; }
  std::string_view RefName() const override { return kName; }
  void LoadByLine(const RowMap& _value, int _line) override;
};

}  // namespace lapyard
