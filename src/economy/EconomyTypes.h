#pragma once
// The economy's ids and constants, in one place: the world index, the number of worlds,
// and the step by which every price and earning grows from one world to the next.

#include <cstdint>

namespace lapyard {

// A world's index, 0 to kWorldCount - 1. The save, the tables and the bus carry it as a
// plain 32-bit number, so it stays one.
using WorldId = int32_t;

inline constexpr int kWorldCount = 8;

// Each world is this much richer than the one before: its prices and its laps' gold are
// multiplied by kWorldCostStep to the power of its index.
inline constexpr double kWorldCostStep = 1000;

constexpr bool IsWorldId(int64_t world) { return world >= 0 && world < kWorldCount; }

}  // namespace lapyard
