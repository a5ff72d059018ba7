/*
 * Keeps dated copies of the save, with the folder's file names as the only record: each listing
 * reads kind and time back from them. A session start writes its copies through the store, then
 * deletes the oldest of that kind beyond its limit. Recovery walks the same newest-first list
 * until a file passes the store's soundness check.
 */
#include "engine/prefs/Snapshots.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "engine/prefs/SqlitePrefStore.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSessionPrefix = "session-";
constexpr std::string_view kDailyPrefix = "daily-";
constexpr std::string_view kSuffix = ".db";

std::string Stamp(const CivilTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

}  // namespace

std::string SnapshotStampText(const std::string& stamp) {
  // substr throws when it starts past the end, so a shorter stamp comes back unchanged.
  if (stamp.size() < 15) return stamp;
  return stamp.substr(0, 4) + "-" + stamp.substr(4, 2) + "-" + stamp.substr(6, 2) + " " + stamp.substr(9, 2) + ":" +
         stamp.substr(11, 2) + ":" + stamp.substr(13, 2);
}

std::vector<Snapshots::Snapshot> Snapshots::List() const {
  std::vector<Snapshot> out;
  std::error_code ec;
  // A missing folder or a failed step ends the loop without throwing, and the entries gathered so
  // far are returned.
  for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.ends_with(kSuffix)) continue;
    const bool daily = name.starts_with(kDailyPrefix);
    if (!daily && !name.starts_with(kSessionPrefix)) continue;
    const size_t from = daily ? kDailyPrefix.size() : kSessionPrefix.size();
    // "daily-20270103-154223.db" has 24 characters; less 6 and 3, the 15 of the stamp remain.
    out.push_back(Snapshot{it->path(), daily, name.substr(from, name.size() - from - kSuffix.size())});
  }
  // Newest first; of two taken at the same start, the session's first (they hold the same).
  std::sort(out.begin(), out.end(), [](const Snapshot& a, const Snapshot& b) {
    // Zero-padded fields of fixed width make text order the order of time.
    if (a.stamp != b.stamp) return a.stamp > b.stamp;
    return !a.daily && b.daily;
  });
  return out;
}

std::optional<Snapshots::Snapshot> Snapshots::NewestGood(std::vector<std::string>* rejected) const {
  for (const Snapshot& s : List()) {
    std::string reason;
    if (SqlitePrefStore::IsSoundFile(s.file, reason)) return s;
    if (rejected) rejected->push_back(s.file.filename().string() + ": " + reason);
  }
  return std::nullopt;
}

void Snapshots::Prune(bool daily, int keep) const {
  int seen = 0;
  for (const Snapshot& s : List()) {
    if (s.daily != daily) continue;
    // With keep at 3, the fourth newest of this kind and those older go.
    if (++seen <= keep) continue;
    std::error_code ec;
    // A failed removal is ignored; the file is listed again at the next prune.
    fs::remove(s.file, ec);
  }
}

bool Snapshots::TakeAtStart(SqlitePrefStore& store, const CivilTime& localNow, std::string& error) {
  if (store.Size() == 0) return true;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    error = "cannot create " + dir_.string() + ": " + ec.message();
    return false;
  }
  const std::string stamp = Stamp(localNow);
  const std::string day = stamp.substr(0, 8);
  bool haveDay = false;
  for (const Snapshot& s : List()) haveDay = haveDay || (s.daily && s.stamp.starts_with(day));

  auto take = [&](std::string_view prefix) {
    fs::path file = dir_ / (std::string(prefix) + stamp + std::string(kSuffix));
    // Two starts within a second: the later one's copy replaces the earlier, as it is newer.
    return store.BackupTo(file, error);
  };
  // Pruning follows a successful copy, so a failed one costs no older snapshot.
  if (!take(kSessionPrefix)) return false;
  Prune(false, kSessions);
  if (!haveDay) {
    if (!take(kDailyPrefix)) return false;
    Prune(true, kDays);
  }
  return true;
}

}  // namespace engine
