// What every preference store promises, run on the in-memory store and on the SQLite store.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using lapyard::test::TempDir;

// One store to run the whole suite on. The factory is handed the test's folder; a store without
// files ignores it.
struct StoreCase {
  const char* name;
  std::function<std::unique_ptr<PrefStore>(const TempDir&)> make;
};

// The folder is declared before the store, and members are destroyed in reverse, so the store
// closes while its folder still exists.
class PrefStoreTest : public ::testing::TestWithParam<StoreCase> {
 protected:
  // A fatal failure in SetUp keeps GoogleTest from running the test body, which would otherwise
  // dereference a null store.
  void SetUp() override { store_ = GetParam().make(dir_); ASSERT_NE(store_, nullptr); }
  TempDir dir_;
  std::unique_ptr<PrefStore> store_;
};

TEST_P(PrefStoreTest, AbsentKeysYieldTheDefault) {
  PrefStore& s = *store_;
  EXPECT_FALSE(s.HasKey("Missing"));
  EXPECT_EQ(s.GetInt("Missing", 42), 42);
  EXPECT_EQ(s.GetFloat("Missing", 1.5f), 1.5f);
  EXPECT_EQ(s.GetString("Missing", "dflt"), "dflt");
}

TEST_P(PrefStoreTest, ValuesOfEachKind) {
  PrefStore& s = *store_;
  // The default 7 is not among the values, so a failed read cannot pass for a success. Zero shows
  // that a stored 0 is not taken for an absent key.
  const int32_t ints[] = {0, 1, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
  for (int32_t v : ints) {
    s.SetInt("i", v);
    EXPECT_EQ(s.GetInt("i", 7), v);
  }
  // Compared exactly, from the smallest denormal (1e-45f rounds to it) to the largest finite float
  // and infinity. A store that rounded through short decimal text would fail.
  const float floats[] = {0.0f, 0.1f, -2.5f, 3.4028235e38f, 1e-45f, std::numeric_limits<float>::infinity()};
  for (float v : floats) {
    s.SetFloat("f", v);
    EXPECT_EQ(s.GetFloat("f", 7), v);
  }
  // The explicit length 10 keeps the nul and the text after it (3 + 1 + 6); without it the string
  // would end at "nul". The empty string must count as a value, not as absence.
  const std::string strings[] = {"", "abc", "Station_Tip3", std::string("nul\0inside", 10), "\xE4\xB8\xAD\xE6\x96\x87"};
  for (const std::string& v : strings) {
    s.SetString("s", v);
    EXPECT_EQ(s.GetString("s", "x"), v);
  }
  EXPECT_TRUE(s.HasKey("i") && s.HasKey("f") && s.HasKey("s"));
}

TEST_P(PrefStoreTest, KeysAreCaseSensitive) {
  store_->SetInt("Gold", 1);
  EXPECT_FALSE(store_->HasKey("gold"));
  EXPECT_EQ(store_->GetInt("gold", 5), 5);
}

TEST_P(PrefStoreTest, AKeyHoldsOneKindAndOtherKindsYieldTheDefault) {
  PrefStore& s = *store_;
  // No conversion takes place: the int 3 is read neither as 3.0 nor as "3", and further down the
  // string "3" is not parsed as an int.
  s.SetInt("k", 3);
  EXPECT_EQ(s.GetFloat("k", 9.0f), 9.0f);
  EXPECT_EQ(s.GetString("k", "d"), "d");
  s.SetString("k", "3");  // replaces the int
  EXPECT_EQ(s.GetInt("k", -1), -1);
  EXPECT_EQ(s.GetString("k", "d"), "3");
  s.SetFloat("k", 2.0f);
  EXPECT_EQ(s.GetString("k", "d"), "d");
  EXPECT_EQ(s.GetFloat("k", 0), 2.0f);
}

TEST_P(PrefStoreTest, DeleteKeyAndDeleteAll) {
  PrefStore& s = *store_;
  s.SetInt("a", 1);
  s.SetInt("b", 2);
  s.DeleteKey("a");
  // Deleting an absent key is allowed and leaves the other keys alone.
  s.DeleteKey("never there");
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_EQ(s.GetInt("b", 0), 2);
  s.DeleteAll();
  EXPECT_FALSE(s.HasKey("b"));
  s.SetInt("a", 3);  // usable again after DeleteAll
  EXPECT_EQ(s.GetInt("a", 0), 3);
  // Flush succeeds on both stores, also on the one with nothing to write to, and the values stay
  // readable afterwards.
  EXPECT_TRUE(s.Flush());
  EXPECT_EQ(s.GetInt("a", 0), 3);
}

// Each test above runs once per store. The name given at the end becomes part of the test's name,
// so it must be unique and plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, PrefStoreTest,
    ::testing::Values(StoreCase{"Memory", [](const TempDir&) -> std::unique_ptr<PrefStore> {
                                  return std::make_unique<MemoryPrefStore>();
                                }},
                      StoreCase{"Sqlite", [](const TempDir& dir) -> std::unique_ptr<PrefStore> {
                                  std::string error;
                                  auto s = SqlitePrefStore::Open(dir.Path(), &error);
                                  // On failure the null store is still returned, and the fixture's
                                  // SetUp stops the test.
                                  EXPECT_TRUE(s) << error;
                                  return s;
                                }}),
    [](const ::testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
