#include "engine/prefs/BackgroundSync.h"

namespace engine {

BackgroundSync::~BackgroundSync() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  cv_.notify_all();
  thread_.join();
}

void BackgroundSync::Request(SyncFn sync, void* target) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    sync_ = sync;
    target_ = target;
    ++asked_;
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  cv_.notify_all();
}

int BackgroundSync::Wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  cv_.wait(lock, [this] { return finished_ == asked_; });
  const int error = error_;
  error_ = 0;
  return error;
}

uint64_t BackgroundSync::finished() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return finished_;
}

void BackgroundSync::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    cv_.wait(lock, [this] { return stop_ || finished_ != asked_; });
    if (finished_ == asked_) return;  // stopping, and nothing is left
    // Requests that came while the last sync ran are served by one more: a sync covers
    // everything written to the file before it began.
    const uint64_t covering = asked_;
    const SyncFn sync = sync_;
    void* target = target_;
    lock.unlock();
    const int error = sync(target);
    lock.lock();
    if (error != 0 && error_ == 0) error_ = error;
    finished_ = covering;
    cv_.notify_all();
  }
}

}  // namespace engine
