/*
 * Parses tab-separated text into a ParsedTable in one pass and writes the log lines for the
 * storing step. LoadTableByText cuts the text at line feeds, numbers the pieces, takes column
 * names from the header line and pairs later cells with them by position. The header has to come
 * before the first content row, or parsing ends with an empty table. Cells are trimmed, but the
 * first cell's raw text is kept as the row's identity.
 */
#include "core/refdata/D2TableMgr.h"

#include <vector>

namespace lapyard {
namespace {

// Length of a white-space character at the front of `s` (ASCII and the Unicode spaces a
// spreadsheet may leave), 0 when there is none.
size_t SpaceAtFront(std::string_view s) {
  if (s.empty()) return 0;
  const auto c = static_cast<unsigned char>(s[0]);
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  // Two-byte UTF-8 spaces: U+0085 and the no-break space U+00A0.
  if (s.size() >= 2 && c == 0xC2) {
    const auto d = static_cast<unsigned char>(s[1]);
    if (d == 0x85 || d == 0xA0) return 2;
  }
  if (s.size() >= 3) {
    const auto d = static_cast<unsigned char>(s[1]);
    const auto e = static_cast<unsigned char>(s[2]);
    if (c == 0xE1 && d == 0x9A && e == 0x80) return 3;                  // U+1680
    // In well-formed UTF-8 the third byte is at least 0x80, so the range covers U+2000 to U+200A;
    // the others are U+2028, U+2029 and U+202F.
    if (c == 0xE2 && d == 0x80 && (e <= 0x8A || e == 0xA8 || e == 0xA9 || e == 0xAF)) return 3;
    if (c == 0xE2 && d == 0x81 && e == 0x9F) return 3;                  // U+205F
    if (c == 0xE3 && d == 0x80 && e == 0x80) return 3;                  // U+3000
  }
  return 0;
}

// Tries ever longer endings and accepts one only if a single space fills it. For a trailing C2 A0,
// length 1 sees just A0 and fails, while length 2 matches.
size_t SpaceAtBack(std::string_view s) {
  for (size_t len = 1; len <= 3 && len <= s.size(); ++len) {
    if (SpaceAtFront(s.substr(s.size() - len)) == len) return len;
  }
  return 0;
}

// The result is a view into the caller's text, so it lasts only as long as that text.
std::string_view Trim(std::string_view s) {
  while (size_t k = SpaceAtFront(s)) s.remove_prefix(k);
  while (size_t k = SpaceAtBack(s)) s.remove_suffix(k);
  return s;
}

// Splits at tabs, keeping empty cells.
void SplitTabs(std::string_view s, std::vector<std::string_view>& out) {
  // "a\t\tb" gives "a", "" and "b", and an empty text gives one empty cell, so there is always a
  // cells[0].
  out.clear();
  size_t start = 0;
  while (true) {
    const size_t tab = s.find('\t', start);
    if (tab == std::string_view::npos) {
      out.push_back(s.substr(start));
      return;
    }
    out.push_back(s.substr(start, tab - start));
    start = tab + 1;
  }
}

}  // namespace

// Drops the first three characters whatever they are; a name of three or fewer gives an empty
// string.
std::string TableFileName(std::string_view refName) {
  std::string name(refName.size() > 3 ? refName.substr(3) : std::string_view{});
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

ParsedTable D2TableMgr::LoadTable(const TextAsset* asset, int fieldLine, int contentLine) {
  if (!asset) return {};
  return LoadTableByText(asset->name, asset->text, fieldLine, contentLine);
}

ParsedTable D2TableMgr::LoadTableByText(std::string_view tableName, std::string_view tableText, int fieldLine,
                                        int contentLine) {
  ParsedTable table;
  std::vector<std::string> fields;
  bool haveHeader = false;
  std::vector<std::string_view> cells;
  int number = 0;

  size_t pos = 0;
  while (pos < tableText.size()) {
    size_t end = tableText.find('\n', pos);
    if (end == std::string_view::npos) end = tableText.size();
    const std::string_view piece = tableText.substr(pos, end - pos);
    pos = end + 1;
    // Consecutive line feeds do not count as lines; a line of spaces (or a lone "\r") does.
    if (piece.empty()) continue;
    // Counted before the blank test, so a line holding only "\r" shifts the numbers of the lines
    // after it, while an empty piece does not.
    ++number;
    if (Trim(piece).empty()) continue;

    if (number == fieldLine) {
      SplitTabs(piece, cells);
      fields.clear();
      for (std::string_view c : cells) fields.emplace_back(Trim(c));
      if (fields.empty()) {
        engine::Log::Error("ParseTable fieldCnt <= 0, name:" + std::string(tableName));
        return table;
      }
      haveHeader = true;
      continue;
    }
    if (number < contentLine) continue;

    if (!haveHeader) {
      engine::Log::Error("ParseTable fieldCnt null(fieldLine: " + IntText(fieldLine) +
                         "), name: " + std::string(tableName));
      return table;
    }
    SplitTabs(piece, cells);
    // A lone cell under a header of two or more columns counts as an empty row; in a one-column
    // table it is a normal row.
    if (cells.size() < 2 && cells.size() < fields.size()) {
      engine::Log::Error("这是一个空行,表:" + std::string(tableName) + " , 行:" + IntText(number));
      continue;
    }
    ParsedRow row;
    row.firstCell = std::string(cells[0]);
    row.line = number;
    for (size_t i = 0; i < fields.size(); ++i) {
      // A short row gets empty strings for its missing columns, so looking them up still succeeds.
      // Cells beyond the header are dropped, and of two columns with the same name the later one
      // wins.
      row.cells.insert_or_assign(fields[i], i < cells.size() ? std::string(Trim(cells[i])) : std::string());
    }
    // Copied first because the row is moved away before the error text needs the key.
    std::string key = row.firstCell;
    // The first row with a given raw text stays. "1" and "1 " differ here, so both are added; if
    // that column is the key, both then store under 1 and the later one wins.
    if (!table.Add(std::move(row))) {
      engine::Log::Error("An item with the same key has already been added. table:" + std::string(tableName) +
                         ", key:" + key + ", line:" + IntText(number));
    }
  }
  return table;
}

void D2TableMgr::LogRowFailure(std::string_view failure, std::string_view tableFile, int counter) {
  engine::Log::Error(failure);
  engine::Log::Error(std::string(tableFile) + "表第" + IntText(counter) +
                     "行解析错误 字段填写错误或是枚举不存在或是存在空行");
}

void D2TableMgr::LogStored(std::string_view tableFile, size_t count) {
  engine::Log::Info("LoadTable:<" + std::string(tableFile) + "> end !!! cnt:" + IntText(static_cast<int64_t>(count)));
}

}  // namespace lapyard
