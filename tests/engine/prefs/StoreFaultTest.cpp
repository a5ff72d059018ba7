// The causes a failed open or save is reported with: what the database and the system say,
// sorted into the few a player can act on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>

#include "engine/prefs/StoreFault.h"

namespace engine {
namespace {

TEST(StoreFault, TheDatabasesAndTheSystemsCodesGiveTheCause) {
  struct Case {
    int code;
    int systemErrno;
    StoreFault fault;
  };
  const Case cases[] = {
      {SQLITE_OK, 0, StoreFault::None},
      {SQLITE_DONE, 0, StoreFault::None},
      {SQLITE_FULL, 0, StoreFault::DiskFull},
      // The index of the log cannot grow: the start-up on a disk with a few KB free.
      {SQLITE_IOERR_SHMSIZE, ENOSPC, StoreFault::DiskFull},
      {SQLITE_IOERR_WRITE, EDQUOT, StoreFault::DiskFull},
      {SQLITE_IOERR_FSYNC, EROFS, StoreFault::ReadOnly},
      {SQLITE_READONLY, 0, StoreFault::ReadOnly},
      {SQLITE_CANTOPEN, EACCES, StoreFault::Permission},
      {SQLITE_READONLY_DIRECTORY, EPERM, StoreFault::Permission},
      {SQLITE_PERM, 0, StoreFault::Permission},
      {SQLITE_BUSY, 0, StoreFault::Busy},
      {SQLITE_LOCKED, 0, StoreFault::Busy},
      {SQLITE_CORRUPT, 0, StoreFault::Damaged},
      {SQLITE_NOTADB, 0, StoreFault::Damaged},
      {SQLITE_IOERR_READ, EIO, StoreFault::Io},
      {SQLITE_IOERR_SHMSIZE, 0, StoreFault::Io},
      // A system error of an earlier call does not colour a failure that is no disk's.
      {SQLITE_BUSY, ENOSPC, StoreFault::Busy},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassifyStoreError(c.code, c.systemErrno), c.fault)
        << sqlite3_errstr(c.code) << " (" << c.code << "), errno " << c.systemErrno;
  }
}

}  // namespace
}  // namespace engine
