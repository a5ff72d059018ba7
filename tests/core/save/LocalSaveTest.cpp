/*
 * Checks how LocalSave turns typed values into entries of a preference store and back, and what it
 * returns when an entry is absent or unreadable. Most tests write through LocalSave and look into
 * the store directly, or plant a raw value in the store and read it through LocalSave, so both the
 * stored form and the round trip are fixed. LocalSave is used through static calls and keeps a
 * pointer to the current store, so each test has to set its store first and detach it before the
 * store is destroyed.
 */
#include "core/save/LocalSave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/save/Util.h"
#include "engine/base/Log.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "support/TempDir.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Each test works on a store of its own.
class LocalSaveTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so store_ starts empty. TearDown runs before
  // the members are destroyed and detaches the store while it is still alive.
  void SetUp() override { LocalSave::UseStore(&store_); }
  void TearDown() override { LocalSave::UseStore(nullptr); }
  engine::MemoryPrefStore store_;
};

TEST(LocalSaveWithoutStore, UsesAnInternalMemoryStore) {
  LocalSave::UseStore(nullptr);
  LocalSave::SetInt("early", 3);
  EXPECT_EQ(LocalSave::GetInt("early", 0), 3);
  EXPECT_TRUE(LocalSave::SaveData());
  // The internal store is not tied to a fixture, so the key is removed again and leaves nothing
  // behind for other tests.
  LocalSave::DeleteAll();
  EXPECT_FALSE(LocalSave::HasKey("early"));
}

TEST_F(LocalSaveTest, PlainValuesGoToTheStore) {
  LocalSave::SetInt("BottomCarData3", 4);
  LocalSave::SetFloat("Volume", 0.5f);
  LocalSave::SetString("Name", "Lapyard");
  // Reading past LocalSave shows that the value arrives in the store at once, under the unchanged
  // key.
  EXPECT_EQ(store_.GetInt("BottomCarData3", 0), 4);
  EXPECT_EQ(LocalSave::GetInt("BottomCarData3", 0), 4);
  EXPECT_EQ(LocalSave::GetFloat("Volume", 0), 0.5f);
  EXPECT_EQ(LocalSave::GetString("Name", ""), "Lapyard");
  EXPECT_TRUE(LocalSave::HasKey("Name"));
  EXPECT_EQ(LocalSave::GetInt("Missing", -7), -7);
  // An enumeration value as a key is its name.
  LocalSave::SetInt("DoubleGold", 1);
  EXPECT_EQ(LocalSave::GetInt("DoubleGold", 0), 1);
}

// Only a stored 1 is true; 0, 2 and -1 are all false, even with a default of true. The default
// counts only when the key is absent.
TEST_F(LocalSaveTest, TheBoolRule) {
  struct Case {
    std::optional<int32_t> stored;
    bool defaultValue;
    bool expected;
  };
  const Case cases[] = {
      {1, false, true},  {0, true, false},  {2, true, false},     {-1, true, false},
      {std::nullopt, true, true},           {std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    // Without this the absent cases would still find the -1 stored by the case before them.
    store_.DeleteAll();
    if (c.stored) store_.SetInt("Flag", *c.stored);
    EXPECT_EQ(LocalSave::GetBool("Flag", c.defaultValue), c.expected);
  }
  LocalSave::SetBool("On", true);
  LocalSave::SetBool("Off", false);
  // The default of -1 tells a stored 0 apart from a missing key.
  EXPECT_EQ(store_.GetInt("On", -1), 1);
  EXPECT_EQ(store_.GetInt("Off", -1), 0);
}

// Gold is stored without fraction or exponent, so 1e22 is written out in all its digits. The case
// 12.5 fixes the rounding of halves: it gives "13", where rounding to the even neighbour would
// give "12".
TEST_F(LocalSaveTest, GoldIsAWholeNumberText) {
  struct Case {
    double gold;
    const char* text;
    double readBack;
  };
  const Case cases[] = {
      {1500, "1500", 1500},
      {0, "0", 0},
      {12.5, "13", 13},
      {1e22, "10000000000000000000000", 1e22},
      {45e21, "45000000000000000000000", 45e21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LocalSave::SetGold("CURRENT_NAME", c.gold);
    EXPECT_EQ(store_.GetString("CURRENT_NAME", ""), c.text);
    EXPECT_EQ(LocalSave::GetDouble("CURRENT_NAME", -1), c.readBack);
  }
  // The largest balances read back exactly as well.
  for (double gold : {std::numeric_limits<double>::max(), 1.2345678901234567e200, 9007199254740993.0}) {
    // Exact equality is intended, as the written digits must lead back to the same double. The
    // literal 9007199254740993.0 lies just above 2 to the power 53 and already becomes
    // 9007199254740992 when compiled, so that is the value compared.
    LocalSave::SetGold("CURRENT_NAME", gold);
    EXPECT_EQ(LocalSave::GetDouble("CURRENT_NAME", -1), gold) << store_.GetString("CURRENT_NAME", "");
  }
}

TEST_F(LocalSaveTest, ABadGoldTextLoadsAsZeroWithTheErrorLine) {
  store_.SetString("CURRENT_NAME", "abc");
  LogCapture log;
  // The result is 0 and not the default of 100: the default stands for an absent key, not for a
  // damaged one.
  EXPECT_EQ(LocalSave::GetDouble("CURRENT_NAME", 100), 0);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_EQ(log.Lines()[0].text, "abc Error:Input string was not in a correct format.");
}

TEST_F(LocalSaveTest, NonFiniteDoublesAreNeitherWrittenNorRead) {
  LocalSave::SetGold("CURRENT_NAME", 1500);
  LogCapture log;
  LocalSave::SetGold("CURRENT_NAME", std::numeric_limits<double>::infinity());
  LocalSave::SetDouble("CURRENT_EXP", std::nan(""));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  // A refused write logs one error and leaves the earlier balance in place.
  EXPECT_EQ(store_.GetString("CURRENT_NAME", ""), "1500");
  EXPECT_FALSE(LocalSave::HasKey("CURRENT_EXP"));
  store_.SetString("CURRENT_EXP", "Infinity");
  EXPECT_EQ(LocalSave::GetDouble("CURRENT_EXP", 5), 0);
}

TEST_F(LocalSaveTest, DoublesLongsAndDates) {
  EXPECT_EQ(LocalSave::GetDouble("Max_Exp", 130), 130);  // absent: the default
  for (double exp : {0.1, 130.0, 1.0 / 3.0, 2.5e-7, 6.02214076e23}) {
    // The values include 0.1 and 1.0 / 3.0, which have no exact binary form, so the text must
    // carry enough digits to restore the same bits.
    LocalSave::SetDouble("CURRENT_EXP", exp);
    EXPECT_EQ(LocalSave::GetDouble("CURRENT_EXP", -1), exp);
  }
  EXPECT_EQ(store_.GetString("CURRENT_EXP", ""), "6.02214076e+23");

  EXPECT_EQ(LocalSave::GetLong("QUIT_GAME_RECORD", 77), 77);
  LocalSave::SetLong("QUIT_GAME_RECORD", 1798034707);
  EXPECT_EQ(store_.GetString("QUIT_GAME_RECORD", ""), "1798034707");
  EXPECT_EQ(LocalSave::GetLong("QUIT_GAME_RECORD", 0), 1798034707);
  store_.SetString("QUIT_GAME_RECORD", "soon");
  {
    LogCapture log;
    // Like a damaged double, an unreadable long gives 0 and an error line, not the default of 77.
    EXPECT_EQ(LocalSave::GetLong("QUIT_GAME_RECORD", 77), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "soon Error:Input string was not in a correct format."));
  }

  EXPECT_EQ(LocalSave::GetDateTime("LAST_DATE_TIME"), std::nullopt);
  const engine::CivilTime midnight{2026, 12, 23, 0, 0, 0};
  LocalSave::SetDateTime("LAST_DATE_TIME", midnight);
  // The stored form puts the month first and uses a 12-hour clock, on which midnight is 12 AM and
  // not 0.
  EXPECT_EQ(store_.GetString("LAST_DATE_TIME", ""), "12/23/2026 12:00:00 AM");
  EXPECT_EQ(LocalSave::GetDateTime("LAST_DATE_TIME"), midnight);
  store_.SetString("LAST_DATE_TIME", "yesterday");
  // GetDateTime takes no default, so an unreadable date and an absent one give the same empty
  // result.
  EXPECT_EQ(LocalSave::GetDateTime("LAST_DATE_TIME"), std::nullopt);
}

TEST_F(LocalSaveTest, DeleteAll) {
  LocalSave::SetInt("a", 1);
  LocalSave::SetGold("CURRENT_NAME", 5);
  LocalSave::DeleteAll();
  EXPECT_FALSE(LocalSave::HasKey("a"));
  EXPECT_FALSE(LocalSave::HasKey("CURRENT_NAME"));
}

TEST(LocalSaveOnDisk, SaveDataFlushesTheStore) {
  // The directory is declared before both stores, so it is destroyed after them and outlives every
  // open database.
  test::TempDir dir;
  {
    auto store = engine::SqlitePrefStore::Open(dir.Path(), nullptr);
    ASSERT_TRUE(store);
    LocalSave::UseStore(store.get());
    LocalSave::SetGold("CURRENT_NAME", 1500);
    LocalSave::SetBool("Station_Tip3", true);
    EXPECT_TRUE(LocalSave::SaveData());
    LocalSave::SetGold("CURRENT_NAME", 2000);  // not saved
    // The store is detached before the end of the block destroys it. The 2000 set after SaveData
    // is lost with it, which shows that SaveData is what makes values last.
    LocalSave::UseStore(nullptr);
  }
  // A second store on the same directory sees only what reached the disk, so 1500 is expected.
  auto store = engine::SqlitePrefStore::Open(dir.Path(), nullptr);
  ASSERT_TRUE(store);
  LocalSave::UseStore(store.get());
  EXPECT_EQ(LocalSave::GetDouble("CURRENT_NAME", 0), 1500);
  EXPECT_TRUE(LocalSave::GetBool("Station_Tip3", false));
  LocalSave::UseStore(nullptr);
}

}  // namespace
}  // namespace lapyard
