#pragma once
// Readings of a Clock as the day logic needs them: the local civil now, the UTC moment of a
// local civil time, and the "hh:mm:ss" text of a span.

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/base/Clock.h"
#include "engine/base/CivilTime.h"

namespace lapyard {

inline constexpr int64_t kSecondsPerDay = 86400;

// Floor of UTC seconds.
int64_t UtcSeconds(const engine::Clock& clock);
// The local date and time now, to the whole second.
engine::CivilTime LocalNow(const engine::Clock& clock);
// The UTC second at which the local clock reads `local`, with the zone offset in force at
// that moment (not now's), so a daylight-saving change in between is accounted for.
int64_t LocalToUtcSeconds(const engine::Clock& clock, const engine::CivilTime& local);
// Whole days from one civil date-time to another, truncated towards zero; local wall times
// are subtracted as they read, so every calendar day counts as 24 hours.
int64_t WholeDaysBetween(const engine::CivilTime& from, const engine::CivilTime& to);
// "hh:mm:ss" of a number of seconds (absolute value; hours may exceed two digits).
std::string_view FormatHms(int64_t seconds, std::span<char> buffer);

}  // namespace lapyard
