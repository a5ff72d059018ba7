// The skins' part of a frame on the headless game: the skin manager's step while the free
// skin cools down, with the new-skin button on the main window listening. Once a second the
// cool-down is stored and the button rewrites its countdown; that is inside the measured
// frames. Heap allocations of the measured frames are counted: steady play must take none.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "app/Game.h"
#include "boosters/SkinMgr.h"
#include "core/save/LocalSave.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "game/Launch.h"

namespace {

using namespace lapyard;

struct CoolingGame {
  engine::MemoryPrefStore store;
  engine::ManualClock clock{1766491200000000};
  engine::HeadlessBackend backend;
  std::unique_ptr<Game> game;

  CoolingGame() {
    engine::Clock::SetCurrent(&clock);
    LocalSave::UseStore(&store);
    store.SetInt("TeachCar", 1);
    store.SetInt("TeachSkin", 1);
    game = std::make_unique<Game>(backend);
    for (int i = 0; i < 600 && !game->launch().started(); ++i) game->Frame();
    SkinMgr::Instance().SetGetNewTime(SkinMgr::SKIN_COLD_TIME);
    for (int i = 0; i < 120; ++i) game->Frame();
  }
};

CoolingGame& Boot() {
  static CoolingGame* g = new CoolingGame();
  return *g;
}

void BM_SkinsFrame(benchmark::State& state) {
  Boot();
  SkinMgr& skins = SkinMgr::Instance();
  constexpr float dt = 1.0f / 60.0f;
  long allocs = 0;
  for (auto _ : state) {
    // The cool-down restarts before it ends; restarting is not part of a frame.
    if (skins.GetNewTime() < 2) {
      state.PauseTiming();
      skins.SetGetNewTime(SkinMgr::SKIN_COLD_TIME);
      state.ResumeTiming();
    }
    const long start = bench::Allocations();
    engine::Time().Advance(dt, false);
    skins.Update();
    allocs += bench::Allocations() - start;
  }
  state.counters["allocs"] = static_cast<double>(allocs);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SkinsFrame)->Unit(benchmark::kNanosecond);

}  // namespace
