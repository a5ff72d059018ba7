#include "core/time/LocalTime.h"

#include <charconv>

namespace lapyard {
namespace {

constexpr int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

char* TwoDigits(char* out, int64_t v) {
  *out++ = static_cast<char>('0' + v / 10);
  *out++ = static_cast<char>('0' + v % 10);
  return out;
}

}  // namespace

int64_t UtcSeconds(const engine::Clock& clock) { return FloorDiv(clock.UtcMicros(), 1000000); }

engine::CivilTime LocalNow(const engine::Clock& clock) {
  const int64_t utc = clock.UtcMicros();
  const int64_t local = FloorDiv(utc, 1000000) + clock.LocalOffsetSeconds(utc);
  return engine::CivilTime::FromUnixSeconds(local);
}

int64_t LocalToUtcSeconds(const engine::Clock& clock, const engine::CivilTime& local) {
  const int64_t wall = local.ToUnixSeconds();
  // First guess with the offset of now, then the offset in force at the guess.
  int64_t utc = wall - clock.LocalOffsetSeconds(clock.UtcMicros());
  utc = wall - clock.LocalOffsetSeconds(utc * 1000000);
  return utc;
}

int64_t WholeDaysBetween(const engine::CivilTime& from, const engine::CivilTime& to) {
  return (to.ToUnixSeconds() - from.ToUnixSeconds()) / kSecondsPerDay;
}

std::string_view FormatHms(int64_t seconds, std::span<char> buffer) {
  // The magnitude as unsigned: the absolute value of the lowest int64 does not fit.
  const uint64_t total = seconds < 0 ? 0 - static_cast<uint64_t>(seconds) : static_cast<uint64_t>(seconds);
  const uint64_t hours = total / 3600;
  if (buffer.size() < 28) return {};  // 20 digits of hours, two pairs and two colons
  char* out = buffer.data();
  char* end = buffer.data() + buffer.size();
  if (hours < 10) *out++ = '0';
  auto [ptr, ec] = std::to_chars(out, end - 6, hours);
  if (ec != std::errc()) return {};
  out = ptr;
  *out++ = ':';
  out = TwoDigits(out, static_cast<int64_t>(total / 60 % 60));
  *out++ = ':';
  out = TwoDigits(out, static_cast<int64_t>(total % 60));
  return {buffer.data(), static_cast<size_t>(out - buffer.data())};
}

}  // namespace lapyard
