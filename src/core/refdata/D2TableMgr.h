#pragma once
// Tab-separated reference tables: a free first line, column names on line 2, rows from
// line 3. LoadTableByText splits the text into rows; LoadByTable turns them into typed rows
// in a row type's cacheMap. Problems are logged per row and never stop the load.
//
//   ParsedTable t = D2TableMgr::LoadTableByText("sign", text, 2, 3);
//   D2TableMgr::LoadByTable(RefSign::cacheMap, t);

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/refdata/ParsedTable.h"
#include "core/refdata/RefBase.h"
#include "core/refdata/RefTable.h"
#include "core/refdata/TextAsset.h"
#include "core/tool/NumberText.h"
#include "engine/base/Log.h"

namespace lapyard {

// "RefRefit" → "refit": the table's file below "refdata/".
std::string TableFileName(std::string_view refName);

class D2TableMgr {
 public:
  // An empty table when the asset is missing.
  static ParsedTable LoadTable(const TextAsset* asset, int fieldLine, int contentLine);
  static ParsedTable LoadTableByText(std::string_view tableName, std::string_view tableText, int fieldLine,
                                     int contentLine);

  // Stores every parsed row in `_table`; rows that cannot be stored are logged and skipped.
  template <class TKey, class T>
  static bool LoadByTable(RefTable<TKey, T>& _table, const ParsedTable& parsed);

  // Builds one row and stores it under its key (a later row with the same key wins).
  // False, with the reason in `failure`, when the row has no usable key.
  template <class TKey, class T>
  static bool LoadGenericLineBySelf(RefTable<TKey, T>& _table, const RowMap& _value, int _line,
                                    std::string& failure);

 private:
  static void LogRowFailure(std::string_view failure, std::string_view tableFile, int counter);
  static void LogStored(std::string_view tableFile, size_t count);
};

template <class TKey, class T>
bool D2TableMgr::LoadGenericLineBySelf(RefTable<TKey, T>& _table, const RowMap& _value, int _line,
                                       std::string& failure) {
  static_assert(std::is_base_of_v<RefBase, T>);
  T row;
  const std::string_view keyName = row.GetFirstKeyName();
  auto cell = _value.find(keyName);
  TKey key{};
  if constexpr (std::is_same_v<TKey, int>) {
    // A row without a numeric key would land on key 0, which is real data in several
    // tables; such a row is dropped instead.
    if (cell == _value.end()) {
      failure = std::string(T::kName) + " row has no key column " + std::string(keyName);
      return false;
    }
    if (!RefBase::TryParseInt(cell->second, key)) {
      failure = std::string(T::kName) + " key \"" + cell->second + "\" in column " + std::string(keyName) +
                " is not a number";
      return false;
    }
  } else {
    static_assert(std::is_same_v<TKey, std::string>);
    if (cell != _value.end()) key = cell->second;
  }

  struct ClearLine {
    ~ClearLine() { RefBase::lineValue = nullptr; }
  } clearLine;
  row.LoadByLine(_value, _line);
  _table.Set(key, std::move(row));
  return true;
}

template <class TKey, class T>
bool D2TableMgr::LoadByTable(RefTable<TKey, T>& _table, const ParsedTable& parsed) {
  const std::string n = TableFileName(T::kName);
  int counter = 3;
  for (const ParsedRow& row : parsed.Rows()) {
    std::string failure;
    bool ok = false;
    try {
      ok = LoadGenericLineBySelf(_table, row.cells, counter, failure);
    } catch (const std::exception& e) {
      failure = e.what();
    }
    if (!ok) {
      if (failure.empty()) failure = "unknown failure";
      failure += " (line " + IntText(row.line) + ")";
      LogRowFailure(failure, n, counter);
    }
    ++counter;
  }
  LogStored(n, _table.size());
  return true;
}

}  // namespace lapyard
