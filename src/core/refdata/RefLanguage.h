#pragma once
// One display text in every language ("refdata/language"), keyed by its English text.
// Look-ups go through GetValue, which falls back to the key itself, so this table has no
// logging GetRef.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/refdata/RefBase.h"
#include "core/refdata/RefTable.h"

namespace lapyard {

class RefLanguage : public RefBase {
 public:
  using KeyType = std::string;
  static constexpr std::string_view kName = "RefLanguage";
  static RefTable<std::string, RefLanguage> cacheMap;

  std::string Key;
  std::string CN;
  std::string DE;
  std::string ES;
  std::string FR;
  std::string ID;
  std::string IT;
  std::string JA;
  std::string KO;
  std::string PT;
  std::string RU;
  std::string TH;
  std::string TR;
  std::string VI;
  std::string ZH_TW;

  // The field of a column by its name ("DE"); nullptr for a name that is not a column.
  const std::string* Column(std::string_view column) const;

  // The text of a key in the current language: "" for an empty key; the key itself when it
  // has no row or its translation is empty; a backslash followed by n becomes a line break.
  // isFormat has no effect.
  static std::string GetValue(std::string_view _key, bool isFormat = false);
  // GetValue(_key) with "{0}", "{1}" ... replaced by the arguments. A translation with a
  // bad placeholder keeps it as written and logs one warning.
  static std::string GetValueParam(std::string_view _key, std::span<const std::string_view> _obj);
  static std::string GetValueParam(std::string_view _key, std::initializer_list<std::string_view> _obj) {
    return GetValueParam(_key, std::span<const std::string_view>(_obj.begin(), _obj.size()));
  }

  std::string_view GetFirstKeyName() const override { return "Key"; }
  std::string_view RefName() const override { return kName; }
  void LoadByLine(const RowMap& _value, int _line) override;
};

}  // namespace lapyard
