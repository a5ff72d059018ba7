#pragma once
// What a store's write-ahead log should still hold, read before the database is opened: a
// connection that opens the store rebuilds the log's index from the log alone and keeps
// only its sound beginning, so changes committed to a log that was cut, damaged or deleted
// vanish without an error. The index (-shm) a killed game leaves behind still counts them.

#include <cstdint>
#include <filesystem>

namespace engine {

struct WalLoss {
  uint32_t listed = 0;  // committed frames the index lists
  uint32_t found = 0;   // of those, the frames the log still holds intact
  bool lost() const { return found < listed; }
};

// Compares the index next to `dbFile` with its log. Nothing is lost when there is no index
// (the last game closed cleanly) or the index is not a complete one; the files are only read.
WalLoss CheckWalAgainstIndex(const std::filesystem::path& dbFile);

}  // namespace engine
