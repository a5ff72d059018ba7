#pragma once
// Waits for the disk on a thread of its own: the store hands it a sync to run (a file whose
// writes must reach the disk) and goes on, and whoever must know they did waits for it. The
// thread is started at the first request, so a store that only ever flushes in full makes
// none.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace engine {

class BackgroundSync {
 public:
  BackgroundSync() = default;
  // Waits for what was asked, then ends the thread.
  ~BackgroundSync();
  BackgroundSync(const BackgroundSync&) = delete;
  BackgroundSync& operator=(const BackgroundSync&) = delete;

  // Puts the data written so far on the disk; 0 on success, else a code of the caller's.
  using SyncFn = int (*)(void* target);

  // Runs sync(target) soon; what target names stays valid until Wait has returned.
  void Request(SyncFn sync, void* target);
  // Returns when every sync asked for has finished: 0, or the code of the first that
  // failed since the last Wait.
  int Wait();
  // Syncs finished since the start, for tests.
  uint64_t finished() const;

 private:
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::thread thread_;
  SyncFn sync_ = nullptr;
  void* target_ = nullptr;
  uint64_t asked_ = 0;
  uint64_t finished_ = 0;
  int error_ = 0;
  bool stop_ = false;
};

}  // namespace engine
