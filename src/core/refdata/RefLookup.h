#pragma once
// The look-up every row type's GetRef shares: the row, or one error line and nullptr.

#include <string>
#include <string_view>

#include "core/refdata/RefTable.h"
#include "core/tool/NumberText.h"
#include "engine/base/Log.h"

namespace lapyard {

template <class T>
const T* RefLookup(const RefTable<int, T>& table, int key, std::string_view missingText) {
  if (const T* row = table.Find(key)) return row;
  std::string msg(missingText);
  msg += IntText(key);
  engine::Log::Error(msg);
  return nullptr;
}

}  // namespace lapyard
