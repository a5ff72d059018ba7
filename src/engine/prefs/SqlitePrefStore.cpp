#include "engine/prefs/SqlitePrefStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/base/CivilTime.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/prefs/StoreFault.h"
#include "engine/prefs/WalCheck.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr int kApplicationId = 0x4C617059;  // "LapY"
// Validate accepts just this number, so raising it without a migration step makes existing saves
// count as corrupt and be moved aside.
constexpr int kSchemaVersion = 1;

// A failure in words a player can act on, with the database's own for a developer:
// "the disk is full (disk I/O error, code 4874)". Damage keeps the database's words alone,
// as the line that moves the file aside already says what happened.
std::string Describe(sqlite3* db, int rc) {
  const std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  const StoreFault fault = ClassifyStoreError(rc, db ? sqlite3_system_errno(db) : 0);
  if (fault == StoreFault::Damaged) return text + " (code " + std::to_string(rc) + ")";
  return std::string(StoreFaultText(fault)) + " (" + text + ", code " + std::to_string(rc) + ")";
}

// The smallest page, so the smallest file that can hold a database; SQLite itself reads a
// shorter one as an empty database and would start afresh over it without a word.
constexpr std::uintmax_t kSmallestDatabase = 512;

// Errors that say the file's content is bad, as opposed to the disk, the permissions or a lock.
bool IsCorruption(int rc) { return ClassifyStoreError(rc, 0) == StoreFault::Damaged; }

// Runs one statement and hands each result row to `row`. SQLITE_OK when it ran to the end;
// otherwise the error code, with `message` set.
template <typename F>
int Each(sqlite3* db, const char* sql, std::string& message, F&& row) {
  // Stays null when preparing fails, which sqlite3_finalize accepts. Only the first statement in
  // sql is compiled, so a script of several needs sqlite3_exec.
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  if (rc != SQLITE_OK) message = Describe(db, rc);
  sqlite3_finalize(st);
  return rc;
}

int Exec(sqlite3* db, const char* sql, std::string& message) {
  return Each(db, sql, message, [](sqlite3_stmt*) {});
}

// The view points into SQLite's own memory and ends with the next step or finalize, so callers
// copy what they keep. The text is fetched before its length because the fetch may convert the
// value. NULL gives an empty view.
std::string_view ColumnText(sqlite3_stmt* st, int col) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  return p ? std::string_view(p, static_cast<size_t>(sqlite3_column_bytes(st, col))) : std::string_view();
}

// Runs a prepared statement that returns no rows, and readies it for the next use.
int Run(sqlite3_stmt* st) {
  int rc = sqlite3_step(st);
  // Resetting also ends the statement's hold on the database after an error. Bindings survive it,
  // so callers bind all parameters again.
  sqlite3_reset(st);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  // Looks at the link itself, so a dangling symbolic link counts as existing. A status that cannot
  // be read counts as existing too, which makes MoveAside choose another name.
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

// Renames without ever replacing an existing file. 0, or the errno.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These two mean that the file system or the kernel lacks the no-replace flag; other errors are
  // real failures and go to the caller.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // The file system cannot do it in one step: a hard link fails on an existing name too.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  if (errno == EEXIST) return EEXIST;
  // A plain rename replaces its target, so the name is tested first. This path serves file systems
  // without hard links.
  if (Exists(to)) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Moves prefs.db (and its -wal and -shm) aside under a name no file has yet.
bool MoveAside(const fs::path& dir, fs::path& moved, std::string& reason) {
  const fs::path file = dir / SqlitePrefStore::kFileName;
  const int64_t micros = Clock::Current().LocalMicros();
  // Rounds down for times before 1970 too: -1500000 microseconds divide to -1 with a negative
  // remainder, giving -2, where plain division would give a second too late.
  const int64_t seconds = micros / 1000000 - (micros % 1000000 < 0 ? 1 : 0);
  const CivilTime t = CivilTime::FromUnixSeconds(seconds);
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  const std::string base = std::string(SqlitePrefStore::kFileName) + ".corrupt-" + stamp;
  // The first try has no number and the second ends in "-2". All three names must be free, so that
  // the database and its side files keep a common stem.
  for (int n = 1; n <= 100000; ++n) {
    const fs::path target = dir / (n == 1 ? base : base + "-" + std::to_string(n));
    const fs::path targetWal = target.string() + "-wal";
    const fs::path targetShm = target.string() + "-shm";
    if (Exists(target) || Exists(targetWal) || Exists(targetShm)) continue;
    const int err = RenameNoReplace(file, target);
    // The name was taken after the test above; go on to the next number.
    if (err == EEXIST) continue;
    if (err != 0) {
      reason = "cannot move " + file.string() + " to " + target.string() + ": " + std::strerror(err);
      return false;
    }
    moved = target;
    // A stale write-ahead log would otherwise be replayed onto the fresh file.
    for (const char* suffix : {"-wal", "-shm"}) {
      const fs::path side = file.string() + suffix;
      if (!Exists(side)) continue;
      const int e = RenameNoReplace(side, target.string() + suffix);
      if (e != 0) {
        reason = "moved " + file.string() + " to " + target.string() + " but cannot move " + side.string() +
                 ": " + std::strerror(e);
        return false;
      }
    }
    return true;
  }
  reason = "no free name to move " + file.string() + " aside";
  return false;
}

// Prepare registers this with the address of commits_, so the counter must outlive the connection.
// A non-zero result would turn the commit into a rollback.
int CountCommit(void* self) {
  ++*static_cast<int64_t*>(self);
  return 0;  // let the commit go ahead
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(fs::path dir, int lockFd) : dir_(std::move(dir)), lockFd_(lockFd) {}

SqlitePrefStore::~SqlitePrefStore() {
  sync_.Wait();
  CloseDb();
  if (lockFd_ >= 0) ::close(lockFd_);  // releases the profile
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const fs::path& dir, std::string* error) {
  auto fail = [&](std::string text) {
    if (error) *error = std::move(text);
    return std::unique_ptr<SqlitePrefStore>();
  };

  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return fail("cannot create the profile folder " + dir.string() + ": " + ec.message());

  const fs::path lockPath = dir / kLockName;
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot open " + lockPath.string() + ": " + std::strerror(errno));
  int rc;
  while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc != 0) {
    const int err = errno;
    if (err == EWOULDBLOCK) {
      char buf[32] = {};
      const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
      ::close(fd);
      long pid = n > 0 ? std::strtol(buf, nullptr, 10) : 0;
      const std::string who = pid > 0 ? "another Lapyard (process " + std::to_string(pid) + ")" : "another Lapyard";
      return fail(who + " is already running on the profile " + dir.string());
    }
    ::close(fd);
    return fail("cannot lock the profile " + dir.string() + ": " + std::strerror(err));
  }
  // The holder's process id, for the message a second game shows.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] ssize_t w = ::pwrite(fd, pid.data(), pid.size(), 0);
  }

  std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(dir, fd));
  // Before anything opens the store: the first connection rebuilds the log's index.
  const WalLoss loss = CheckWalAgainstIndex(store->File());
  std::string reason;
  LoadResult result = store->Load(reason);
  if (result == LoadResult::Ok && loss.lost()) {
    // A store moved aside keeps its log with it, so only a store played on loses the frames.
    Log::Error("the write-ahead log " + store->File().string() + "-wal of the save holds " +
               std::to_string(loss.found) + " of the " + std::to_string(loss.listed) +
               " committed frames its index lists: it was cut, damaged or deleted, and the progress saved only "
               "in the missing frames is lost");
  }
  if (result == LoadResult::Corrupt) {
    store->CloseDb();
    store->map_ = prefs_detail::PrefMap();
    fs::path moved;
    std::string moveError;
    if (!MoveAside(dir, moved, moveError)) {
      return fail("the save " + store->File().string() + " is not a readable database (" + reason + ") and " +
                  moveError);
    }
    Log::Error("the save " + store->File().string() + " was not a readable database (" + reason +
               "); moved it aside to " + moved.string() + " and started a fresh save");
    result = store->Load(reason);
  }
  if (result != LoadResult::Ok) return fail("cannot open the save " + store->File().string() + ": " + reason);
  return store;
}

// The checks a file must pass, on an open connection; `fresh` tells an empty database (no
// objects, no id) that still needs its table.
SqlitePrefStore::LoadResult SqlitePrefStore::Validate(sqlite3* db, std::string& reason, bool& fresh) {
  auto failed = [&](int code) { return IsCorruption(code) ? LoadResult::Corrupt : LoadResult::Failed; };

  // The first read of the file: one that is not a database fails here.
  bool hasPrefs = false;
  int objects = 0;
  int rc = Each(db, "SELECT type, name FROM sqlite_schema", reason, [&](sqlite3_stmt* st) {
    ++objects;
    if (ColumnText(st, 0) == "table" && ColumnText(st, 1) == "prefs") hasPrefs = true;
  });
  if (rc != SQLITE_OK) return failed(rc);

  std::string check;
  int problems = 0;
  rc = Each(db, "PRAGMA quick_check", reason, [&](sqlite3_stmt* st) {
    // Keeps the first row and counts the rest; a sound file gives the single row "ok".
    if (problems++ == 0) check = ColumnText(st, 0);
  });
  if (rc != SQLITE_OK) return failed(rc);
  if (check != "ok") {
    // The report can run to many lines; the log line keeps the first that names a problem.
    std::string_view first = check;
    // Drops a heading line. With "*** in database main ***\nbad page\nmore", the text becomes "bad
    // page\nmore" and the reason reads "quick_check: bad page ...".
    if (first.rfind("*** ", 0) == 0 && first.find('\n') != std::string_view::npos) {
      first.remove_prefix(first.find('\n') + 1);
    }
    const size_t eol = first.find('\n');
    reason = "quick_check: " + std::string(first.substr(0, eol));
    if (eol != std::string_view::npos || problems > 1) reason += " ...";
    return LoadResult::Corrupt;
  }

  int appId = 0;
  int version = 0;
  Each(db, "PRAGMA application_id", reason, [&](sqlite3_stmt* st) { appId = sqlite3_column_int(st, 0); });
  Each(db, "PRAGMA user_version", reason, [&](sqlite3_stmt* st) { version = sqlite3_column_int(st, 0); });

  // Both conditions matter: a file with tables but no id belongs to some other program and fails
  // the id test, while one with an id but no tables fails the column test.
  fresh = objects == 0 && appId == 0;
  if (fresh) return LoadResult::Ok;
  if (appId != kApplicationId) {
    reason = "not a Lapyard save: application id " + std::to_string(appId);
    return LoadResult::Corrupt;
  }
  if (version != kSchemaVersion) {
    reason = "unknown save version " + std::to_string(version);
    return LoadResult::Corrupt;
  }
  std::vector<std::string> columns;
  int pkColumn = -1;
  rc = Each(db, "PRAGMA table_info(prefs)", reason, [&](sqlite3_stmt* st) {
    // Column 5 is the position within the primary key, 1 for its first part. The name is not yet
    // added, so columns.size() is this column's index; key must give 0.
    if (sqlite3_column_int(st, 5) == 1) pkColumn = static_cast<int>(columns.size());
    columns.emplace_back(ColumnText(st, 1));
  });
  if (rc != SQLITE_OK) return failed(rc);
  if (!hasPrefs || columns != std::vector<std::string>{"key", "kind", "value"} || pkColumn != 0) {
    reason = "the table prefs(key, kind, value) is missing or has other columns";
    return LoadResult::Corrupt;
  }
  return LoadResult::Ok;
}

// Checks the store as SQLite will open it: the main file with its write-ahead log applied.
// The main file alone is no measure: a game killed while the checkpoint at its quit copies
// the log into it leaves it inconsistent, though it and its log together are whole. The
// connection is read-only and never checkpoints, so neither file is written (only the log's
// index, -shm, is rebuilt) and a store that fails is moved aside as it was found.
SqlitePrefStore::LoadResult SqlitePrefStore::CheckAsOpened(std::string& reason) const {
  const fs::path file = File();
  std::error_code ec;
  if (!fs::exists(file, ec)) return LoadResult::Ok;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) {
    reason = "cannot read its size: " + ec.message();
    return LoadResult::Failed;
  }
  const fs::path wal = file.string() + "-wal";
  const fs::path shm = file.string() + "-shm";
  if (size > 0 && size < kSmallestDatabase) {
    reason = "the file is cut short to " + std::to_string(size) + (size == 1 ? " byte" : " bytes");
    return LoadResult::Corrupt;
  }
  // Empty is a store not yet written. Its log is then no log of it: the first write to a
  // store puts its first page in the main file. SQLite deletes such a log unread, even on a
  // read-only connection, so it would go without a trace.
  if (size == 0) {
    const std::uintmax_t walSize = Exists(wal) ? fs::file_size(wal, ec) : 0;
    if (!ec && walSize > 0) {
      reason = "the file is empty but its write-ahead log holds " + std::to_string(walSize) + " bytes";
      return LoadResult::Corrupt;
    }
  }
  // The connection makes an empty log and an index where there were none; they go again,
  // so that a store moved aside is only what was found.
  const bool hadWal = Exists(wal);
  const bool hadShm = Exists(shm);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  LoadResult result;
  if (rc != SQLITE_OK) {
    reason = Describe(db, rc);
    result = IsCorruption(rc) ? LoadResult::Corrupt : LoadResult::Failed;
  } else {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool fresh = false;
    result = Validate(db, reason, fresh);
  }
  sqlite3_close(db);
  if (!hadWal && fs::file_size(wal, ec) == 0 && !ec) fs::remove(wal, ec);
  if (!hadShm) fs::remove(shm, ec);
  return result;
}

SqlitePrefStore::LoadResult SqlitePrefStore::Load(std::string& reason) {
  const LoadResult checked = CheckAsOpened(reason);
  if (checked != LoadResult::Ok) return checked;

  const fs::path file = File();
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  auto failed = [&](int code) {
    reason = Describe(db_, code);
    return IsCorruption(code) ? LoadResult::Corrupt : LoadResult::Failed;
  };
  if (rc != SQLITE_OK) return failed(rc);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, busyTimeoutMs_);

  // Again on the connection that plays: another program may have written in between.
  bool fresh = false;
  const LoadResult valid = Validate(db_, reason, fresh);
  if (valid != LoadResult::Ok) return valid;

  std::string journal;
  rc = Each(db_, "PRAGMA journal_mode=WAL", reason, [&](sqlite3_stmt* st) { journal = ColumnText(st, 0); });
  if (rc != SQLITE_OK) return failed(rc);
  if (journal != "wal") Log::Warning("the save " + file.string() + " runs in journal mode " + journal + ", not WAL");
  // A flush that reports success is on the disk, not only in the operating system's cache.
  if ((rc = Exec(db_, "PRAGMA synchronous=FULL", reason)) != SQLITE_OK) return failed(rc);

  if (fresh) {
    if ((rc = Exec(db_, "BEGIN IMMEDIATE", reason)) != SQLITE_OK) return failed(rc);
    const std::string create =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
        "PRAGMA application_id=" + std::to_string(kApplicationId) + ";PRAGMA user_version=" +
        std::to_string(kSchemaVersion) + ";";
    char* message = nullptr;
    rc = sqlite3_exec(db_, create.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
      reason = Describe(db_, rc);
      sqlite3_free(message);
      std::string ignored;
      Exec(db_, "ROLLBACK", ignored);
      return IsCorruption(rc) ? LoadResult::Corrupt : LoadResult::Failed;
    }
    if ((rc = Exec(db_, "COMMIT", reason)) != SQLITE_OK) return failed(rc);
  }

  rc = Each(db_, "SELECT key, kind, value FROM prefs", reason, [&](sqlite3_stmt* st) {
    std::string key(ColumnText(st, 0));
    const int64_t kind = sqlite3_column_int64(st, 1);
    const int type = sqlite3_column_type(st, 2);
    if (kind == static_cast<int>(PrefKind::Int) && type == SQLITE_INTEGER) {
      const int64_t v = sqlite3_column_int64(st, 2);
      if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
        map_.Load(std::move(key), static_cast<int32_t>(v));
        return;
      }
    } else if (kind == static_cast<int>(PrefKind::Float) && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      map_.Load(std::move(key), static_cast<float>(sqlite3_column_double(st, 2)));
      return;
    } else if (kind == static_cast<int>(PrefKind::Float) && type == SQLITE_NULL) {
      map_.Load(std::move(key), std::numeric_limits<float>::quiet_NaN());
      return;
    } else if (kind == static_cast<int>(PrefKind::String) && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
      const void* p = type == SQLITE_BLOB ? sqlite3_column_blob(st, 2) : sqlite3_column_text(st, 2);
      const int n = sqlite3_column_bytes(st, 2);
      map_.Load(std::move(key), std::string(static_cast<const char*>(p), p ? static_cast<size_t>(n) : 0));
      return;
    }
    Log::Warning("the save " + file.string() + " holds a row of kind " + std::to_string(kind) +
                 " that cannot be read, under the key " + key + "; it is ignored");
  });
  if (rc != SQLITE_OK) return failed(rc);

  return Prepare(reason);
}

SqlitePrefStore::LoadResult SqlitePrefStore::Prepare(std::string& reason) {
  // Needs the prefs table to exist, since statements that name it would not compile otherwise. On
  // failure, the slots already filled are left for CloseDb.
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
      {&erase_, "DELETE FROM prefs WHERE key = ?1"},
      {&eraseAll_, "DELETE FROM prefs"},
  };
  for (const auto& [slot, sql] : statements) {
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr);
    if (rc != SQLITE_OK) {
      reason = Describe(db_, rc);
      return IsCorruption(rc) ? LoadResult::Corrupt : LoadResult::Failed;
    }
  }
  // Registered last, so the commit that creates the table is not counted.
  sqlite3_commit_hook(db_, &CountCommit, &commits_);
  return LoadResult::Ok;
}

void SqlitePrefStore::CloseDb() {
  for (sqlite3_stmt** st : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &eraseAll_}) {
    // Statements go first, because sqlite3_close refuses a connection that still has some. Nulling
    // the pointers lets this run again, as it does when Open closes a corrupt file and the
    // destructor follows.
    sqlite3_finalize(*st);
    *st = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void SqlitePrefStore::SetBusyTimeout(int milliseconds) {
  // Remembered as well as applied, because Load sets it on each connection it opens.
  busyTimeoutMs_ = milliseconds;
  if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

bool SqlitePrefStore::FailFlush(const char* what, int rc) {
  // Read before the rollback, which would set the system's error of its own.
  lastFault_ = ClassifyStoreError(rc, sqlite3_system_errno(db_));
  if (lastFault_ == StoreFault::None) lastFault_ = StoreFault::Io;
  const std::string message = Describe(db_, rc);
  if (!sqlite3_get_autocommit(db_)) Run(rollback_);
  Log::Error("could not save the preferences to " + File().string() + " (" + what + "): " + message +
             "; the changes stay pending for the next save");
  return false;
}

bool SqlitePrefStore::Flush() {
  // What an earlier background flush wrote reaches the disk first, so the saves land in
  // the order they were made, and it is on the disk when this returns, whether or not this
  // flush has anything of its own to write.
  if (sync_.Wait() != SQLITE_OK) {
    // Once more here: a sync that works now puts what the failed one missed on the disk.
    if (const int rc = SyncLog(backgroundLog_); rc != SQLITE_OK) {
      lastFault_ = ClassifyStoreError(rc, 0);
      Log::Error("could not save the preferences to " + File().string() + " (sync): " + sqlite3_errstr(rc) +
                 "; the last save may not be on the disk");
      return false;
    }
  }
  return Write(true);
}

// The write-ahead log's own sync, through the file system layer the database writes with.
int SqlitePrefStore::SyncLog(void* log) {
  auto* file = static_cast<sqlite3_file*>(log);
  return file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
}

bool SqlitePrefStore::FlushInBackground() {
  sqlite3_file* log = nullptr;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log ||
      !log->pMethods) {
    log = nullptr;
  }
  // Without the log open apart, the whole wait stays here, as in a full flush.
  if (!log || waitInEveryFlush_) return Flush();
  if (!map_.HasPending()) return true;
  if (!Write(false)) return false;
  backgroundLog_ = log;
  sync_.Request(&SyncLog, log);
  return true;
}

bool SqlitePrefStore::SetSynchronous(bool full) {
  if (fullSync_ == full) return true;
  std::string reason;
  if (Exec(db_, full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL", reason) != SQLITE_OK) return false;
  fullSync_ = full;
  return true;
}

bool SqlitePrefStore::Write(bool waitForDisk) {
  if (!map_.HasPending()) {
    lastFlush_ = FlushStats{};
    lastFault_ = StoreFault::None;
    return true;
  }
  // NORMAL in WAL mode commits without the disk's wait; the caller has it waited for.
  if (!SetSynchronous(waitForDisk)) {
    lastFault_ = StoreFault::Io;
    Log::Error("could not save the preferences to " + File().string() + " (sync mode): " + sqlite3_errmsg(db_) +
               "; the changes stay pending for the next save");
    return false;
  }
  FlushStats stats;
  int rc = Run(begin_);
  if (rc != SQLITE_OK) return FailFlush("begin", rc);
  if (map_.PendingClear()) {
    if ((rc = Run(eraseAll_)) != SQLITE_OK) return FailFlush("delete all", rc);
    stats.clearedAll = true;
  }
  for (const std::string& key : map_.PendingErased()) {
    sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if ((rc = Run(erase_)) != SQLITE_OK) return FailFlush("delete", rc);
    ++stats.deleted;
  }
  map_.ForEachDirty([&](const std::string& key, const prefs_detail::PrefValue& value) {
    if (rc != SQLITE_OK) return;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(prefs_detail::KindOf(value)));
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
      sqlite3_bind_int(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
      sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
      const std::string& s = std::get<std::string>(value);
      sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    rc = Run(upsert_);
    ++stats.written;
  });
  if (rc != SQLITE_OK) return FailFlush("write", rc);
  if ((rc = Run(commit_)) != SQLITE_OK) return FailFlush("commit", rc);
  map_.ClearPending();
  lastFlush_ = stats;
  lastFault_ = StoreFault::None;
  return true;
}

}  // namespace engine
