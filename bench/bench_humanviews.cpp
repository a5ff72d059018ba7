// The customers on screen and the lap effects on the headless game: whole frames of play
// with a full lot and a long queue walking in and out (every figure synced and animated),
// and the effects of a lap (coins and the floating amount) shown and given back to their
// pools. Heap allocations of the timed parts are counted: the figures and effects add none
// (what is left comes from the game's own frames, the experience written at each lap).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "AllocCounter.h"
#include "BenchGame.h"
#include "station/EffectLinks.h"
#include "economy/BottomDataMgr.h"
#include "scene/HumanViews.h"
#include "economy/WaitingMgr.h"

namespace {

using namespace lapyard;

// World 0 with a full lot, a long queue and a large waiting area, after three minutes of
// play: the pools of figures, tweens and routines have reached their peak.
bench::BenchGame& Boot() {
  return bench::StartedGame([](bench::BenchGame& g) {
    bench::FillWorldZero();
    g.game->RunSeconds(180);
  });
}

void BM_FrameWithCustomers(benchmark::State& state) {
  bench::BenchGame& s = Boot();
  long allocs = 0;
  size_t peak = 0;
  for (auto _ : state) {
    const long before = bench::Allocations();
    s.game->Frame();
    allocs += bench::Allocations() - before;
    peak = std::max(peak, HumanViews::Instance().UseViewList().size());
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
  state.counters["figures_peak"] = static_cast<double>(peak);
}
BENCHMARK(BM_FrameWithCustomers)->Unit(benchmark::kMicrosecond);

// One lap's effects, played out until both are back in their pools.
void BM_LapEffects(benchmark::State& state) {
  bench::BenchGame& s = Boot();
  const EffectLinks& fx = EffectLinks::Get();
  auto lap = [&](double amount) {
    fx.CreateParticle("coin", {0.0f, 8.0f, -12.0f});
    fx.ShowEarnText(amount);
    for (int i = 0; i < 70; ++i) s.game->Frame();
  };
  lap(45.0);
  lap(90.0);
  // Counted around each lap only: the benchmark library's own bookkeeping between the
  // iterations weighs heavily against so few of them.
  long allocs = 0;
  double amount = 45.0;
  for (auto _ : state) {
    const long before = bench::Allocations();
    lap(amount += 45.0);
    allocs += bench::Allocations() - before;
  }
  state.counters["allocs_per_lap"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LapEffects)->Unit(benchmark::kMillisecond);

}  // namespace
