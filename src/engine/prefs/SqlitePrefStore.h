#pragma once
// The durable preference store: an SQLite database `prefs.db` in WAL mode in a profile
// folder. Every row is read into memory when the store opens; Gets and Sets work on that
// copy only, and Flush() writes the keys changed since the last flush (and the deletions)
// in one transaction. A flush that returns true is on the disk (synchronous=FULL), so a crash
// or a kill right after it loses nothing that was flushed. FlushInBackground writes the same
// transaction without waiting for the disk, which a thread of the store's own does (a kill
// loses nothing either: the operating system holds the written log); the next Flush waits
// for that thread before it returns.
//
// Schema (application_id 0x4C617059 "LapY", user_version 1):
//   CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)
//     WITHOUT ROWID
//   kind 0 = int (value INTEGER, within int32), 1 = float (value REAL; NULL stands for NaN,
//   which SQLite cannot hold), 2 = string (value TEXT, the bytes as given).
// A row that breaks these rules is skipped with a warning and left in the file.
//
// One game per profile: Open takes an exclusive lock (flock) on `prefs.lock` in the folder,
// held while the store lives, so a second game on the same profile is refused instead of
// sharing the file.
//
// The store is checked as SQLite opens it, the main file with its write-ahead log applied:
// a game killed in the checkpoint of its quit leaves a main file that is inconsistent on its
// own though whole with its log. A `prefs.db` that fails (not SQLite, cut short, empty
// beside a log that is not, failing quick_check, another schema) is moved aside as
// `prefs.db.corrupt-<YYYYMMDD-HHMMSS>` in local time (then `-2`, `-3` ... when that name is
// taken; its -wal and -shm files go along with the same name plus "-wal"/"-shm"), one error
// line is logged, and a fresh store starts. Nothing is ever overwritten. Committed changes
// that a cut, damaged or deleted write-ahead log no longer holds are named in an error line
// when the log's index still lists them.
//
// Failures (at the open, or of a flush) name their cause in words first: "the disk is full
// (disk I/O error, code 4874)"; LastFault() gives the kind of the last flush's failure.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/BackgroundSync.h"
#include "engine/prefs/CachedPrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefStore final : public CachedPrefStore {
 public:
  static constexpr const char* kFileName = "prefs.db";
  static constexpr const char* kLockName = "prefs.lock";

  // Creates `dir` when needed, locks it, opens (or starts fresh, see above) and loads the
  // store. On failure returns null and, when `error` is given, one line saying why: another
  // game holds the profile ("another Lapyard (process N) is already running on the profile
  // DIR"), the folder cannot be made or locked, or the file cannot be opened for a reason
  // that moving it aside would not mend (permissions, I/O error). Nothing is logged then;
  // the caller reports the line.
  static std::unique_ptr<SqlitePrefStore> Open(const std::filesystem::path& dir, std::string* error);

  // Closes the file and releases the profile. Changes not flushed are dropped.
  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  bool Flush() override;
  bool FlushInBackground() override;
  // Disk waits handed to the store's thread and finished, for tests.
  uint64_t BackgroundSyncs() const { return sync_.finished(); }
  // Every flush waits for the disk, the background one too: what the thread saves a frame
  // can then be measured.
  void SetWaitInEveryFlush(bool wait) { waitInEveryFlush_ = wait; }
  StoreFault LastFault() const override { return lastFault_; }

  const std::filesystem::path& Dir() const { return dir_; }
  std::filesystem::path File() const { return dir_ / kFileName; }
  bool HasPendingChanges() const { return map_.HasPending(); }

  // What the last successful Flush wrote (zeros when it had nothing to write), and the
  // transactions committed on this connection since it opened: for tests and diagnostics.
  struct FlushStats {
    int written = 0;
    int deleted = 0;
    bool clearedAll = false;
  };
  const FlushStats& LastFlush() const { return lastFlush_; }
  int64_t Commits() const { return commits_; }

  // How long a flush waits for a lock held by another program on the file (default 1000 ms).
  void SetBusyTimeout(int milliseconds);

 private:
  enum class LoadResult { Ok, Corrupt, Failed };

  SqlitePrefStore(std::filesystem::path dir, int lockFd);
  LoadResult Load(std::string& reason);
  LoadResult CheckAsOpened(std::string& reason) const;
  static LoadResult Validate(sqlite3* db, std::string& reason, bool& fresh);
  LoadResult Prepare(std::string& reason);
  void CloseDb();
  bool FailFlush(const char* what, int rc);
  bool Write(bool waitForDisk);
  bool SetSynchronous(bool full);
  static int SyncLog(void* log);

  std::filesystem::path dir_;
  int lockFd_ = -1;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  int busyTimeoutMs_ = 1000;
  FlushStats lastFlush_;
  int64_t commits_ = 0;
  StoreFault lastFault_ = StoreFault::None;
  bool fullSync_ = true;  // the connection's synchronous setting
  bool waitInEveryFlush_ = false;
  void* backgroundLog_ = nullptr;  // the log the last background sync was for
  BackgroundSync sync_;
};

}  // namespace engine
