// The tables shipped in data/refdata/ hold what the managers take for granted: row counts,
// key ranges, enumeration names, keys that are also save keys, and a display text in every
// language for each key the game shows. The tables are loaded through the game's own loader,
// so a cell the loader would misread fails here and not on a player's device.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/refdata/D2TableMgr.h"
#include "core/refdata/RefDataMgr.h"
#include "core/refdata/RefFacility.h"
#include "core/refdata/RefLanguage.h"
#include "core/refdata/RefOffline.h"
#include "core/refdata/RefPurch.h"
#include "core/refdata/RefRefit.h"
#include "core/refdata/RefSign.h"
#include "core/refdata/RefSpin.h"
#include "core/refdata/RefTeach.h"
#include "core/refdata/RefUnits.h"
#include "core/tool/NumberText.h"
#include "core/tool/ToolMgr.h"
#include "engine/base/Log.h"
#include "engine/res/Resources.h"

namespace lapyard {
namespace {

using Problems = std::vector<std::string>;

// Lines other than information written while the nine tables load: every one of them is a
// cell, key or row that the game would silently read as a default or drop.
const Problems& LoadProblems() {
  // The static runs the load once per process, on the first call; later calls return the same list
  // and do not touch the tables again.
  static const Problems problems = [] {
    engine::Resources::SetRoot(LAPYARD_DATA_DIR);
    // The capture has to exist before LoadAllNow, or the loader's lines would be missed. The load
    // also fills each table's cacheMap, which the checks below read directly.
    engine::LogCapture log;
    RefDataMgr::Instance().LoadAllNow();
    Problems out;
    for (const engine::LogCapture::Line& line : log.Lines()) {
      if (line.level != engine::LogLevel::Info) out.push_back(line.text);
    }
    return out;
  }();
  return problems;
}

// Records a failure and carries on, so one run lists every problem of a table. The message is
// built by the caller even when ok is true, so it must not read through a pointer or index that
// the condition has just found bad; such cases need a guard before the call.
void Expect(Problems& p, bool ok, std::string what) {
  if (!ok) p.push_back(std::move(what));
}

std::string Num(int64_t v) { return IntText(v); }

// Game rules the content has to fit.
constexpr int kSkinCount = 24;          // skins 0..23
// The last level of a refit has to need a grade below this. With UnlockLevel 10, AddLevel 5 and
// MaxLevel 8 that is 10 + 5 x 7 = 45, which passes; a MaxLevel of 9 gives 50 and fails.
constexpr int kWorldLevel = 50;         // grades between two worlds
// The SpeedUp refit's MaxLevel must be at least this, or no player could reach the variants.
constexpr int kPathVariantLevel = 3;    // speed-up level from which the lap variants run
constexpr int kOfflineTiers = 9;        // hours 0..7, then the rate beyond eight hours
constexpr int kSpinSectors = 6;         // 60 degrees each
constexpr int kSignDays = 7;
constexpr int kTeachSteps = 13;

// ---------------------------------------------------------------------------------------

Problems CheckLoad() {
  // Works on a copy, so the lines added here do not end up in the shared list that LoadProblems
  // hands out.
  Problems p = LoadProblems();
  const std::pair<const char*, size_t> sizes[] = {
      {"sign", RefSign::cacheMap.size()},       {"refit", RefRefit::cacheMap.size()},
      {"teach", RefTeach::cacheMap.size()},     {"units", RefUnits::cacheMap.size()},
      {"offline", RefOffline::cacheMap.size()}, {"language", RefLanguage::cacheMap.size()},
      {"spin", RefSpin::cacheMap.size()},       {"purch", RefPurch::cacheMap.size()},
      {"facility", RefFacility::cacheMap.size()},
  };
  // A table without rows is reported in its own right, whether or not the loader wrote a line
  // about it.
  for (const auto& [name, n] : sizes) Expect(p, n > 0, std::string(name) + " is empty");
  return p;
}

// Row i holds the suffix for 1000 to the power i + 1, so the order of the rows carries the
// meaning: K is row 0, T is row 3 and aa is row 4. The check goes over the keys, then the
// spelling, then the text the formatter really shows.
Problems CheckUnits() {
  Problems p;
  const auto& t = RefUnits::cacheMap;
  for (size_t i = 0; i < t.size(); ++i) {
    Expect(p, t[i].UnitsID == static_cast<int>(i), "row " + Num(static_cast<int64_t>(i)) + " has key " + Num(t[i].UnitsID));
  }
  const char* first[] = {"K", "M", "B", "T"};
  for (size_t i = 0; i < 4 && i < t.size(); ++i) Expect(p, t[i].Part == first[i], "row " + Num(static_cast<int64_t>(i)) + " is " + t[i].Part);
  // After T the suffixes run aa, ab, ... az, ba ...: each the successor of the one before.
  for (size_t i = 4; i < t.size(); ++i) {
    const std::string& s = t[i].Part;
    const bool letters = s.size() == 2 && s[0] >= 'a' && s[0] <= 'z' && s[1] >= 'a' && s[1] <= 'z';
    Expect(p, letters, "row " + Num(static_cast<int64_t>(i)) + " \"" + s + "\" is not two small letters");
    // The position below is worked out from two letters, so a malformed suffix is reported once
    // and skipped.
    if (!letters) continue;
    // Reads the two letters as a number in base 26: aa is 0 and belongs in row 4, az is 25 in row
    // 29, ba is 26 in row 30. A missing, repeated or swapped suffix shifts the count and is
    // reported from there on.
    const int code = (s[0] - 'a') * 26 + (s[1] - 'a');
    Expect(p, code == static_cast<int>(i) - 4, "row " + Num(static_cast<int64_t>(i)) + " \"" + s + "\" breaks the aa, ab, ... run");
  }
  // Through the game's own formatter: every group from thousands to at least 1e60 gets its
  // suffix; only the last row is a spare that the formatter never reaches.
  const int shownGroups = std::max(20, static_cast<int>(t.size()) - 1);
  for (int n = 1; n <= shownGroups; ++n) {
    // 1.5 keeps the expected text short and exact: n = 1 gives 1500, shown as 1.5K, and n = 5
    // gives 1.5e15, shown as 1.5aa from row 4. The suffix for n is in row n - 1, and the size test
    // below keeps that index inside the table.
    const std::string shown = ToolMgr::ACNum(1.5 * std::pow(1000.0, n), false, 3);
    const std::string want = static_cast<size_t>(n) <= t.size() ? "1.5" + t[static_cast<size_t>(n) - 1].Part : "1.5?";
    Expect(p, shown == want, "1.5e" + Num(3 * n) + " shows as \"" + shown + "\", not \"" + want + "\"");
  }
  return p;
}

// The key of each tier is its hour, counted from 0 without gaps, so with nine tiers the last key
// is 8. Later tiers may pay nothing, but the first must pay something.
Problems CheckOffline() {
  Problems p;
  const auto& t = RefOffline::cacheMap;
  Expect(p, t.size() == kOfflineTiers, Num(static_cast<int64_t>(t.size())) + " tiers");
  for (size_t i = 0; i < t.size(); ++i) {
    const RefOffline& r = t[i];
    Expect(p, r.MinTime == static_cast<int>(i), "tier " + Num(static_cast<int64_t>(i)) + " has key " + Num(r.MinTime));
    Expect(p, r.Multiple >= 0, "tier " + Num(r.MinTime) + " pays a negative multiple");
    // A longer absence never earns more per hour than a shorter one.
    if (i > 0) Expect(p, r.Multiple <= t[i - 1].Multiple, "tier " + Num(r.MinTime) + " pays more than the hour before");
  }
  Expect(p, !t.empty() && t[0].Multiple > 0, "the first hour away pays nothing");
  return p;
}

Problems CheckRefit() {
  Problems p;
  const auto& t = RefRefit::cacheMap;
  std::set<std::string> des;
  int speedUpRows = 0;
  int speedBoostRows = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const RefRefit& r = t[i];
    const std::string id = Num(r.RefitID);
    // The id must match the position as well, so a row inserted in the middle is reported even if
    // its own id is unused.
    Expect(p, r.RefitID == 1001 + static_cast<int>(i), "row " + Num(static_cast<int64_t>(i)) + " has id " + id);
    // insert returns false in second when the text is already in the set, which is how a repeated
    // Des is found. An empty text stops at the first condition and is not inserted.
    Expect(p, !r.Des.empty() && des.insert(r.Des).second, id + ": Des \"" + r.Des + "\" is empty or used twice");
    Expect(p, r.MaxLevel >= 1, id + ": MaxLevel below 1");
    Expect(p, r.BasePrice > 0 && r.CostMul > 0, id + ": price does not rise with the level");
    Expect(p, r.UnlockLevel >= 1 && r.AddLevel >= 0, id + ": unlock grades out of range");
    Expect(p, r.ViewLevel >= 1, id + ": ViewLevel below 1");
    // Every level of a world's refit can be bought before the next world opens.
    Expect(p, r.UnlockLevel + r.AddLevel * (r.MaxLevel - 1) < kWorldLevel, id + ": last level needs a grade of the next world");
    // The type and the text "Speed boost" must name the same single row. Checking the text here
    // and counting both afterwards also catches a table with no SpeedUp row, and a second row that
    // has the text but another type.
    if (r.RefitType == RefitType::SpeedUp) {
      ++speedUpRows;
      Expect(p, r.Des == "Speed boost", id + ": the SpeedUp row is not \"Speed boost\"");
      Expect(p, r.MaxLevel >= kPathVariantLevel, id + ": SpeedUp MaxLevel " + Num(r.MaxLevel) + " never reaches the lap variants");
    }
    if (r.Des == "Speed boost") ++speedBoostRows;
  }
  Expect(p, t.Contains(1002), "no balloon refit 1002");
  Expect(p, speedUpRows == 1, Num(speedUpRows) + " SpeedUp rows");
  Expect(p, speedBoostRows == 1, Num(speedBoostRows) + " \"Speed boost\" rows");
  return p;
}

Problems CheckTeach() {
  Problems p;
  const auto& t = RefTeach::cacheMap;
  // The size and the look-ups of steps 1 to 13 work together: if there are 13 rows and each of
  // these steps is found, no row is left for a step outside that range.
  Expect(p, t.size() == kTeachSteps, Num(static_cast<int64_t>(t.size())) + " steps");
  std::set<std::string> des;
  for (int step = 1; step <= kTeachSteps; ++step) {
    const RefTeach* r = t.Find(step);
    Expect(p, r != nullptr, "step " + Num(step) + " missing");
    // The checks below read through r, and so do their messages, so a missing step has to stop
    // here.
    if (!r) continue;
    Expect(p, r->Level >= 1, "step " + Num(step) + ": Level below 1");
    // With no time to count the step never announces itself.
    Expect(p, r->Time > 0, "step " + Num(step) + ": Time not positive");
    Expect(p, !r->Des.empty() && des.insert(r->Des).second, "step " + Num(step) + ": Des \"" + r->Des + "\" is empty or used twice");
  }
  return p;
}

Problems CheckSpin() {
  Problems p;
  const auto& t = RefSpin::cacheMap;
  Expect(p, t.size() == kSpinSectors, Num(static_cast<int64_t>(t.size())) + " sectors");
  int gold = 0;
  // The sum is 64 bits wide, so adding up large weights cannot overflow the int that each row
  // holds.
  int64_t sum = 0;
  for (const RefSpin& r : t) {
    const std::string id = "sector " + Num(r.SpinID);
    // A weight of 0 is allowed for a single sector; the sum below must still be positive, so at
    // least one sector has a weight above 0.
    Expect(p, r.Weight >= 0, id + ": negative weight");
    sum += r.Weight;
    // The else below belongs to this if: gold sectors are counted, and their RewardNum is not
    // looked at.
    if (r.RewardType == RewardType::Gold) ++gold;
    // Every sector but gold shows "x" and its RewardNum; diamond sectors pay it.
    else Expect(p, r.RewardNum > 0, id + ": RewardNum not positive");
  }
  Expect(p, gold >= 1, "no Gold sector for the free first spin");
  Expect(p, sum > 0, "weights sum to " + Num(sum));
  return p;
}

Problems CheckSign() {
  Problems p;
  const auto& t = RefSign::cacheMap;
  Expect(p, t.size() == kSignDays, Num(static_cast<int64_t>(t.size())) + " days");
  for (size_t i = 0; i < t.size(); ++i) {
    const RefSign& r = t[i];
    const std::string day = "day " + Num(r.DayID);
    // Days count from 1 while rows count from 0, so row 0 must be day 1 and row 6 day 7.
    Expect(p, r.DayID == static_cast<int>(i) + 1, "row " + Num(static_cast<int64_t>(i)) + " is " + day);
    Expect(p, r.RewardNum > 0, day + ": RewardNum not positive");
    Expect(p, !r.IconName.empty(), day + ": no icon");
    Expect(p, r.Level == 1 || r.Level == 2, day + ": Level " + Num(r.Level) + " is neither normal (1) nor wide (2)");
    // SkinID matters only on days that give a skin; on other days its value is not checked.
    if (r.SignType == SignType::Skin) {
      Expect(p, r.SkinID >= 0 && r.SkinID < kSkinCount, day + ": skin " + Num(r.SkinID) + " does not exist");
    }
  }
  return p;
}

Problems CheckPurch() {
  Problems p;
  // Rows counted by reward type. Reading a type that no row has creates an entry of 0, so the loop
  // at the end reports a missing product as "0 rows".
  std::map<IAPRewardType, int> kinds;
  std::set<std::string> ids;
  for (const RefPurch& r : RefPurch::cacheMap) {
    const std::string id = "product " + Num(r.PurchID);
    ++kinds[r.IAPRewardType];
    Expect(p, r.IAPRewardType != IAPRewardType::None, id + ": gives nothing");
    for (const std::string* pid : {&r.ProductAndroidID, &r.ProductIOSID}) {
      // "lapyard." has 8 characters, so the length test demands at least one more after the
      // prefix.
      Expect(p, pid->starts_with("lapyard.") && pid->size() > 8, id + ": product id \"" + *pid + "\" is not one of ours");
    }
    // Only the Android ids go into the set, so a product may use one id for both stores without
    // being reported as a repeat.
    Expect(p, ids.insert(r.ProductAndroidID).second, id + ": product id " + r.ProductAndroidID + " used twice");
    Expect(p, !r.Display.empty() && !r.IconName.empty(), id + ": no title or icon");
    // A Restore row sells nothing, so it needs ids, a title and an icon, but no price and no
    // particular product kind.
    if (r.IAPRewardType == IAPRewardType::Restore) continue;
    Expect(p, r.Price > 0, id + ": no price");
    // The seven-day remove-ads can be bought again, so it is consumed like diamonds.
    const bool consumable = r.IAPRewardType == IAPRewardType::Diamond || r.IAPRewardType == IAPRewardType::RemoveAdsLimit;
    // The kind follows from the reward: Diamond and RemoveAdsLimit must be Consumable and every
    // other reward that is sold NonConsumable. A new reward that can be bought repeatedly has to
    // be added to the condition above.
    Expect(p, r.ProductType == (consumable ? ProductType::Consumable : ProductType::NonConsumable),
           id + ": product kind " + std::string(EnumName(r.ProductType)));
    if (r.IAPRewardType == IAPRewardType::Diamond) Expect(p, r.RewardNum > 0, id + ": a diamond pack of no diamonds");
  }
  for (IAPRewardType k : {IAPRewardType::RemoveAds, IAPRewardType::RemoveAdsLimit, IAPRewardType::RemoveAdsPlus,
                          IAPRewardType::Restore}) {
    // Exactly one row of each of these four is required, while diamond packs may be as many as
    // wanted but at least one.
    Expect(p, kinds[k] == 1, Num(kinds[k]) + " rows of " + std::string(EnumName(k)));
  }
  Expect(p, kinds[IAPRewardType::Diamond] >= 1, "no diamond pack");
  return p;
}

Problems CheckFacility() {
  Problems p;
  // The window pairs its pages with the rows by position.
  const FacilitiesType pages[] = {FacilitiesType::Station, FacilitiesType::Refit, FacilitiesType::Manager,
                                  FacilitiesType::Ultra};
  const auto& t = RefFacility::cacheMap;
  Expect(p, t.size() == std::size(pages), Num(static_cast<int64_t>(t.size())) + " pages");
  std::set<std::string> keys;
  for (size_t i = 0; i < t.size(); ++i) {
    const RefFacility& r = t[i];
    const std::string id = "page " + Num(r.FacilityID);
    // A wrong number of pages is recorded above but does not end the check, so this guard keeps a
    // fifth row from reading past the array.
    if (i < std::size(pages)) {
      Expect(p, r.FacilitiesType == pages[i], id + " at position " + Num(static_cast<int64_t>(i)) + " is " +
                                                  std::string(EnumName(r.FacilitiesType)));
    }
    // Looks into the teach table, which is filled by then because one load reads all nine tables.
    Expect(p, RefTeach::cacheMap.Contains(r.TeachIndex), id + ": tutorial step " + Num(r.TeachIndex) + " does not exist");
    Expect(p, !r.ShowKey.empty() && keys.insert(r.ShowKey).second, id + ": ShowKey empty or used twice");
    Expect(p, !r.Des.empty(), id + ": no caption");
  }
  return p;
}

// The readers turn a number cell they cannot read ("12.5" in an integer column, an empty
// cell) into 0 without a word, and ignore columns they do not know; so the cells are also
// checked as written, split by the game's own parser.
enum class Cell { Text, Int, Float, Bool };

// The expected header of one table: the file's name under refdata/ and each column with the way
// its cells are read. The names are those written in the file, which can differ from the field, as
// Day does from DayID.
struct TableColumns {
  std::string_view file;
  std::vector<std::pair<std::string_view, Cell>> columns;
};

// A column added to or removed from a table must be changed here too, or CheckCellsAsWritten
// reports that the columns differ. The order within a list does not matter, because the names are
// compared as sets.
const std::vector<TableColumns>& Schemas() {
  using enum Cell;
  static const std::vector<TableColumns> schemas = {
      {"sign", {{"Day", Int}, {"SignType", Text}, {"RewardNum", Int}, {"SkinID", Int}, {"IconName", Text}, {"Level", Int}}},
      {"refit",
       {{"RefitID", Int}, {"Des", Text}, {"RefitType", Text}, {"AdditionNum", Float}, {"BasePrice", Float},
        {"CostMul", Float}, {"MaxLevel", Int}, {"UnlockLevel", Int}, {"ViewLevel", Int}, {"AddLevel", Int}, {"Mul", Bool}}},
      {"teach", {{"TeachIndex", Int}, {"Level", Int}, {"Time", Float}, {"Des", Text}}},
      {"units", {{"UnitsID", Int}, {"Part", Text}}},
      {"offline", {{"MinTime", Int}, {"MaxTime", Int}, {"Multiple", Int}}},
      {"language",
       {{"Key", Text}, {"CN", Text}, {"DE", Text}, {"ES", Text}, {"FR", Text}, {"ID", Text}, {"IT", Text}, {"JA", Text},
        {"KO", Text}, {"PT", Text}, {"RU", Text}, {"TH", Text}, {"TR", Text}, {"VI", Text}, {"ZH_TW", Text}}},
      {"spin", {{"SpinID", Int}, {"RewardType", Text}, {"RewardNum", Int}, {"Weight", Int}, {"Des", Text}}},
      {"purch",
       {{"PurchID", Int}, {"RewardIAPType", Text}, {"Price", Float}, {"RewardNum", Int}, {"Des", Text}, {"Display", Text},
        {"ProductIOSID", Text}, {"ProductAndroidID", Text}, {"IconName", Text}, {"ProductType", Text}}},
      {"facility", {{"FacilityID", Int}, {"FacilitiesType", Text}, {"Des", Text}, {"ShowKey", Text}, {"TeachIndex", Int}}},
  };
  return schemas;
}

bool ReadsAsWritten(Cell kind, const std::string& text) {
  // The parsed numbers are thrown away; only whether the game's own readers accept the text
  // counts. Bool has to be spelled exactly "true" or "false", so "True" or "1" fails.
  int32_t i = 0;
  float f = 0;
  switch (kind) {
    case Cell::Text: return true;
    case Cell::Int: return RefBase::TryParseInt(text, i);
    case Cell::Float: return RefBase::TryParseFloat(text, f);
    case Cell::Bool: return text == "true" || text == "false";
  }
  return false;
}

// Works on the raw text of each file and not on cacheMap, because after loading a 0 from a bad
// cell looks like a 0 that was meant.
Problems CheckCellsAsWritten() {
  Problems p;
  engine::Resources::SetRoot(LAPYARD_DATA_DIR);
  for (const TableColumns& schema : Schemas()) {
    const std::string file(schema.file);
    const std::optional<std::string> text = engine::Resources::LoadText("refdata/" + file);
    if (!text) {
      // A missing or empty table is noted and the loop moves on, so the remaining files are still
      // checked.
      p.push_back(file + ": missing");
      continue;
    }
    // Line feeds only, no blank lines: a blank line 2 would leave the table without a header.
    Expect(p, text->find('\r') == std::string::npos, file + ": carriage returns");
    Expect(p, text->find("\n\n") == std::string::npos && !text->starts_with('\n'), file + ": blank lines");
    const ParsedTable parsed = D2TableMgr::LoadTableByText(file, *text, 2, 3);
    if (parsed.empty()) {
      p.push_back(file + ": no rows");
      continue;
    }
    std::set<std::string, std::less<>> header;
    // The column names are taken from the cells of the first row, which is why a table without
    // rows has to be skipped before this point.
    for (const auto& [name, value] : parsed.Rows().front().cells) header.insert(name);
    std::set<std::string, std::less<>> expected;
    for (const auto& [name, kind] : schema.columns) expected.insert(std::string(name));
    // Comparing whole sets finds both a column that is missing and one that the schema does not
    // know.
    Expect(p, header == expected, file + ": columns differ from the row type's");
    for (const ParsedRow& row : parsed.Rows()) {
      for (const auto& [name, kind] : schema.columns) {
        auto cell = row.cells.find(name);
        // A column missing from the header has been reported once above; skipping it here avoids
        // another line for every row.
        if (cell == row.cells.end()) continue;
        Expect(p, ReadsAsWritten(kind, cell->second),
               file + " line " + Num(row.line) + " " + std::string(name) + ": \"" + cell->second + "\" does not read as written");
      }
    }
  }
  return p;
}

// ---------------------------------------------------------------------------------------

constexpr std::string_view kColumns[] = {"CN", "DE", "ES", "FR", "ID", "IT", "JA",
                                         "KO", "PT", "RU", "TH", "TR", "VI", "ZH_TW"};
// Columns whose script is not Latin: a text there with no other letters is English left over.
constexpr std::string_view kOtherScripts[] = {"CN", "JA", "KO", "RU", "TH", "ZH_TW"};

// Characters that differ between the two Chinese scripts, simplified first.
constexpr std::pair<std::string_view, std::string_view> kHanPairs[] = {
    {"国", "國"}, {"时", "時"}, {"间", "間"}, {"车", "車"}, {"费", "費"}, {"级", "級"}, {"经", "經"},
    {"验", "驗"}, {"币", "幣"}, {"钻", "鑽"}, {"开", "開"}, {"关", "關"}, {"购", "購"}, {"买", "買"},
    {"复", "復"}, {"广", "廣"}, {"获", "獲"}, {"领", "領"}, {"离", "離"}, {"线", "線"}, {"奖", "獎"},
    {"飞", "飛"}, {"动", "動"}, {"击", "擊"}, {"订", "訂"}, {"单", "單"}, {"长", "長"}, {"装", "裝"},
    {"饰", "飾"}, {"区", "區"}, {"极", "極"}, {"戏", "戲"}, {"欢", "歡"}, {"来", "來"}, {"这", "這"},
    {"个", "個"}, {"错", "錯"}, {"过", "過"}, {"们", "們"}, {"吗", "嗎"}, {"请", "請"}, {"检", "檢"},
    {"记", "記"}, {"录", "錄"}, {"双", "雙"}, {"减", "減"}, {"辆", "輛"}, {"顾", "顧"}, {"队", "隊"},
    {"频", "頻"}, {"数", "數"}, {"满", "滿"}, {"钟", "鐘"}, {"锁", "鎖"}, {"灯", "燈"}, {"热", "熱"},
    {"气", "氣"}, {"喷", "噴"}, {"发", "發"}, {"现", "現"}, {"宝", "寶"}, {"坏", "壞"}, {"试", "試"},
};

// Steps through the text one character at a time. The leading bits of the first byte give the
// length, and each further byte must start with the bits 10. For "ä", the bytes C3 A4, C3 shifted
// right by 5 is 6, so the length is 2, and A4 & C0 = 80 fits.
bool ValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // Length 0 means a byte that cannot start a character, such as a stray continuation byte. The
    // second test catches a character cut off at the end, before the loop below would read past
    // it.
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

// "{0}", "{1}" ... in order of appearance, sorted; and the count of the two characters "\n".
std::pair<std::vector<std::string>, int> Markers(std::string_view s) {
  std::vector<std::string> holes;
  int breaks = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // Looks for a backslash followed by the letter n, as typed in the table, not for a real line
    // feed.
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') ++breaks;
    if (s[i] != '{') continue;
    size_t j = i + 1;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
    // At least one digit and a closing brace are required, so "{}" and "{name}" are not counted.
    // For "current valid time:{0}{1}" the result is {0} and {1} with no breaks.
    if (j > i + 1 && j < s.size() && s[j] == '}') holes.emplace_back(s.substr(i, j - i + 1));
  }
  // Sorted so that a translation may put the placeholders in another order. Repeats are kept, so a
  // text that uses {0} twice does not match a key that has it once.
  std::sort(holes.begin(), holes.end());
  return {holes, breaks};
}

Problems CheckLanguageRows() {
  Problems p;
  for (const RefLanguage& r : RefLanguage::cacheMap) {
    const std::string key = "\"" + r.Key + "\"";
    Expect(p, !r.Key.empty() && ValidUtf8(r.Key), key + ": empty or not UTF-8");
    // The key is itself the English text, so its markers are the pattern that every translation
    // must match; this is also why kColumns has no English column.
    const auto want = Markers(r.Key);
    for (std::string_view column : kColumns) {
      const std::string* text = r.Column(column);
      const std::string where = key + " " + std::string(column);
      // Column may return no text at all. The checks below read through the pointer, so an absent
      // or empty translation is reported and skipped.
      if (!text || text->empty()) {
        p.push_back(where + ": no translation");
        continue;
      }
      Expect(p, ValidUtf8(*text), where + ": not UTF-8");
      Expect(p, Markers(*text) == want, where + ": placeholders or line breaks differ from the key: " + *text);
      if (std::find(std::begin(kOtherScripts), std::end(kOtherScripts), column) != std::end(kOtherScripts)) {
        // In UTF-8 every byte of a character outside ASCII is 0x80 or above, so one such byte is
        // enough. Without the cast a signed char would be negative there and the comparison would
        // never be true.
        const bool native = std::any_of(text->begin(), text->end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        // A pattern of placeholders and punctuation alone ("{0}: {1}") has no letters to translate.
        const bool letters = std::any_of(text->begin(), text->end(), [](char c) {
          return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        });
        // "Max" left in the JA column has letters but no byte from 0x80 up, so it is reported.
        Expect(p, native || !letters, where + ": left in Latin letters: " + *text);
      }
    }
    // Each pair is used in both directions: 車 may not appear in CN, nor 车 in ZH_TW. Searching by
    // bytes is enough, because a whole UTF-8 character cannot match in the middle of another.
    for (const auto& [simplified, traditional] : kHanPairs) {
      Expect(p, r.CN.find(traditional) == std::string::npos, key + " CN: traditional " + std::string(traditional) + " in " + r.CN);
      Expect(p, r.ZH_TW.find(simplified) == std::string::npos, key + " ZH_TW: simplified " + std::string(simplified) + " in " + r.ZH_TW);
    }
  }
  return p;
}

// Keys the game's code passes to the language table.
constexpr std::string_view kShownKeys[] = {
    // worlds
    "USA", "France", "UK", "Canada", "Australia", "Germany", "China", "Barbados",
    // station and waiting-area statistics
    "Speed", "Earnings", "Cars", "Customers", "Queue", "Frequency", "More people",
    // levels, units, prices
    "Lv", "LV", "Level", "min", "s", "Unlock", "Max", "Day {0}",
    // refits
    "Gold coins", "Speed boost zone", "Speed boost",
    // bonuses and the lucky wheel
    "Double speed", "Double coins", "Double EXP", "Diamonds", "Free", "Free next time", "Coins", "Exp",
    "Increased earnings!",
    // skins
    "Get a new car", "New cars can get {0}% more coins", "UNLOCK",
    // collect, unlock and tip windows
    "Collect", "Upgrade", "Welcome back", "Unlock new roads!", "The accessory has been upgraded!",
    "Unlock new decorations!", "Unlock new world progress", "Car is slowing down", "Saboteur will destroying road",
    "Stop him",
    // shop, restore, remove-ads and rating
    "Restore", "Purchase restored!", "No purchase found.", "Please check your Apple ID.", "Do you like our game?",
    "current valid time:{0}{1}", "Free attempts today",
    // notifications
    "New World Unlocked! Login to check Please!", "Collected enough gold, do you want to see?",
    "Hey Boss! It's time to upgrade more cars.", "Let's discover more treasures!",
    // orders
    "Time left", "Time remaining", "You missed the deadline for this order.", "Would you like some extra time?",
    // settings
    "Sound", "Vibration", "On", "Off",
    // super manager and ultra pages
    "Add time", "Automatic upgrade and purchase", "Automatic click to speed up", "Automatic defense against thieves",
    "Automatically collect orders", "Automatically click free flight rewards", "Flight reward", "Offline reward",
};

Problems CheckLanguageKeys() {
  Problems p;
  // The fixed list covers the texts that stand in the code, so a new one there has to be added to
  // kShownKeys by hand. Texts that come from tables are collected below and follow the tables by
  // themselves.
  std::vector<std::string> keys(std::begin(kShownKeys), std::end(kShownKeys));
  // Texts of the other tables that are shown through the language table.
  for (const RefRefit& r : RefRefit::cacheMap) keys.push_back(r.Des);
  for (const RefFacility& r : RefFacility::cacheMap) keys.push_back(r.Des);
  for (const RefPurch& r : RefPurch::cacheMap) keys.push_back(r.Display);
  for (const std::string& k : keys) Expect(p, RefLanguage::cacheMap.Contains(k), "no text for \"" + k + "\"");
  return p;
}

// These texts are preference keys of players' saves (refit levels, taught steps, revealed
// pages), and refit rows are also saved by position: renaming or reordering one loses the
// progress stored under it. New rows may only be added after these.
Problems CheckSaveKeys() {
  // The lists below repeat the shipped values on purpose: they are compared with the tables, so a
  // changed key fails here before it can part a save from its progress.
  Problems p;
  const std::pair<int, std::string_view> refits[] = {{1001, "Street lights"}, {1002, "Hot-air balloon"},
                                                     {1003, "Billboard"},     {1004, "Speed boost"},
                                                     {1005, "Fountain"},      {1006, "Grandstand"}};
  // Runs over the expected list and not the table, so rows added at the end pass. Position, id and
  // text must all match, and the size test comes first so that a shortened table is not read past
  // its end.
  for (size_t i = 0; i < std::size(refits); ++i) {
    const auto& [id, des] = refits[i];
    const bool same = i < RefRefit::cacheMap.size() && RefRefit::cacheMap[i].RefitID == id && RefRefit::cacheMap[i].Des == des;
    Expect(p, same, "refit row " + Num(static_cast<int64_t>(i)) + " is no longer " + Num(id) + " \"" + std::string(des) + "\"");
  }
  const std::pair<int, std::string_view> steps[] = {
      {1, "TeachCar"},   {2, "TeachBottom"}, {3, "TeachFlyBonus"}, {4, "TeachFabric"}, {5, "TeachSkin"},
      {6, "TeachBonus"}, {7, "TeachRefit"},  {8, "TeachWorld"},    {9, "TeachBoost"},  {10, "TeachSpin"},
      {11, "TeachOrder"}, {12, "TeachManager"}, {13, "TeachUltra"}};
  // Steps and pages are found by key, so unlike refits they may change places. The messages use
  // only the expected values, which keeps them valid when the row is missing and r is null.
  for (const auto& [step, des] : steps) {
    const RefTeach* r = RefTeach::cacheMap.Find(step);
    Expect(p, r && r->Des == des, "step " + Num(step) + " is no longer saved as \"" + std::string(des) + "\"");
  }
  const std::pair<int, std::string_view> pages[] = {{1, "FacilityShow_Station"}, {2, "FacilityShow_Refit"},
                                                    {3, "FacilityShow_Manager"}, {4, "FacilityShow_Ultra"}};
  for (const auto& [id, key] : pages) {
    const RefFacility* r = RefFacility::cacheMap.Find(id);
    Expect(p, r && r->ShowKey == key, "page " + Num(id) + " is no longer saved as \"" + std::string(key) + "\"");
  }
  // Step and page flags share one store.
  std::set<std::string> all;
  // One set runs through both loops, so a step's Des that equals a page's ShowKey is caught as
  // well as a repeat within one table.
  for (const RefTeach& r : RefTeach::cacheMap) Expect(p, all.insert(r.Des).second, "\"" + r.Des + "\" saved twice");
  for (const RefFacility& r : RefFacility::cacheMap) Expect(p, all.insert(r.ShowKey).second, "\"" + r.ShowKey + "\" saved twice");
  return p;
}

// ---------------------------------------------------------------------------------------

struct ContentCheck {
  // Becomes the last part of the test's name, so it must be unique and use only letters, digits
  // and underscores, as GoogleTest requires.
  const char* name;
  // Returns the problems found; an empty list means that the check passed.
  Problems (*run)();
};

// A check runs only if it is listed here; writing the function alone is not enough.
const ContentCheck kChecks[] = {
    {"LoadsWithoutProblems", CheckLoad},
    {"CellsAsWritten", CheckCellsAsWritten},
    {"Units", CheckUnits},
    {"Offline", CheckOffline},
    {"Refit", CheckRefit},
    {"Teach", CheckTeach},
    {"Spin", CheckSpin},
    {"Sign", CheckSign},
    {"Purch", CheckPurch},
    {"Facility", CheckFacility},
    {"LanguageRows", CheckLanguageRows},
    {"LanguageKeys", CheckLanguageKeys},
    {"SaveKeys", CheckSaveKeys},
};

// GoogleTest finds this function through the type's namespace and uses it to print the parameter;
// without it, messages would show the raw bytes of the struct.
void PrintTo(const ContentCheck& check, std::ostream* os) { *os << check.name; }

// Needs no state of its own: the tables are static, and the parameter says which check to run.
class ShippedContent : public ::testing::TestWithParam<ContentCheck> {};

TEST_P(ShippedContent, Holds) {
  // Fills the tables before the check reads them. Without this call a check run alone through a
  // filter, such as Units, would find them empty.
  LoadProblems();
  const Problems problems = GetParam().run();
  std::string all;
  // All problems go into one message, so a single run shows everything to be corrected in a table.
  for (const std::string& s : problems) all += "\n  " + s;
  EXPECT_TRUE(problems.empty()) << problems.size() << " problem(s):" << all;
}

// Turns each entry into its own test, named for example Tables/ShippedContent.Holds/Units, so one
// table can be run or fail without the others.
INSTANTIATE_TEST_SUITE_P(Tables, ShippedContent, ::testing::ValuesIn(kChecks),
                         [](const ::testing::TestParamInfo<ContentCheck>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lapyard
