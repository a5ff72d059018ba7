// Every fixed text the windows look up is a row of the language table with a translation in
// each of its languages: a key without one shows in English to everyone, and nothing else
// would notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace lapyard {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, '\t')) cells.push_back(cell);
  if (!line.empty() && line.back() == '\t') cells.emplace_back();
  return cells;
}

// Key -> the number of its non-empty translations; the header's column count in `columns`.
std::map<std::string, size_t> TableRows(size_t& columns) {
  std::ifstream in(fs::path(LAPYARD_DATA_DIR) / "refdata" / "language.txt");
  std::map<std::string, size_t> rows;
  std::string line;
  std::getline(in, line);  // the table's description
  std::getline(in, line);
  columns = Split(line).size() - 1;
  while (std::getline(in, line)) {
    const std::vector<std::string> cells = Split(line);
    if (cells.empty()) continue;
    size_t filled = 0;
    for (size_t i = 1; i < cells.size(); ++i) filled += cells[i].empty() ? 0 : 1;
    rows[cells[0]] = filled;
  }
  return rows;
}

TEST(ShownTexts, EveryKeyTheWindowsLookUpIsTranslatedInEveryLanguage) {
  size_t columns = 0;
  const std::map<std::string, size_t> rows = TableRows(columns);
  ASSERT_EQ(columns, 14u);
  const std::regex lookUp(R"re(GetValue(?:Param)?\("((?:[^"\\]|\\.)+)")re");
  size_t keys = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(LAPYARD_TEST_DIR) / ".." / "src" / "ui")) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto m = std::sregex_iterator(text.begin(), text.end(), lookUp); m != std::sregex_iterator(); ++m) {
      const std::string key = (*m)[1];
      ++keys;
      const auto row = rows.find(key);
      if (row == rows.end()) {
        ADD_FAILURE() << entry.path().filename().string() << ": \"" << key << "\" has no row in the language table";
      } else {
        EXPECT_EQ(row->second, columns) << entry.path().filename().string() << ": \"" << key
                                        << "\" lacks a translation in some language";
      }
    }
  }
  EXPECT_GT(keys, 0u) << "the windows' look-ups were not found";
}

}  // namespace
}  // namespace lapyard
