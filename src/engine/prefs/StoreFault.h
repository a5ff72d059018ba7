#pragma once
// Why the store could not be opened or written, in the few kinds a player can act on. The
// codes of the database and the system say more to a developer; these words say what to
// do (free some space, make the folder writable).

#include <string_view>

namespace engine {

enum class StoreFault { None, DiskFull, ReadOnly, Permission, Busy, Damaged, Io };

// The cause in words for a log line, e.g. "the disk is full"; "" for None.
std::string_view StoreFaultText(StoreFault fault);
// The kind's own name: "None", "DiskFull", "ReadOnly" ...
std::string_view StoreFaultName(StoreFault fault);

// The kind of a database result code (extended or primary), helped by the system's errno
// of the failed call where the database only says "I/O error". None for a success.
StoreFault ClassifyStoreError(int sqliteCode, int systemErrno);

}  // namespace engine
