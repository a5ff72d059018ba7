/*
 * Reads the cells of one row as typed values and falls back to a default when a cell is absent or
 * unreadable. LoadByLine publishes the row in the static `lineValue`, and the readers reach it
 * through Cell. They therefore work only between that call and the moment D2TableMgr clears the
 * pointer, and just one row can be loading at a time.
 */
#include "core/refdata/RefBase.h"

#include <charconv>
#include <cmath>

#include "core/tool/NumberText.h"
#include "engine/base/Log.h"

namespace lapyard {

void RefBase::LoadByLine(const RowMap& _value, int _line) {
  // Only the address is kept, so the map must outlive the reading of the row.
  lineValue = &_value;
  line = _line;
}

bool RefBase::TryParseInt(std::string_view text, int32_t& out) {
  // from_chars rejects a leading '+', so it is removed here. The second test is needed because
  // "+-5" would otherwise parse as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  int32_t v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be used: "12a", "1.5" and "3000000000" all fail and leave `out` unchanged.
  if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) return false;
  out = v;
  return true;
}

bool RefBase::TryParseFloat(std::string_view text, float& out) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  float v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
  if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) return false;
  // A balance value of infinity or NaN would poison every price computed from it.
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

// An empty cell is still found and gives a non-null pointer; only an absent column, or no current
// row, gives null.
const std::string* RefBase::Cell(std::string_view key) const {
  if (lineValue) {
    auto it = lineValue->find(key);
    if (it != lineValue->end()) return &it->second;
  }
  LogCellError(key, "");
  return nullptr;
}

void RefBase::LogCellError(std::string_view key, std::string_view text) const {
  std::string msg = "表\"";
  msg += RefName();
  msg += "\"：第";
  msg += IntText(line);
  msg += "行第";
  msg += key;
  msg += "列数据填写错误: ";
  msg += text;
  engine::Log::Error(msg);
}

// When the column is absent, GetEnum logs this as well as the error from Cell.
void RefBase::LogEnumError(std::string_view key, std::string_view typeName, std::string_view text) {
  std::string msg = "字段名";
  msg += key;
  msg += ":填写错误 ";
  msg += typeName;
  msg += "枚举不存在";
  msg += text;
  msg += "这个值, 将返回一个默认值";
  engine::Log::Error(msg);
}

int RefBase::GetInt(std::string_view key) const {
  const std::string* cell = Cell(key);
  int32_t v = 0;
  if (cell && !TryParseInt(*cell, v)) v = 0;
  return v;
}

float RefBase::GetFloat(std::string_view key) const {
  const std::string* cell = Cell(key);
  float v = 0;
  if (cell && !TryParseFloat(*cell, v)) v = 0;
  return v;
}

bool RefBase::GetBool(std::string_view key) const {
  const std::string* cell = Cell(key);
  // An empty cell means false and is not an error, whereas "1" is logged below and reads as false.
  if (!cell || cell->empty()) return false;
  if (EqualsIgnoreCase(*cell, "true")) return true;
  if (EqualsIgnoreCase(*cell, "false")) return false;
  LogCellError(key, *cell);
  return false;
}

std::string RefBase::GetString(std::string_view key) const {
  const std::string* cell = Cell(key);
  return cell ? *cell : std::string();
}

}  // namespace lapyard
