#pragma once
// Rolling copies of the save in the profile's `backups/` folder, made with SQLite's online
// backup from the open store: one for each of the last three sessions (taken as a session
// starts, so it holds what the session before left) and one for each of the last five days
// played (the first start of a local day). Older ones are removed as new ones come.
//
//   backups/session-20270103-154223.db   backups/daily-20270103-154223.db
//
// The stamp is the local time the copy was taken; names sort by it. A copy is written
// beside its final name and renamed, so a snapshot that exists is whole.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/CivilTime.h"

namespace engine {

class SqlitePrefStore;

class Snapshots {
 public:
  static constexpr int kSessions = 3;
  static constexpr int kDays = 5;
  static constexpr const char* kFolder = "backups";

  struct Snapshot {
    std::filesystem::path file;
    bool daily = false;
    std::string stamp;  // "20270103-154223"
  };

  explicit Snapshots(std::filesystem::path profileDir) : dir_(std::move(profileDir) / kFolder) {}

  // The session's snapshot, and the day's when this is the day's first, of the store as it
  // is on the disk. Nothing for a store that holds no key yet. False with `error` set when a
  // copy could not be made (the game plays on; the log says why).
  bool TakeAtStart(SqlitePrefStore& store, const CivilTime& localNow, std::string& error);

  // Every snapshot, newest first.
  std::vector<Snapshot> List() const;
  // The newest snapshot that opens as a sound save, with why each newer one did not.
  std::optional<Snapshot> NewestGood(std::vector<std::string>* rejected = nullptr) const;

  const std::filesystem::path& Folder() const { return dir_; }

 private:
  void Prune(bool daily, int keep) const;
  std::filesystem::path dir_;
};

// "20270103-154223": a snapshot's stamp as a player reads it, "2027-01-03 15:42:23".
std::string SnapshotStampText(const std::string& stamp);

}  // namespace engine
