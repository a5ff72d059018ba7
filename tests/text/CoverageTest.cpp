// Every text the game shows in a language has a glyph in the face that line is drawn with,
// so no player sees a missing-glyph box.
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "FontFixture.h"
#include "core/refdata/D2TableMgr.h"
#include "core/settings/Language.h"
#include "engine/res/Resources.h"

namespace lapyard::testing {
namespace {

std::string CodePointName(char32_t c) {
  char buf[16] = "U+";
  auto r = std::to_chars(buf + 2, buf + sizeof buf, static_cast<uint32_t>(c), 16);
  return std::string(buf, r.ptr);
}

// The table's lines of one column; a backslash-n in a cell starts a new line.
std::vector<std::string> ColumnLines(const ParsedTable& table, std::string_view column) {
  std::vector<std::string> lines;
  for (const ParsedRow& row : table.Rows()) {
    const auto cell = row.cells.find(column);
    if (cell == row.cells.end()) continue;
    std::string_view text = cell->second;
    for (size_t at; (at = text.find("\\n")) != std::string_view::npos; text.remove_prefix(at + 2)) {
      lines.emplace_back(text.substr(0, at));
    }
    lines.emplace_back(text);
  }
  return lines;
}

// The lines of a language that no face of its chain draws whole, with the first character
// the chosen face lacks.
std::vector<std::string> Uncovered(engine::FontSystem& fonts, std::string_view column,
                                   const std::vector<std::string>& lines) {
  fonts.SetLanguage(column);
  std::vector<std::string> bad;
  for (const std::string& line : lines) {
    const size_t entry = fonts.EntryFor(line);
    char32_t missing = 0;
    if (!fonts.Covers(entry, line, &missing)) {
      bad.push_back(std::string(column) + ": \"" + line + "\" lacks " + CodePointName(missing) + " in " +
                    std::string(fonts.chainFaceName(entry)));
    }
  }
  return bad;
}

class Coverage : public ShippedFonts {
 protected:
  void SetUp() override {
    ShippedFonts::SetUp();
    const auto text = engine::LoadText("refdata/language");
    ASSERT_TRUE(text.has_value());
    table = D2TableMgr::LoadTableByText("language", *text, 2, 3);
    ASSERT_GT(table.size(), 50u);
  }
  ParsedTable table;
};

TEST_F(Coverage, EveryLanguageDrawsEveryTextOfItsColumn) {
  std::vector<std::string> bad;
  for (const LanguageInfo& lang : kLanguages) {
    const std::vector<std::string> lines = ColumnLines(table, lang.column);
    ASSERT_GT(lines.size(), 50u) << lang.column;
    for (std::string& b : Uncovered(fonts, lang.column, lines)) bad.push_back(std::move(b));
  }
  EXPECT_TRUE(bad.empty()) << ::testing::PrintToString(bad);
}

// The check itself: a chain without a Thai face is caught, naming the character.
TEST_F(Coverage, AChainWithoutTheScriptIsReported) {
  engine::FontSystem latinOnly;
  ASSERT_TRUE(latinOnly.Open(ListOf(R"({"faces": {"sans": {"file": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}},
                                      "fallback": ["sans"]})")));
  const std::vector<std::string> bad = Uncovered(latinOnly, "TH", ColumnLines(table, "TH"));
  ASSERT_FALSE(bad.empty());
  EXPECT_NE(bad.front().find("lacks U+e"), std::string::npos) << bad.front();
}

// The language list shows every language's name in its own script, whatever the current
// language is.
TEST_F(Coverage, EveryLanguageDrawsTheNamesOfAllLanguages) {
  std::vector<std::string> names;
  for (const LanguageInfo& lang : kLanguages) names.emplace_back(lang.displayName);
  std::vector<std::string> bad;
  for (const LanguageInfo& lang : kLanguages) {
    for (std::string& b : Uncovered(fonts, lang.column, names)) bad.push_back(std::move(b));
  }
  EXPECT_TRUE(bad.empty()) << ::testing::PrintToString(bad);
}

// Each language draws its own script with its own face first: a CJK language must not get
// the simplified Chinese forms of another, nor Thai the Latin face.
TEST_F(Coverage, EachLanguageLeadsWithItsOwnFace) {
  const struct {
    std::string_view column, face, sample;
  } cases[] = {
      {"Key", "sans", "Gold"},        {"RU", "sans", "Золото"},    {"VI", "sans", "Tiếng Việt"},
      {"CN", "cjk_sc", "简体中文"},    {"ZH_TW", "cjk_tc", "繁體中文"}, {"JA", "cjk_jp", "日本語"},
      {"KO", "cjk_kr", "한국인"},      {"TH", "thai", "ภาษาไทย"},    {"Key", "cjk_sc", "日本語"},
      {"Key", "thai", "ไทย"},
  };
  for (const auto& c : cases) {
    fonts.SetLanguage(c.column);
    EXPECT_EQ(fonts.chainFaceName(fonts.EntryFor(c.sample)), c.face) << c.column << " " << c.sample;
  }
}

}  // namespace
}  // namespace lapyard::testing
