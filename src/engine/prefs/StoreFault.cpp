/*
 * Boils the result code of an SQLite call and the system's errno down to one fault kind, and gives
 * each kind a text and a name. For codes where a system call may have failed, a known errno
 * decides first; otherwise the code alone does.
 */
#include "engine/prefs/StoreFault.h"

#include <sqlite3.h>

#include <cerrno>

namespace engine {

std::string_view StoreFaultText(StoreFault fault) {
  switch (fault) {
    case StoreFault::None:
      return "";
    case StoreFault::DiskFull:
      return "the disk is full";
    case StoreFault::ReadOnly:
      return "the disk or the save's folder is read-only";
    case StoreFault::Permission:
      return "the game has no permission to write the save";
    case StoreFault::Busy:
      return "another program is using the save";
    case StoreFault::Damaged:
      return "the save file is damaged";
    case StoreFault::Io:
      // Io leaves the switch, so the return below serves it and any value outside the enumerators.
      break;
  }
  return "the disk reported a read or write error";
}

std::string_view StoreFaultName(StoreFault fault) {
  switch (fault) {
    case StoreFault::None:
      return "None";
    case StoreFault::DiskFull:
      return "DiskFull";
    case StoreFault::ReadOnly:
      return "ReadOnly";
    case StoreFault::Permission:
      return "Permission";
    case StoreFault::Busy:
      return "Busy";
    case StoreFault::Damaged:
      return "Damaged";
    case StoreFault::Io:
      break;
  }
  return "Io";
}

StoreFault ClassifyStoreError(int sqliteCode, int systemErrno) {
  // An extended code keeps its primary code in the low byte: SQLITE_IOERR_WRITE is 778, and 778 &
  // 0xff is 10, SQLITE_IOERR.
  const int primary = sqliteCode & 0xff;
  // Success returns before errno is looked at, since a value left from an earlier call would
  // otherwise count.
  if (primary == SQLITE_OK || primary == SQLITE_ROW || primary == SQLITE_DONE) return StoreFault::None;
  // The system's word is the more precise where the database saw a failed call.
  if (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL ||
      primary == SQLITE_READONLY) {
    switch (systemErrno) {
      case ENOSPC:
      case EDQUOT:
        return StoreFault::DiskFull;
      case EROFS:
        return StoreFault::ReadOnly;
      case EACCES:
      case EPERM:
        return StoreFault::Permission;
      // An errno not listed, 0 included, leaves the choice to the code: SQLITE_FULL still gives
      // DiskFull, SQLITE_IOERR ends as Io.
      default:
        break;
    }
  }
  switch (primary) {
    case SQLITE_FULL:
      return StoreFault::DiskFull;
    case SQLITE_READONLY:
      return StoreFault::ReadOnly;
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return StoreFault::Permission;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreFault::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
      return StoreFault::Damaged;
    default:
      return StoreFault::Io;
  }
}

}  // namespace engine
