/*
 * Keeps rows in file order, with an index from first-cell text to position.
 */
#include "core/refdata/ParsedTable.h"

namespace lapyard {

bool ParsedTable::Add(ParsedRow row) {
  if (index_.find(row.firstCell) != index_.end()) return false;
  index_.emplace(row.firstCell, rows_.size());
  rows_.push_back(std::move(row));
  return true;
}

// The pointer holds only until the next Add, which may move the rows.
const RowMap* ParsedTable::Find(std::string_view firstCell) const {
  auto it = index_.find(firstCell);
  return it == index_.end() ? nullptr : &rows_[it->second].cells;
}

}  // namespace lapyard
