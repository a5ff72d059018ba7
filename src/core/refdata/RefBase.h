#pragma once
// Base of every reference-table row. A row type names its key column, reads its cells in
// LoadByLine through the typed readers below, and owns a static `cacheMap` of its rows.
// Readers never fail: a bad cell logs one line naming the table, row and column and reads
// as the type's default, so one mistyped cell never stops the game from loading.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/refdata/ParsedTable.h"
#include "core/refdata/RefEnums.h"

namespace lapyard {

class RefBase {
 public:
  virtual ~RefBase() = default;

  // Position of the row while its table was stored (3 for the first data row).
  int line = 0;
  // The row being read; set only while one row is being loaded.
  inline static const RowMap* lineValue = nullptr;

  // Name of the key column.
  virtual std::string_view GetFirstKeyName() const = 0;
  // Row types call this first, then read their columns.
  virtual void LoadByLine(const RowMap& _value, int _line);
  // Type name shown in the cell error texts ("RefSign").
  virtual std::string_view RefName() const = 0;

  // Locale-independent parses of a whole cell; integer text with an optional sign.
  static bool TryParseInt(std::string_view text, int32_t& out);
  static bool TryParseFloat(std::string_view text, float& out);

 protected:
  RefBase() = default;
  RefBase(const RefBase&) = default;
  RefBase(RefBase&&) = default;
  RefBase& operator=(const RefBase&) = default;
  RefBase& operator=(RefBase&&) = default;

  int GetInt(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  template <class E>
  E GetEnum(std::string_view key) const;

 private:
  // The cell of the current row, or nothing (after logging the cell error) when absent.
  const std::string* Cell(std::string_view key) const;
  void LogCellError(std::string_view key, std::string_view text) const;
  static void LogEnumError(std::string_view key, std::string_view typeName, std::string_view text);
};

template <class E>
E RefBase::GetEnum(std::string_view key) const {
  const std::string* cell = Cell(key);
  if (!cell) {
    LogEnumError(key, EnumNames<E>::type, "");
    return static_cast<E>(0);
  }
  if (cell->empty()) return static_cast<E>(0);
  if (std::optional<E> v = ParseEnum<E>(*cell)) return *v;
  LogEnumError(key, EnumNames<E>::type, *cell);
  return static_cast<E>(0);
}

}  // namespace lapyard
