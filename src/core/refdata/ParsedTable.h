#pragma once
// A table text split into rows: each row maps a column name to its cell text. Rows are kept
// in file order under the untrimmed text of their first cell.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lapyard {

using RowMap = std::map<std::string, std::string, std::less<>>;

struct ParsedRow {
  std::string firstCell;  // untrimmed, as in the file
  RowMap cells;
  int line = 0;  // number of the text line it came from
};

class ParsedTable {
 public:
  // Adds the row unless its first-cell text is already present; false then.
  bool Add(ParsedRow row);
  const RowMap* Find(std::string_view firstCell) const;

  const std::vector<ParsedRow>& Rows() const { return rows_; }
  size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<ParsedRow> rows_;
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;
};

}  // namespace lapyard
