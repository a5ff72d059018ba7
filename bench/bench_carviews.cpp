// The cars on screen on the headless game: the step of the 24 car views of a full lot while
// waves go round (pose copy, lean, bonus and state queries, drift and click trails taken
// from and given back to the pool), and a rebuild of every view on a world change. Heap
// allocations of the views' steps are counted: the steady figure must be 0.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "BenchGame.h"
#include "core/bus/Send.h"
#include "economy/BottomDataMgr.h"
#include "scene/CarItemView.h"
#include "scene/CarViews.h"
#include "station/PlayerMgr.h"
#include "economy/WaitingMgr.h"

namespace {

using namespace lapyard;

// The game with a full lot in world 0 and a waiting area that fills every wave, after two
// minutes of waves: the trail pools have reached their peak.
bench::BenchGame& Boot() {
  return bench::StartedGame([](bench::BenchGame& g) {
    bench::FillWorldZero();
    for (int i = 0; i < 120 * 60; ++i) g.game->Frame();
  });
}

void BM_CarViewsStepFullLot(benchmark::State& state) {
  bench::BenchGame& s = Boot();
  const auto& views = CarViews::Instance().ItemViewList();
  long allocations = 0;
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Tap boosts now and then, so click trails come and go as well as drift marks.
    if (frame++ % 240 == 0) PlayerMgr::Instance().SetClickTime(2.0f);
    s.game->Frame();
    const long before = bench::Allocations();
    state.ResumeTiming();
    for (CarItemView* v : views) {
      v->SyncPos();
      v->UpdateSpawnAnim();
    }
    state.PauseTiming();
    allocations += bench::Allocations() - before;
    state.ResumeTiming();
  }
  state.counters["views"] = static_cast<double>(views.size());
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CarViewsStepFullLot)->Unit(benchmark::kMicrosecond);

void BM_CarViewsRebuild(benchmark::State& state) {
  Boot();
  for (auto _ : state) {
    // What a world change does to the views: all freed, then bound again.
    for (CarItemView* v : CarViews::Instance().ItemViewList()) v->ClearData(true);
    CarViews::Instance().InitList();
  }
}
BENCHMARK(BM_CarViewsRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
