// The per-frame work of the tutorial and the super manager's buying, and what a car asks of
// its lap: the tutorial's step with all thirteen steps counting (one store write each), the
// refit and waiting-area buying with nothing affordable, the lap choice and the closest-anchor
// search on a shipped lap. The heap allocations of the timed part are counted: all zero.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "economy/TeachMgr.h"
#include "core/refdata/RefDataMgr.h"
#include "core/refdata/RefTeach.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/RefitMgr.h"
#include "economy/RoadMgr.h"
#include "economy/WorldMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/spline/SplinePathComponent.h"
#include "economy/BottomDataMgr.h"
#include "station/PathAnchors.h"
#include "station/PathMgr.h"
#include "economy/WaitingMgr.h"

namespace {

using namespace lapyard;

// The shipped tables, with every step's time made long enough to count for the whole run;
// Car level 13 reaches every step; grade 100, so every refit of world 0 is unlocked.
void Boot() {
  static bool booted = false;
  if (booted) return;
  booted = true;
  RefDataMgr::Instance().LoadAllNow();
  std::vector<RefTeach> rows(RefTeach::cacheMap.begin(), RefTeach::cacheMap.end());
  for (RefTeach& r : rows) {
    r.Time = 1e9f;
    RefTeach::cacheMap.Set(r.TeachIndex, r);
  }
  GradeMgr::Instance().Init();
  WorldMgr::Instance().Init();
  BottomDataMgr::Instance().Init();
  TeachMgr::Instance().Init();
  WaitingMgr::Instance().Init();
  CurrencyMgr::Instance().Init();
  RoadMgr::Instance().Init();
  RefitMgr::Instance().Init();
  PathMgr::Instance().Init();
  BottomDataMgr::Instance().GetDatas(0).carData->SetDataLevel(13);
  GradeMgr::Instance().SetCurGrade(100);
}

void BM_TeachFrame(benchmark::State& state) {
  Boot();
  TeachMgr& teach = TeachMgr::Instance();
  engine::Time().Advance(1.0f / 60.0f, false);
  teach.Update();  // the first writes make the keys
  const long before = bench::Allocations();
  for (auto _ : state) {
    engine::Time().Advance(1.0f / 60.0f, false);
    teach.Update();
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TeachFrame);

void BM_AutoBuyingFrame(benchmark::State& state) {
  Boot();
  CurrencyMgr::Instance().SetGold(0);
  const long before = bench::Allocations();
  for (auto _ : state) {
    RefitMgr::Instance().AutoRunData();
    WaitingMgr::Instance().AutoRunData();
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_AutoBuyingFrame);

void BM_LapChoice(benchmark::State& state) {
  Boot();
  PathMgr& paths = PathMgr::Instance();
  benchmark::DoNotOptimize(paths.GetCarPath(0));  // announces the road level once
  const long before = bench::Allocations();
  for (auto _ : state) benchmark::DoNotOptimize(paths.GetCarPath(0));
  state.counters["allocs_per_call"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LapChoice);

// A car checking at every point of its lap in turn.
void BM_ClosestAnchor(benchmark::State& state) {
  Boot();
  const engine::SplinePath& lap = PathMgr::Instance().GetPathItemView(0)->CarPathList().back()->path();
  float t = 0;
  int last = -1;
  const long before = bench::Allocations();
  for (auto _ : state) {
    t += 0.001f;
    if (t > 1) t -= 1;
    const int found = GetClosestRootPoint(lap, lap.PositionAt(t, engine::EndOfPath::Stop), last);
    if (found >= 0) last = found;
    benchmark::DoNotOptimize(found);
  }
  const long allocations = bench::Allocations() - before;
  state.counters["allocs_per_check"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["anchors"] = lap.AnchorCount();
}
BENCHMARK(BM_ClosestAnchor);

}  // namespace
