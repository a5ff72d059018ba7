// The SQLite store on real files: what a flush writes, reopening, corrupt files moved aside,
// one game per profile, and a kill right after a flush.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/base/CivilTime.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using lapyard::test::ReadFile;
using lapyard::test::TempDir;
using lapyard::test::WriteFile;

// Runs the store against real SQLite files in temporary folders, with a second SQLite connection
// or a forked child playing the outside world. The usual path is to open a store, change keys in
// memory, flush, close it and open the folder again to see what lasted. Other tests first damage
// the database or its write-ahead log, or kill a child that holds the store, and then check the
// values, the moved-aside files and the logged errors. A profile admits one open store at a time,
// so a store must be closed before its folder is opened again.
std::unique_ptr<SqlitePrefStore> OpenOk(const fs::path& dir) {
  std::string error;
  auto store = SqlitePrefStore::Open(dir, &error);
  EXPECT_TRUE(store) << error;
  return store;
}

// Fixes the wall clock that names moved-aside files.
class FixedClock {
 public:
  // The seconds are turned into microseconds for the clock. It is installed globally, so create it
  // before the store is opened; the destructor takes it out again before clock_ is destroyed.
  explicit FixedClock(CivilTime local) : clock_(local.ToUnixSeconds() * 1000000, 0) { Clock::SetCurrent(&clock_); }
  ~FixedClock() { Clock::SetCurrent(nullptr); }

 private:
  ManualClock clock_;
};

// Also returns a moved log, whose name has the same start. A directory is listed in no fixed
// order, so the names are sorted to compare with a fixed list; a plain name sorts before the same
// name with "-2".
std::vector<std::string> CorruptFiles(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("prefs.db.corrupt-", 0) == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Runs SQL on the file through a connection of its own, as another program would.
void Sql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
  // SQLite allocates the message, so SQLite must free it; on success it is null and this does
  // nothing.
  sqlite3_free(message);
  sqlite3_close(db);
}

TEST(SqlitePrefStore, ValuesSurviveReopen) {
  TempDir dir;
  {
    auto store = OpenOk(dir.Path());
    store->SetInt("BottomCarData3", 12);
    store->SetFloat("Volume", 0.25f);
    // SQLite turns a NaN bound as a number into NULL, so this key shows that such a float still
    // comes back as NaN and not as the default.
    store->SetFloat("NotANumber", std::nanf(""));
    store->SetString("CURRENT_NAME", "1500");
    store->SetString("Empty", "");
    ASSERT_TRUE(store->Flush());
  }
  EXPECT_TRUE(fs::exists(dir / "prefs.db"));
  auto store = OpenOk(dir.Path());
  EXPECT_EQ(store->Size(), 5u);
  EXPECT_EQ(store->GetInt("BottomCarData3", 0), 12);
  EXPECT_EQ(store->GetFloat("Volume", 0), 0.25f);
  EXPECT_TRUE(std::isnan(store->GetFloat("NotANumber", 0)));
  EXPECT_EQ(store->GetString("CURRENT_NAME", ""), "1500");
  EXPECT_TRUE(store->HasKey("Empty"));
  EXPECT_EQ(store->GetString("CURRENT_NAME", "x"), "1500");
  EXPECT_EQ(store->GetInt("CURRENT_NAME", -1), -1);  // the kind survives too
}

// The journal mode is a property of the database file, so a separate connection can ask for it
// while the store is open.
TEST(SqlitePrefStore, UsesWalMode) {
  TempDir dir;
  auto store = OpenOk(dir.Path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
  sqlite3_finalize(st);
  sqlite3_close(db);
}

TEST(SqlitePrefStore, FlushWritesOnlyChangedKeysInOneTransaction) {
  TempDir dir;
  auto store = OpenOk(dir.Path());
  // One row of the table. The rows share one store and run in order, so each starts from what the
  // rows before it left: "same values again" writes nothing only because the first row wrote those
  // values.
  struct Step {
    const char* what;
    std::function<void(SqlitePrefStore&)> change;
    int written, deleted, commits;
  };
  const Step steps[] = {
      {"three new keys", [](SqlitePrefStore& s) { s.SetInt("a", 1); s.SetFloat("b", 2); s.SetString("c", "3"); }, 3, 0, 1},
      {"nothing changed", [](SqlitePrefStore&) {}, 0, 0, 0},
      {"same values again", [](SqlitePrefStore& s) { s.SetInt("a", 1); s.SetFloat("b", 2); s.SetString("c", "3"); }, 0, 0, 0},
      {"one key many times", [](SqlitePrefStore& s) { for (int i = 0; i < 100; ++i) s.SetInt("a", i); }, 1, 0, 1},
      {"a delete and a change", [](SqlitePrefStore& s) { s.DeleteKey("b"); s.SetString("c", "4"); }, 1, 1, 1},
      {"deleted then set again", [](SqlitePrefStore& s) { s.DeleteKey("c"); s.SetString("c", "5"); }, 1, 0, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Commits is a running total, so only the difference belongs to this step. A flush with
    // nothing to write must not open a transaction at all.
    const int64_t before = store->Commits();
    step.change(*store);
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(store->LastFlush().written, step.written);
    EXPECT_EQ(store->LastFlush().deleted, step.deleted);
    EXPECT_EQ(store->Commits() - before, step.commits);
    EXPECT_FALSE(store->HasPendingChanges());
  }
  // Assigning alone would open the new store while the old one still held the profile, and the
  // open would be refused.
  store.reset();
  store = OpenOk(dir.Path());
  // The loop of 100 sets ended at 99, and only that last value was written.
  EXPECT_EQ(store->GetInt("a", -1), 99);
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_EQ(store->GetString("c", ""), "5");
}

TEST(SqlitePrefStore, DeleteAllIsWrittenByTheNextFlush) {
  TempDir dir;
  {
    auto store = OpenOk(dir.Path());
    for (int i = 0; i < 10; ++i) store->SetInt("k" + std::to_string(i), i);
    ASSERT_TRUE(store->Flush());
    store->DeleteAll();
    store->SetInt("after", 1);
    ASSERT_TRUE(store->Flush());
    EXPECT_TRUE(store->LastFlush().clearedAll);
    // The ten old keys go as one clearing, not as ten deletes, and the key set after DeleteAll
    // survives it.
    EXPECT_EQ(store->LastFlush().written, 1);
  }
  auto store = OpenOk(dir.Path());
  EXPECT_EQ(store->Size(), 1u);
  EXPECT_EQ(store->GetInt("after", 0), 1);
}

TEST(SqlitePrefStore, ChangesNotFlushedAreDroppedOnClose) {
  TempDir dir;
  {
    auto store = OpenOk(dir.Path());
    store->SetInt("kept", 1);
    ASSERT_TRUE(store->Flush());
    store->SetInt("dropped", 2);
  }
  auto store = OpenOk(dir.Path());
  EXPECT_TRUE(store->HasKey("kept"));
  EXPECT_FALSE(store->HasKey("dropped"));
}

TEST(SqlitePrefStore, AFailedFlushKeepsTheChangesPending) {
  TempDir dir;
  auto store = OpenOk(dir.Path());
  // Without a wait, the flush against the locked file fails at once.
  store->SetBusyTimeout(0);
  store->SetInt("gold", 1);
  ASSERT_TRUE(store->Flush());

  // Another program holds the write lock of the file.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &other), SQLITE_OK);
  // Takes the write lock right away; a plain BEGIN would take none until the first write.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->SetInt("gold", 2);
  store->DeleteKey("x");
  {
    LogCapture log;
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not save the preferences to"));
  }
  EXPECT_TRUE(store->HasPendingChanges());
  // Memory keeps the new value although the disk still has 1.
  EXPECT_EQ(store->GetInt("gold", 0), 2);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // With the lock gone, the same pending change is written without being set again.
  ASSERT_TRUE(store->Flush());
  EXPECT_EQ(store->LastFlush().written, 1);
  store.reset();
  EXPECT_EQ(OpenOk(dir.Path())->GetInt("gold", 0), 2);
}

// Files that are not a readable Lapyard store, each made by a function writing prefs.db.
struct BadFile {
  const char* name;
  std::function<void(const fs::path& dir)> make;
};

// Each value is 100 copies of one letter, so 400 keys hold over 40000 bytes and spread over many
// pages. The store is closed on return, which leaves the profile free and the data in the main
// file.
void MakeValidStore(const fs::path& dir, int keys) {
  auto store = OpenOk(dir);
  for (int i = 0; i < keys; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
  ASSERT_TRUE(store->Flush());
}

const BadFile kBadFiles[] = {
    {"garbage bytes", [](const fs::path& dir) { WriteFile(dir / "prefs.db", std::string(3000, '\x5A') + "garbage"); }},
    {"short garbage", [](const fs::path& dir) { WriteFile(dir / "prefs.db", "not a database"); }},
    // SQLite reads a file shorter than a page as an empty database and would start over it.
    {"one byte", [](const fs::path& dir) { WriteFile(dir / "prefs.db", "S"); }},
    {"cut to one byte",
     [](const fs::path& dir) {
       MakeValidStore(dir, 10);
       fs::resize_file(dir / "prefs.db", 1);
     }},
    {"truncated store",
     [](const fs::path& dir) {
       MakeValidStore(dir, 400);
       const auto size = fs::file_size(dir / "prefs.db");
       // The cut falls inside a page: half of a whole number of pages ends at a page's start or
       // middle, and 100 bytes more is on neither border.
       fs::resize_file(dir / "prefs.db", size / 2 + 100);
     }},
    {"damaged pages",
     [](const fs::path& dir) {
       MakeValidStore(dir, 400);
       std::string bytes = ReadFile(dir / "prefs.db");
       // Starts at the second page and overwrites 64 bytes in each, 16 bytes in, where the cell
       // pointers follow the short page header. The first page stays whole, so the file still
       // opens as SQLite and only a look at its contents finds the damage. The step assumes pages
       // of 4096 bytes.
       for (size_t i = 4096 + 16; i < bytes.size(); i += 4096) bytes.replace(i, 64, std::string(64, '\xFF'));
       WriteFile(dir / "prefs.db", bytes);
     }},
    {"another program's database",
     [](const fs::path& dir) { Sql(dir / "prefs.db", "CREATE TABLE scores(name TEXT, points INTEGER);"); }},
    {"our id but another table",
     [](const fs::path& dir) {
       // The id and version alone must not be enough for a file to be accepted; the table's
       // columns differ here.
       Sql(dir / "prefs.db", "PRAGMA application_id=1281454169; PRAGMA user_version=1; CREATE TABLE prefs(k, v);");
     }},
};

class CorruptFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(CorruptFileTest, IsMovedAsideAndAFreshStoreStarts) {
  TempDir dir;
  FixedClock clock(CivilTime{2026, 12, 23, 14, 5, 7});
  GetParam().make(dir.Path());
  // Read before the open, which moves the file away; the copy set aside must match it byte for
  // byte.
  const std::string original = ReadFile(dir / "prefs.db");
  ASSERT_FALSE(original.empty());

  LogCapture log;
  auto store = OpenOk(dir.Path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->Size(), 0u);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "was not a readable database"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.db.corrupt-20261223-140507"));
  // The whole list is compared, so a second moved file would fail here too.
  ASSERT_EQ(CorruptFiles(dir.Path()), std::vector<std::string>{"prefs.db.corrupt-20261223-140507"});
  EXPECT_EQ(ReadFile(dir / "prefs.db.corrupt-20261223-140507"), original);

  // The fresh store works and lasts.
  store->SetInt("fresh", 1);
  ASSERT_TRUE(store->Flush());
  store.reset();
  EXPECT_EQ(OpenOk(dir.Path())->GetInt("fresh", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, CorruptFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const ::testing::TestParamInfo<BadFile>& info) {
                           // Test names may hold only letters, digits and underscores: "another
                           // program's database" becomes another_program_s_database.
                           std::string name;
                           for (char c : std::string(info.param.name)) name += std::isalnum(c) ? c : '_';
                           return name;
                         });

TEST(SqlitePrefStore, CorruptMovesInTheSameSecondDoNotOverwriteEachOther) {
  TempDir dir;
  FixedClock clock(CivilTime{2026, 1, 2, 3, 4, 5});
  const std::string contents[] = {"first bad file", "second bad file", "third bad file"};
  for (const std::string& bytes : contents) {
    WriteFile(dir / "prefs.db", bytes);
    // The store is a temporary that closes at the end of this statement, so the next round can
    // overwrite prefs.db and open the profile again. The clock stands still, so all three moves
    // want the same name and the later ones get -2 and -3.
    ASSERT_TRUE(OpenOk(dir.Path()));
  }
  const std::vector<std::string> expected = {"prefs.db.corrupt-20260102-030405", "prefs.db.corrupt-20260102-030405-2",
                                             "prefs.db.corrupt-20260102-030405-3"};
  ASSERT_EQ(CorruptFiles(dir.Path()), expected);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(ReadFile(dir / expected[i]), contents[i]);
}

// A log left behind would lie beside the fresh prefs.db, whose log has the same name. The moved
// log keeps its -wal ending after the new name, so the pair still belongs together.
TEST(SqlitePrefStore, TheWriteAheadLogOfACorruptFileGoesAlong) {
  TempDir dir;
  FixedClock clock(CivilTime{2026, 1, 2, 3, 4, 5});
  WriteFile(dir / "prefs.db", "bad main file");
  WriteFile(dir / "prefs.db-wal", "stale log");
  ASSERT_TRUE(OpenOk(dir.Path()));
  EXPECT_EQ(ReadFile(dir / "prefs.db.corrupt-20260102-030405"), "bad main file");
  EXPECT_EQ(ReadFile(dir / "prefs.db.corrupt-20260102-030405-wal"), "stale log");
}

// SQLite would delete this log unread and open the empty file as a fresh database.
TEST(SqlitePrefStore, AnEmptyFileBesideALogThatIsNotGoesAsideWithIt) {
  TempDir dir;
  FixedClock clock(CivilTime{2026, 1, 2, 3, 4, 5});
  WriteFile(dir / "prefs.db", "");
  // 4152 is 32 + 24 + 4096: a log header, one frame header and one page.
  WriteFile(dir / "prefs.db-wal", std::string(4152, 'w'));
  LogCapture log;
  ASSERT_TRUE(OpenOk(dir.Path()));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the file is empty but its write-ahead log holds 4152 bytes"));
  EXPECT_EQ(ReadFile(dir / "prefs.db.corrupt-20260102-030405-wal"), std::string(4152, 'w'));
}

// A store the child wrote with one flush for each value of "gold", then was killed: its
// log holds every flush, its main file none of them.
void KilledAfterFlushes(const fs::path& dir, std::initializer_list<int> golds, int extraKeys = 0) {
  // Creates the database and closes it before the fork, so the child inherits no open SQLite
  // connection and its own flushes land in a new log.
  MakeValidStore(dir, 1);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    auto store = SqlitePrefStore::Open(dir, nullptr);
    // _exit skips destructors and the test framework's shutdown, so the child cannot delete the
    // parent's temporary folder. The codes 3, 4 and 5 tell which step failed.
    if (!store) _exit(3);
    // These go out with the first flush. Sixty values of 200 bytes are 12000 bytes, enough to make
    // the database outgrow its main file.
    for (int i = 0; i < extraKeys; ++i) store->SetString("more" + std::to_string(i), std::string(200, 'm'));
    for (int gold : golds) {
      store->SetInt("gold", gold);
      if (!store->Flush()) _exit(4);
    }
    // The kill lets no destructor run. A normal close would copy the log into the main file and
    // delete it.
    raise(SIGKILL);
    _exit(5);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exit code " << WEXITSTATUS(status);
  ASSERT_GT(fs::file_size(dir / "prefs.db-wal"), 0u);
  ASSERT_TRUE(fs::exists(dir / "prefs.db-shm"));
}

// Highest byte first, as SQLite writes its headers: 00 00 10 00 gives 4096. The cast to unsigned
// stops a byte of 0x80 or more from spreading its sign over the upper bits. The caller must make
// sure that four bytes are there.
uint32_t Big32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// What quick_check says of the main file alone, its log ignored.
std::string CheckMainFileAlone(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string result;
  // immutable=1 tells SQLite that the file cannot change, so it takes no locks and does not look
  // at the log.
  const std::string uri = "file:" + file.string() + "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    } else {
      // Heavy damage can make the check itself fail instead of returning a row, so the error text
      // stands in for the answer. It is read before the statement and connection are closed.
      result = sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return result;
}

// The checkpoint copies the log's pages into the main file one by one. Killed after the
// first page and before the pages that grow the file, the main file alone is malformed
// (its first page counts pages it does not have yet); with its log it is whole.
TEST(SqlitePrefStore, AStoreKilledInItsCheckpointOpensWithItsLogAndKeepsEverything) {
  TempDir dir;
  KilledAfterFlushes(dir.Path(), {1, 2, 3}, 60);
  const std::string wal = ReadFile(dir / "prefs.db-wal");
  const size_t pageSize = Big32(wal, 8);
  size_t lastFirstPage = 0;
  // After a 32-byte header come frames of a 24-byte header and one page, so with 4096-byte pages
  // they start at 32, 4152 and 8272. A frame opens with its page number. The last copy of page 1
  // wins, because later frames replace earlier ones; an incomplete frame at the end is left out.
  for (size_t at = 32; at + 24 + pageSize <= wal.size(); at += 24 + pageSize) {
    if (Big32(wal, at) == 1) lastFirstPage = at + 24;
  }
  ASSERT_GT(lastFirstPage, 0u);
  std::string main = ReadFile(dir / "prefs.db");
  // The first page counts the pages of the database at byte 28: the log grows the file.
  ASSERT_LT(main.size(), Big32(wal, lastFirstPage + 28) * pageSize);
  main.replace(0, pageSize, wal.substr(lastFirstPage, pageSize));
  WriteFile(dir / "prefs.db", main);
  // Proves that the main file is really broken on its own; otherwise the open below would show
  // nothing.
  ASSERT_NE(CheckMainFileAlone(dir / "prefs.db"), "ok");

  LogCapture log;
  auto store = OpenOk(dir.Path());
  ASSERT_TRUE(store);
  // Judging the main file without its log would move a save aside that can be recovered in full.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_TRUE(CorruptFiles(dir.Path()).empty());
  EXPECT_EQ(store->GetInt("gold", 0), 3);
  EXPECT_EQ(store->GetString("more59", ""), std::string(200, 'm'));
  store.reset();
  EXPECT_EQ(CheckMainFileAlone(dir / "prefs.db"), "ok");  // the close finished the checkpoint
}

// The log's index, left by the killed game, still counts what the log should hold.
TEST(SqlitePrefStore, ProgressLostWithADamagedOrDeletedLogIsNamed) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& wal)> harm;
    bool named;
  };
  const Case cases[] = {
      {"the log intact", [](const fs::path&) {}, false},
      {"the log cut by a frame",
       [](const fs::path& wal) {
         const std::string bytes = ReadFile(wal);
         // Takes exactly one frame off the end, the one that completes the last flush, so gold 3
         // is lost while earlier flushes can still be read.
         fs::resize_file(wal, fs::file_size(wal) - (24 + Big32(bytes, 8)));
       },
       true},
      {"the first frame damaged",
       [](const fs::path& wal) {
         std::string bytes = ReadFile(wal);
         // Byte 100 of the first page in the log. Its checksum no longer fits, and as each frame's
         // checksum builds on the one before, SQLite accepts none of the frames after it either.
         bytes[32 + 24 + 100] ^= 0x5A;
         WriteFile(wal, bytes);
       },
       true},
      {"the log deleted", [](const fs::path& wal) { fs::remove(wal); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    KilledAfterFlushes(dir.Path(), {1, 2, 3});
    c.harm(dir / "prefs.db-wal");
    LogCapture log;
    auto store = OpenOk(dir.Path());
    ASSERT_TRUE(store);
    // The main file is sound in all four cases, so a harmed log is reported but the save stays in
    // place.
    EXPECT_TRUE(CorruptFiles(dir.Path()).empty());
    if (c.named) {
      EXPECT_EQ(log.Count(LogLevel::Error), 1);
      EXPECT_TRUE(log.Contains(LogLevel::Error, "-wal of the save holds"));
      EXPECT_TRUE(log.Contains(LogLevel::Error, "the progress saved only in the missing frames is lost"));
      EXPECT_LT(store->GetInt("gold", 0), 3);
    } else {
      EXPECT_EQ(log.Count(LogLevel::Error), 0);
      EXPECT_EQ(store->GetInt("gold", 0), 3);
    }
  }
}

// Both opens are in one process, where fcntl record locks do not conflict with each other, so
// those alone could not refuse the second one.
TEST(SqlitePrefStore, ASecondOpenOnTheSameProfileIsRefused) {
  TempDir dir;
  auto first = OpenOk(dir.Path());
  std::string error;
  EXPECT_EQ(SqlitePrefStore::Open(dir.Path(), &error), nullptr);
  EXPECT_NE(error.find("another Lapyard"), std::string::npos) << error;
  EXPECT_NE(error.find("is already running on the profile " + dir.Path().string()), std::string::npos) << error;
  first.reset();
  EXPECT_TRUE(OpenOk(dir.Path()));  // free again once the first is closed
}

TEST(SqlitePrefStore, AnotherProcessHoldingTheProfileIsNamed) {
  TempDir dir;
  // Through ready the child tells that it has the profile, through release the parent lets it go.
  // Both sides block on reads, so the order does not depend on timing.
  int ready[2];
  int release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    auto store = SqlitePrefStore::Open(dir.Path(), nullptr);
    char c = store ? 'y' : 'n';
    if (write(ready[1], &c, 1) != 1) _exit(3);
    (void)read(release[0], &c, 1);
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  std::string error;
  EXPECT_EQ(SqlitePrefStore::Open(dir.Path(), &error), nullptr);
  EXPECT_NE(error.find("another Lapyard (process " + std::to_string(pid) + ") is already running on the profile"),
            std::string::npos)
      << error;
  ASSERT_EQ(write(release[1], "x", 1), 1);
  int status = 0;
  // The child never closes its store; its hold on the profile ends with the process, so the parent
  // waits for that before it opens.
  waitpid(pid, &status, 0);
  EXPECT_TRUE(OpenOk(dir.Path()));
  for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}

// Runs `play` on the store of `dir` in a child process that is then killed; `play` returns
// false when a step that must work failed.
void KilledAfter(const fs::path& dir, const std::function<bool(SqlitePrefStore&)>& play) {
  // The child works on its own copy of memory, so a failed check inside play would not reach the
  // parent's test results. That is why play reports by its return value, which becomes exit code
  // 4.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    auto store = SqlitePrefStore::Open(dir, nullptr);
    if (!store) _exit(3);
    if (!play(*store)) _exit(4);
    raise(SIGKILL);
    _exit(5);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exit code " << WEXITSTATUS(status);
  // A crash also ends the child by a signal; only SIGKILL shows that play ran to its end.
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

TEST(SqlitePrefStore, AKillRightAfterAFlushKeepsWhatWasFlushed) {
  TempDir dir;
  KilledAfter(dir.Path(), [](SqlitePrefStore& store) {
    store.SetInt("level", 5);
    store.SetString("CURRENT_NAME", "1500");
    if (!store.Flush()) return false;
    // These changes stay in the child's memory and die with it, so the reopened store must show 5
    // and "1500".
    store.SetInt("level", 6);
    store.SetString("CURRENT_NAME", "99999");
    store.SetInt("unflushed", 1);
    return true;
  });
  // The flush lives in the write-ahead log the killed process left behind.
  ASSERT_TRUE(fs::exists(dir / "prefs.db-wal"));
  EXPECT_GT(fs::file_size(dir / "prefs.db-wal"), 0u);

  auto store = OpenOk(dir.Path());
  EXPECT_EQ(store->GetInt("level", 0), 5);
  EXPECT_EQ(store->GetString("CURRENT_NAME", ""), "1500");
  EXPECT_FALSE(store->HasKey("unflushed"));
}

// The autosave's flush leaves the disk's wait to the store's thread: a kill right after it
// keeps what it wrote, and a full flush after it returns only once that wait is over.
TEST(SqlitePrefStore, ABackgroundFlushIsKeptByAKillAndWaitedForByTheNextFlush) {
  TempDir dir;
  KilledAfter(dir.Path(), [](SqlitePrefStore& store) {
    store.SetInt("level", 5);
    // Data handed to the system outlives a killed process even before it has reached the disk;
    // only a system crash or power loss could still take it.
    if (!store.FlushInBackground()) return false;
    store.SetInt("level", 6);
    return true;
  });
  {
    auto store = OpenOk(dir.Path());
    EXPECT_EQ(store->GetInt("level", 0), 5);
    for (int i = 0; i < 3; ++i) {
      store->SetInt("level", 10 + i);
      ASSERT_TRUE(store->FlushInBackground());
    }
    EXPECT_TRUE(store->Flush()) << "nothing left to write, yet the waits before it";
    // Asks for at least one and not three, so the test does not require a separate wait for each
    // of the three background flushes.
    EXPECT_GE(store->BackgroundSyncs(), 1u) << "the disk's waits ran on the store's thread";
    store->SetInt("unflushed", 1);
  }
  auto store = OpenOk(dir.Path());
  // The last round of the loop set 10 + 2.
  EXPECT_EQ(store->GetInt("level", 0), 12);
  EXPECT_FALSE(store->HasKey("unflushed"));
}

TEST(SqlitePrefStore, AFolderThatCannotBeMadeIsAnError) {
  TempDir dir;
  // A regular file stands where a parent folder is needed, so creating the profile fails whatever
  // rights the test runs with.
  WriteFile(dir / "file", "x");
  std::string error;
  EXPECT_EQ(SqlitePrefStore::Open(dir / "file" / "profile", &error), nullptr);
  EXPECT_NE(error.find("cannot create the profile folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
