// The typed cell readers, seen through the row types that use them.

#include <gtest/gtest.h>

#include <string>

#include "core/refdata/D2TableMgr.h"
#include "core/refdata/RefFacility.h"
#include "core/refdata/RefLanguage.h"
#include "core/refdata/RefOffline.h"
#include "core/refdata/RefPurch.h"
#include "core/refdata/RefRefit.h"
#include "core/refdata/RefSign.h"
#include "core/refdata/RefSpin.h"
#include "core/refdata/RefTeach.h"
#include "core/refdata/RefUnits.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Runs both stages for one row type. The table name is derived from the type's own kName, and the
// key type comes from the row type, so the same helper serves numeric and text keys.
template <class T>
void Load(RefTable<typename T::KeyType, T>& table, const std::string& text) {
  D2TableMgr::LoadByTable(table, D2TableMgr::LoadTableByText(TableFileName(T::kName), text, 2, 3));
}

const std::string kRefitHeader =
    "refits\nRefitID\tDes\tRefitType\tAdditionNum\tBasePrice\tCostMul\tMaxLevel\tUnlockLevel\tViewLevel\tAddLevel\tMul\n";

TEST(RefReaders, RefitRowReadsEveryType) {
  RefTable<int, RefRefit> t;
  LogCapture log;
  // Chosen to leave the plain forms: a lower-case enum name, an exponent in "1e3" for 1000, and an
  // upper-case bool.
  Load(t, kRefitHeader + "1002\tBalloon\tspeedup\t0.25\t1e3\t12.5\t3\t5\t4\t1\tTRUE\n");
  const RefRefit* r = t.Find(1002);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Des, "Balloon");
  EXPECT_EQ(r->RefitType, RefitType::SpeedUp);
  EXPECT_FLOAT_EQ(r->AdditionNum, 0.25f);
  EXPECT_FLOAT_EQ(r->BasePrice, 1000.f);
  EXPECT_FLOAT_EQ(r->CostMul, 12.5f);
  EXPECT_EQ(r->MaxLevel, 3);
  EXPECT_EQ(r->UnlockLevel, 5);
  EXPECT_EQ(r->ViewLevel, 4);
  EXPECT_EQ(r->AddLevel, 1);
  EXPECT_TRUE(r->Mul);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Puts the same cell into an int column and a float column of one row, to show where the two
// readers part.
TEST(RefReaders, NumbersParseWithoutLogs) {
  struct Case {
    const char* cell;
    int asInt;
    float asFloat;
  };
  // A number must fill the whole cell, so "3x" gives 0 and not 3, and "12.5" gives 0 as an int and
  // not 12. 2147483648 is one more than a 32-bit int can hold, so the int is 0 while the float
  // reads it. "1e39" is beyond the float range and "nan" is no usable value, so both give 0.
  const Case cases[] = {
      {"12.5", 0, 12.5f}, {"01", 1, 1.f},  {"+7", 7, 7.f},      {"-3", -3, -3.f},      {"", 0, 0.f},
      {"abc", 0, 0.f},    {"1,5", 0, 0.f}, {"2147483648", 0, 2147483648.f}, {"nan", 0, 0.f}, {"1e39", 0, 0.f},
      {".5", 0, 0.5f},    {"3x", 0, 0.f},
  };
  for (const Case& c : cases) {
    RefTable<int, RefTeach> t;
    LogCapture log;
    // The key stays 1 in each case, because a bad key would drop the row, whereas a bad value only
    // falls back to 0.
    Load(t, std::string("steps\nTeachIndex\tLevel\tTime\tDes\n1\t") + c.cell + "\t" + c.cell + "\tx\n");
    ASSERT_NE(t.Find(1), nullptr) << c.cell;
    EXPECT_EQ(t.Find(1)->Level, c.asInt) << c.cell;
    EXPECT_FLOAT_EQ(t.Find(1)->Time, c.asFloat) << c.cell;
    // Unreadable numbers fall back silently, unlike bools and enums, which log an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << c.cell;
  }
}

TEST(RefReaders, BoolsAcceptOnlyTrueAndFalse) {
  struct Case {
    const char* cell;
    bool value;
    bool logged;
  };
  // An empty cell means false and is no mistake. Any other text that isn't true or false, even
  // "1", also reads as false but is logged.
  const Case cases[] = {{"true", true, false},  {"TRUE", true, false},  {"False", false, false},
                        {"", false, false},     {"1", false, true},     {"yes", false, true}};
  for (const Case& c : cases) {
    RefTable<int, RefRefit> t;
    LogCapture log;
    // Mul is the last column, so the empty case ends in a tab and still has its cell.
    Load(t, kRefitHeader + "1001\tSpeed\tSpeed\t1\t1\t1\t1\t1\t1\t1\t" + c.cell + "\n");
    ASSERT_NE(t.Find(1001), nullptr);
    EXPECT_EQ(t.Find(1001)->Mul, c.value) << c.cell;
    const std::string expected = std::string("表\"RefRefit\"：第3行第Mul列数据填写错误: ") + c.cell;
    EXPECT_EQ(log.Contains(LogLevel::Error, expected), c.logged) << c.cell;
    // The exact count makes sure that one bad cell is reported once and that the other columns add
    // nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), c.logged ? 1 : 0) << c.cell;
  }
}

TEST(RefReaders, EnumsMatchNamesIgnoringCase) {
  struct Case {
    const char* cell;
    SignType value;
    bool logged;
  };
  // Skin is the fallback, so only the log separates a real "SKIN" from a bad value. Names must
  // match in full, which rules out "Diamonds", and a number such as "1" is not taken as an enum
  // position.
  const Case cases[] = {{"Diamond", SignType::Diamond, false}, {"diamond", SignType::Diamond, false},
                        {"SKIN", SignType::Skin, false},       {"", SignType::Skin, false},
                        {"Diamonds", SignType::Skin, true},    {"1", SignType::Skin, true}};
  for (const Case& c : cases) {
    RefTable<int, RefSign> t;
    LogCapture log;
    Load(t, std::string("days\nDay\tSignType\tRewardNum\tSkinID\tIconName\tLevel\n1\t") + c.cell + "\t5\t2\tIcon\t1\n");
    ASSERT_NE(t.Find(1), nullptr);
    EXPECT_EQ(t.Find(1)->SignType, c.value) << c.cell;
    const std::string expected =
        std::string("字段名SignType:填写错误 SignType枚举不存在") + c.cell + "这个值, 将返回一个默认值";
    EXPECT_EQ(log.Contains(LogLevel::Error, expected), c.logged) << c.cell;
    EXPECT_EQ(log.Count(LogLevel::Error), c.logged ? 1 : 0) << c.cell;
  }
}

// A column absent from the header is an error, whereas an empty cell under an existing header is
// read as the default without a message.
TEST(RefReaders, MissingColumnsLogAndReadDefaults) {
  RefTable<int, RefSpin> t;
  LogCapture log;
  // No "RewardType" and no "Weight" column.
  Load(t, "wheel\nSpinID\tRewardNum\tDes\n4\t30\tGold\n");
  const RefSpin* r = t.Find(4);
  ASSERT_NE(r, nullptr);
  // The row is kept despite the gaps, and Speed is the default of this enum.
  EXPECT_EQ(r->RewardType, RewardType::Speed);
  EXPECT_EQ(r->Weight, 0);
  EXPECT_EQ(r->RewardNum, 30);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "表\"RefSpin\"：第3行第RewardType列数据填写错误: "));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "字段名RewardType:填写错误 RewardType枚举不存在这个值, 将返回一个默认值"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "表\"RefSpin\"：第3行第Weight列数据填写错误: "));
  // The missing enum column is reported twice, once for the column and once because its empty text
  // matches no name. Weight adds one more, which makes three.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST(RefReaders, PurchAndFacilityEnumsAndColumns) {
  RefTable<int, RefPurch> p;
  // The field IAPRewardType is filled from the column "RewardIAPType", so the header spelling
  // can't be taken from the member name. The Restore row leaves its product ids and icon empty and
  // must still load.
  Load(p,
       "shop\nPurchID\tRewardIAPType\tPrice\tRewardNum\tDes\tDisplay\tProductIOSID\tProductAndroidID\tIconName\tProductType\n"
       "3\tremoveadslimit\t4.99\t0\tLimit\tNo ads\tios.limit\tand.limit\tIconLimit\tconsumable\n"
       "5\tRestore\t0\t0\tRestore\tRestore\t\t\t\tNonConsumable\n");
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p.Find(3)->IAPRewardType, IAPRewardType::RemoveAdsLimit);
  EXPECT_EQ(p.Find(3)->ProductType, ProductType::Consumable);
  EXPECT_FLOAT_EQ(p.Find(3)->Price, 4.99f);
  EXPECT_EQ(p.Find(3)->ProductAndroidID, "and.limit");
  EXPECT_EQ(p.Find(5)->IAPRewardType, IAPRewardType::Restore);
  EXPECT_EQ(p.Find(5)->ProductType, ProductType::NonConsumable);

  RefTable<int, RefFacility> f;
  Load(f, "pages\nFacilityID\tFacilitiesType\tDes\tShowKey\tTeachIndex\n2\tULTRA\tUltra\tShowUltra\t13\n");
  ASSERT_NE(f.Find(2), nullptr);
  // Matched from "ULTRA", so ignoring case applies to this enum too.
  EXPECT_EQ(f.Find(2)->FacilitiesType, FacilitiesType::Ultra);
  EXPECT_EQ(f.Find(2)->ShowKey, "ShowUltra");
  EXPECT_EQ(f.Find(2)->TeachIndex, 13);
}

TEST(RefReaders, LanguageRowsAreKeyedByText) {
  RefTable<std::string, RefLanguage> t;
  LogCapture log;
  Load(t,
       "texts\nKey\tCN\tDE\tES\tFR\tID\tIT\tJA\tKO\tPT\tRU\tTH\tTR\tVI\tZH_TW\n"
       "Unlock\t解锁\tFreischalten\tDesbloquear\tDébloquer\tBuka\tSblocca\t解放\t잠금 해제\tDesbloquear\tОткрыть\tปลดล็อก\tAç\tMở khóa\t解鎖\n");
  // The table's keys are strings, but the lookup accepts a string_view.
  const RefLanguage* r = t.Find(std::string_view("Unlock"));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->DE, "Freischalten");
  EXPECT_EQ(r->ZH_TW, "解鎖");
  // Column picks a language by its header name and returns a pointer to the text, or null for an
  // unknown name, so callers have to check before reading.
  ASSERT_NE(r->Column("KO"), nullptr);
  EXPECT_EQ(*r->Column("KO"), "잠금 해제");
  EXPECT_EQ(r->Column("XX"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(RefReaders, GetRefLogsTheMissingKey) {
  struct Case {
    // Returning const void* lets getters of different row types share one function pointer type;
    // the lambdas capture nothing, so they convert to it.
    const void* (*get)(int);
    const char* text;
  };
  // Fills the shared static cache, not a local table, because GetRef reads from there. For
  // RefSign, key 9 is thus missed in a table that has rows, while the other tables only need to
  // hold no key 9.
  Load(RefSign::cacheMap, "days\nDay\tSignType\tRewardNum\tSkinID\tIconName\tLevel\n1\tSkin\t1\t3\tIcon\t1\n");
  EXPECT_NE(RefSign::GetRef(1), nullptr);
  const Case cases[] = {
      {[](int k) -> const void* { return RefSign::GetRef(k); }, "error RefSign key:9"},
      {[](int k) -> const void* { return RefRefit::GetRef(k); }, "error RefRefit key:9"},
      {[](int k) -> const void* { return RefTeach::GetRef(k); }, "error RefTeach key:9"},
      {[](int k) -> const void* { return RefSpin::GetRef(k); }, "error RefSpin key:9"},
      {[](int k) -> const void* { return RefPurch::GetRef(k); }, "error RefPurch key:9"},
      {[](int k) -> const void* { return RefFacility::GetRef(k); }, "error RefFacility key:9"},
      {[](int k) -> const void* { return RefUnits::GetRef(k); }, "error RefUnits key:9"},
      {[](int k) -> const void* { return RefOffline::GetRef(k); }, "error RefOffLine key:9"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each getter keeps the count at exactly one message per failed lookup.
    LogCapture log;
    EXPECT_EQ(c.get(9), nullptr) << c.text;
    // Has to be an ASSERT, since the next lines index the first message and must not run when
    // there is none.
    ASSERT_EQ(log.Lines().size(), 1u) << c.text;
    EXPECT_EQ(log.Lines()[0].text, c.text);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  }
}

}  // namespace
}  // namespace lapyard
