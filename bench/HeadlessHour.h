#pragma once
// An hour of play at the fixed step, as `lapyard --headless --seconds 3600` runs it: its
// wall time and the heap allocations it made, as counters of the benchmark.

#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocCounter.h"
#include "app/Game.h"

namespace bench {

inline void RunHeadlessHour(benchmark::State& state, lapyard::Game& game) {
  for (auto _ : state) {
    const long before = Allocations();
    const auto start = std::chrono::steady_clock::now();
    game.RunSeconds(3600);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["wall_s"] = wall;
    state.counters["allocs"] = static_cast<double>(Allocations() - before);
  }
}

}  // namespace bench
