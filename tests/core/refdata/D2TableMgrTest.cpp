/*
 * Feeds small literal tables through the two stages of loading. LoadTableByText splits text into a
 * ParsedTable whose rows keep their first cell, line number and cells by column name, and
 * LoadByTable turns those rows into typed entries of a RefTable. Most tests stop after the first
 * stage; the later ones go on to the second, where keys become numbers. The arguments 2 and 3 are
 * the numbers of the header line and of the first data line. Bad rows are reported only through
 * the log, so a LogCapture is set up before the call whose messages are checked.
 */
#include "core/refdata/D2TableMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/refdata/RefOffline.h"
#include "core/refdata/RefSign.h"
#include "core/refdata/RefUnits.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;

std::vector<std::string> FirstCells(const ParsedTable& t) {
  std::vector<std::string> out;
  for (const ParsedRow& r : t.Rows()) out.push_back(r.firstCell);
  return out;
}

// Returns marker texts for a missing row or column, so that a failed check tells these apart from
// a cell that is present but empty.
std::string Cell(const ParsedTable& t, std::string_view first, std::string_view column) {
  const RowMap* row = t.Find(first);
  if (!row) return "<no row>";
  auto it = row->find(column);
  return it == row->end() ? "<no column>" : it->second;
}

TEST(D2TableMgr, WindowsLineEndingsParseLikeLineFeeds) {
  const std::string lf = "units of money\nUnitsID\tPart\n0\tK\n1\t M \n";
  std::string crlf;
  for (char c : lf) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  const ParsedTable a = D2TableMgr::LoadTableByText("units", lf, 2, 3);
  const ParsedTable b = D2TableMgr::LoadTableByText("units", crlf, 2, 3);
  ASSERT_EQ(FirstCells(a), (std::vector<std::string>{"0", "1"}));
  ASSERT_EQ(FirstCells(b), FirstCells(a));
  for (const ParsedTable* t : {&a, &b}) {
    EXPECT_EQ(Cell(*t, "0", "Part"), "K");
    EXPECT_EQ(Cell(*t, "1", "Part"), "M");  // cells are trimmed, "\r" included
    // A stray "\r" must not show up as a third cell.
    EXPECT_EQ(t->Rows()[0].cells.size(), 2u);
  }
}

TEST(D2TableMgr, EmptyLinesDoNotCountButBlankLinesDo) {
  // Pieces: 1 "desc", 2 header, 3 "1\tx", 4 spaces (skipped, counted), 5 the short row.
  const std::string text = "desc\nA\tB\n\n\n1\tx\n   \nlonely\n2\ty";
  LogCapture log;
  // Both empty lines after the header vanish before numbering, so "1\tx" is piece 3 although it is
  // the fifth line of the text. The line of spaces takes number 4.
  const ParsedTable t = D2TableMgr::LoadTableByText("sign", text, 2, 3);
  EXPECT_EQ(FirstCells(t), (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "这是一个空行,表:sign , 行:5")) << "piece numbers shifted";
  EXPECT_EQ(t.Rows()[0].line, 3);
  // "lonely" is rejected but still uses up number 5, which leaves 6 for the last row.
  EXPECT_EQ(t.Rows()[1].line, 6);
}

TEST(D2TableMgr, ShortRowsAndMissingCells) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> rows;
    bool loggedEmpty;
  };
  // A single cell counts as an empty line only when the header names more than one column. The
  // split decides, not the content: "1\t" gives "1" and an empty second cell, and so passes.
  const std::vector<Case> cases = {
      {"one cell of several columns is an empty line", "d\nA\tB\tC\nsolo\n", {}, true},
      {"one cell of a one-column table is a row", "d\nA\nsolo\n", {"solo"}, false},
      {"two cells of three columns is a row", "d\nA\tB\tC\n1\t2\n", {"1"}, false},
      {"a trailing tab makes two cells", "d\nA\tB\tC\n1\t\n", {"1"}, false},
  };
  for (const Case& c : cases) {
    LogCapture log;
    const ParsedTable t = D2TableMgr::LoadTableByText("t", c.text, 2, 3);
    EXPECT_EQ(FirstCells(t), c.rows) << c.name;
    // Compares in both directions, so an accepted row must also leave no empty-line message.
    EXPECT_EQ(log.Contains("这是一个空行,表:t , 行:3"), c.loggedEmpty) << c.name;
  }
  // Cells beyond the row's end read as empty.
  const ParsedTable t = D2TableMgr::LoadTableByText("t", "d\nA\tB\tC\n1\t2\n", 2, 3);
  EXPECT_EQ(Cell(t, "1", "B"), "2");
  EXPECT_EQ(Cell(t, "1", "C"), "");
}

TEST(D2TableMgr, DuplicateFirstCellKeepsTheFirstRowAndGoesOn) {
  LogCapture log;
  const ParsedTable t = D2TableMgr::LoadTableByText("spin", "d\nK\tV\n1\tfirst\n1\tsecond\n2\tthird\n", 2, 3);
  EXPECT_EQ(FirstCells(t), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Cell(t, "1", "V"), "first");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "table:spin, key:1, line:4"));
}

TEST(D2TableMgr, HeaderIsTrimmedAndALaterSameNameWins) {
  // The last header name arrives as "A\r" and trims to "A", the same as the first. Both columns
  // then share one entry in the row, and "a2" from the right replaces "1" from the left. The row
  // is still found under its first cell, "1".
  const ParsedTable t = D2TableMgr::LoadTableByText("t", "d\n A \tB\tA\r\n1\tb\ta2\r\n", 2, 3);
  EXPECT_EQ(Cell(t, "1", "A"), "a2");
  EXPECT_EQ(Cell(t, "1", "B"), "b");
}

TEST(D2TableMgr, NoHeaderStopsAtTheFirstRow) {
  struct Case {
    const char* name;
    std::string text;
  };
  for (const Case& c : {Case{"blank header line", "d\n  \t \n1\tx\n"}, Case{"crlf blank header", "d\r\n\r\n1\tx\r\n"},
                        Case{"text too short", "only a description\n"}}) {
    LogCapture log;
    const ParsedTable t = D2TableMgr::LoadTableByText("offline", c.text, 2, 3);
    EXPECT_TRUE(t.empty()) << c.name;
    const bool hasRow = c.text.find("1\tx") != std::string::npos;
    EXPECT_EQ(log.Contains(LogLevel::Error, "ParseTable fieldCnt null(fieldLine: 2), name: offline"), hasRow)
        << c.name;
  }
}

TEST(D2TableMgr, MissingAssetGivesAnEmptyTable) {
  EXPECT_TRUE(D2TableMgr::LoadTable(nullptr, 2, 3).empty());
  const TextAsset asset{"units", "d\nUnitsID\tPart\n0\tK\n"};
  EXPECT_EQ(D2TableMgr::LoadTable(&asset, 2, 3).size(), 1u);
}

TEST(D2TableMgr, TableFileNameDropsRefAndLowersCase) {
  EXPECT_EQ(TableFileName(RefSign::kName), "sign");
  EXPECT_EQ(TableFileName(RefOffline::kName), "offline");
  // Only the leading "Ref" goes; the one inside "Refit" has to survive.
  EXPECT_EQ(TableFileName("RefRefit"), "refit");
}

TEST(D2TableMgr, SameParsedKeyLaterRowWinsInPlace) {
  // "01" and "1" are different first cells but the same key; the table keeps the first
  // row's position so that positional readers see a stable order.
  const ParsedTable t =
      D2TableMgr::LoadTableByText("units", "d\nUnitsID\tPart\n01\tfirst\n2\tM\n1\tK\n", 2, 3);
  // The first stage compares first cells as text, so "01" and "1" both pass and the clash appears
  // only when they are parsed to the number 1.
  ASSERT_EQ(t.size(), 3u);
  RefTable<int, RefUnits> table;
  LogCapture log;
  EXPECT_TRUE(D2TableMgr::LoadByTable(table, t));
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].UnitsID, 1);
  EXPECT_EQ(table[0].Part, "K");
  EXPECT_EQ(table[0].line, 5);
  EXPECT_EQ(table[1].Part, "M");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "LoadTable:<units> end !!! cnt:2"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(D2TableMgr, RowWithoutANumericKeyIsLoggedAndSkipped) {
  // A note row or a stray key must not overwrite the real row 0.
  const std::string text =
      "tiers\nMinTime\tMaxTime\tMultiple\n0\t1\t5\nnote\t9\t9\n\t8\t8\n1.5\t7\t7\n1\t2\t6\n";
  LogCapture log;
  RefTable<int, RefOffline> table;
  D2TableMgr::LoadByTable(table, D2TableMgr::LoadTableByText("offline", text, 2, 3));
  ASSERT_EQ(table.size(), 2u);
  ASSERT_NE(table.Find(0), nullptr);
  EXPECT_EQ(table.Find(0)->Multiple, 5);
  EXPECT_EQ(table.Find(1)->Multiple, 6);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "RefOffline key \"note\" in column MinTime is not a number (line 4)"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "offline表第4行解析错误 字段填写错误或是枚举不存在或是存在空行"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "offline表第5行解析错误"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "offline表第6行解析错误"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "LoadTable:<offline> end !!! cnt:2"));
  // The static must be null again after loading, even when rows were skipped. The parsed table
  // above was a temporary, so a pointer kept into it would dangle by now.
  EXPECT_EQ(RefBase::lineValue, nullptr);
}

TEST(D2TableMgr, RowWithoutTheKeyColumnIsSkipped) {
  LogCapture log;
  RefTable<int, RefSign> table;
  // The key is looked up by column name, not taken from the first cell: the header says "Days"
  // instead of "Day", so the "1" below it is no key.
  D2TableMgr::LoadByTable(table, D2TableMgr::LoadTableByText("sign", "d\nDays\tLevel\n1\t2\n", 2, 3));
  EXPECT_TRUE(table.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sign表第3行解析错误"));
}

}  // namespace
}  // namespace lapyard
