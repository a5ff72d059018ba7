/*
 * Hands out the clock that was set, or a system clock when none is, and reads the system time and
 * zone offset.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
Clock* g_current = nullptr;
}

Clock& Clock::Current() {
  static SystemClock system;
  return g_current ? *g_current : system;
}

void Clock::SetCurrent(Clock* clock) { g_current = clock; }

int64_t SystemClock::UtcMicros() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::LocalOffsetSeconds(int64_t utcMicros) const {
  std::time_t t = static_cast<std::time_t>(utcMicros / 1000000);
  std::tm local{};
  localtime_r(&t, &local);
  // The offset is the one in force at the given moment, daylight saving included.
  return local.tm_gmtoff;
}

}  // namespace engine
