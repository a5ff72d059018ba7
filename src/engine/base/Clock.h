#pragma once
// Wall clock: the current moment in UTC and the local time offset. Game code reads time
// only through Clock::Current(), so tests and scenario scripts can put a ManualClock there.

#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Microseconds since 1970-01-01 00:00:00 UTC.
  virtual int64_t UtcMicros() const = 0;
  // Seconds to add to a UTC moment to get the local civil time at that moment.
  virtual int64_t LocalOffsetSeconds(int64_t utcMicros) const = 0;

  int64_t LocalMicros() const {
    const int64_t utc = UtcMicros();
    return utc + LocalOffsetSeconds(utc) * 1000000;
  }

  static Clock& Current();
  // Replace the clock the game reads (nullptr restores the system clock). Not owned.
  static void SetCurrent(Clock* clock);
};

class SystemClock final : public Clock {
 public:
  int64_t UtcMicros() const override;
  int64_t LocalOffsetSeconds(int64_t utcMicros) const override;
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(int64_t utcMicros = 0, int64_t offsetSeconds = 0)
      : utc_(utcMicros), offset_(offsetSeconds) {}
  int64_t UtcMicros() const override { return utc_; }
  int64_t LocalOffsetSeconds(int64_t) const override { return offset_; }
  void SetUtcMicros(int64_t utc) { utc_ = utc; }
  void AdvanceSeconds(double seconds) { utc_ += static_cast<int64_t>(seconds * 1e6); }
  void SetOffsetSeconds(int64_t offset) { offset_ = offset; }

 private:
  int64_t utc_;
  int64_t offset_;
};

}  // namespace engine
