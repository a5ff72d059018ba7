#pragma once
// Waits for the disk on a thread of its own: the store hands it a file whose writes must
// reach the disk and goes on, and whoever must know they did waits for it. The thread is
// started at the first request, so a store that only ever flushes in full makes none.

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

  // The data written to `fd` so far goes to the disk (fdatasync) soon; the fd stays open
  // until Wait has returned.
  void Request(int fd);
  // Returns when every sync asked for has finished: 0, or the errno of the first that
  // failed since the last Wait.
  int Wait();
  // Syncs finished since the start, for tests.
  uint64_t finished() const;

 private:
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::thread thread_;
  int fd_ = -1;
  uint64_t asked_ = 0;
  uint64_t finished_ = 0;
  int error_ = 0;
  bool stop_ = false;
};

}  // namespace engine
