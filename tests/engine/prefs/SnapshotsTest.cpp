// The rolling snapshots of the save: how many of each kind are kept, that a snapshot holds
// what was on the disk, and a damaged save replaced by the newest snapshot that is sound.

#include "engine/prefs/Snapshots.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "support/OpenStore.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using lapyard::test::ReadFile;
using lapyard::test::TempDir;
using lapyard::test::WriteFile;

using lapyard::test::OpenOk;

// One start of the game: its snapshot first, then play that leaves `gold` on the disk.
void Session(const fs::path& dir, const CivilTime& at, int gold) {
  auto store = OpenOk(dir);
  std::string error;
  ASSERT_TRUE(Snapshots(dir).TakeAtStart(*store, at, error)) << error;
  store->SetInt("gold", gold);
  ASSERT_TRUE(store->Flush());
}

std::vector<std::string> Names(const Snapshots& shelf) {
  std::vector<std::string> names;
  for (const auto& s : shelf.List()) names.push_back(s.file.filename().string());
  return names;
}

int GoldIn(const fs::path& file) {
  TempDir copy;
  fs::copy_file(file, copy / "prefs.db");
  return OpenOk(copy.Path())->GetInt("gold", -1);
}

TEST(Snapshots, TheLastThreeSessionsAndTheLastFiveDaysAreKept) {
  TempDir dir;
  // A first start with an empty store takes nothing.
  Session(dir.Path(), CivilTime{2027, 1, 1, 9, 0, 0}, 100);
  Snapshots shelf(dir.Path());
  EXPECT_TRUE(shelf.List().empty());
  // Two starts a day for six days.
  int gold = 100;
  for (int day = 1; day <= 6; ++day) {
    Session(dir.Path(), CivilTime{2027, 1, day, 10, 0, 0}, ++gold);
    Session(dir.Path(), CivilTime{2027, 1, day, 18, 30, 5}, ++gold);
  }
  EXPECT_EQ(Names(shelf), (std::vector<std::string>{
                              "session-20270106-183005.db",
                              "session-20270106-100000.db",
                              "daily-20270106-100000.db",
                              "session-20270105-183005.db",
                              "daily-20270105-100000.db",
                              "daily-20270104-100000.db",
                              "daily-20270103-100000.db",
                              "daily-20270102-100000.db",
                          }));
  // Each holds what the session before it left on the disk.
  EXPECT_EQ(GoldIn(shelf.Folder() / "session-20270106-183005.db"), gold - 1);
  EXPECT_EQ(GoldIn(shelf.Folder() / "daily-20270102-100000.db"), 102);
  for (const auto& s : shelf.List()) {
    EXPECT_FALSE(fs::exists(s.file.string() + "-wal")) << s.file;
    std::string reason;
    EXPECT_TRUE(SqlitePrefStore::IsSoundFile(s.file, reason)) << reason;
  }
}

TEST(Snapshots, ASnapshotHoldsWhatWasFlushedNotWhatStillWaits) {
  TempDir dir;
  auto store = OpenOk(dir.Path());
  store->SetInt("gold", 5);
  ASSERT_TRUE(store->Flush());
  store->SetInt("gold", 6);
  std::string error;
  ASSERT_TRUE(store->BackupTo(dir / "copy.db", error)) << error;
  EXPECT_EQ(GoldIn(dir / "copy.db"), 5);
  EXPECT_FALSE(fs::exists(dir / "copy.db.part"));
}

TEST(Snapshots, ADamagedSaveIsReplacedByTheNewestSoundSnapshotWithOneLogLine) {
  TempDir dir;
  Session(dir.Path(), CivilTime{2027, 1, 1, 10, 0, 0}, 0);
  Session(dir.Path(), CivilTime{2027, 1, 2, 10, 0, 0}, 200);  // keeps gold 0
  Session(dir.Path(), CivilTime{2027, 1, 3, 10, 0, 0}, 300);  // keeps gold 200
  Session(dir.Path(), CivilTime{2027, 1, 4, 10, 0, 0}, 400);  // keeps gold 300
  const Snapshots shelf(dir.Path());
  // The newest snapshot is damaged too: the one before it is taken.
  const fs::path newest = shelf.Folder() / "session-20270104-100000.db";
  ASSERT_TRUE(fs::exists(newest));
  WriteFile(newest, std::string(5000, 'x'));
  fs::remove(shelf.Folder() / "daily-20270104-100000.db");
  WriteFile(dir / "prefs.db", std::string(3000, '\x5A') + "garbage");

  LogCapture log;
  auto store = OpenOk(dir.Path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("gold", -1), 200);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "was not a readable database"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "restored the newest good snapshot, " +
                                                (shelf.Folder() / "session-20270103-100000.db").string() +
                                                " of 2027-01-03 10:00:00"));
  // The damaged save is kept aside, and the restored one plays on and lasts.
  bool aside = false;
  for (const auto& e : fs::directory_iterator(dir.Path())) aside = aside || e.path().filename().string().starts_with("prefs.db.corrupt-");
  EXPECT_TRUE(aside);
  store->SetInt("gold", 201);
  ASSERT_TRUE(store->Flush());
  store.reset();
  EXPECT_EQ(OpenOk(dir.Path())->GetInt("gold", -1), 201);
}

TEST(Snapshots, WithoutASoundSnapshotADamagedSaveStartsFreshAndSaysWhy) {
  TempDir dir;
  Session(dir.Path(), CivilTime{2027, 1, 1, 10, 0, 0}, 7);
  Session(dir.Path(), CivilTime{2027, 1, 2, 10, 0, 0}, 8);
  for (const auto& s : Snapshots(dir.Path()).List()) WriteFile(s.file, "not a database");
  WriteFile(dir / "prefs.db", "not a database either");
  LogCapture log;
  auto store = OpenOk(dir.Path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->Size(), 0u);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "started a fresh save (no snapshot is sound: "));
}

}  // namespace
}  // namespace engine
