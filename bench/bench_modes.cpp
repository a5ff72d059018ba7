// The super manager's frame with every world bought and the last one on screen: it looks
// for purchases every frame (each refit, the three station statistics and the waiting
// area's two), levels up when the bar is full, keeps the tap boost, and asks the saboteur
// and the flyer. Measured twice: with no gold, so that every price is worked out and
// refused (a station still growing, the usual case), and with everything bought (every
// statistic and refit at its top). Heap allocations of the measured frames are counted:
// steady play must take none.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "app/Game.h"
#include "boosters/SuperManagerMgr.h"
#include "core/save/LocalSave.h"
#include "economy/BottomDataMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/TeachMgr.h"
#include "economy/WorldMgr.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "game/Launch.h"

namespace {

using namespace lapyard;

struct ManagedGame {
  engine::MemoryPrefStore store;
  engine::ManualClock clock{1766491200000000};
  engine::HeadlessBackend backend;
  std::unique_ptr<Game> game;

  ManagedGame() {
    engine::Clock::SetCurrent(&clock);
    LocalSave::UseStore(&store);
    game = std::make_unique<Game>(backend);
    for (int i = 0; i < 600 && !game->launch().started(); ++i) game->Frame();
    CurrencyMgr::Instance().SetGold(1e300);
    GradeMgr::Instance().SetCurGrade(1000);
    // The refits' and the waiting area's steps come with the first world's car level.
    BottomDataInfo* car = BottomDataMgr::Instance().GetDatas(0).carData;
    while (!TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_REFIT).IsEnoguhLevel()) car->FreeUpgrade();
    WorldMgr& worlds = WorldMgr::Instance();
    for (int w = 1; w < kWorldCount; ++w) {
      if (WorldInfo* info = worlds.GetWorldInfo(w)) info->TryUnlcock();
    }
    worlds.SetWorldID(kWorldCount - 1);
    CurrencyMgr::Instance().SetGold(0);
    SuperManagerMgr::Instance().SetSuperMgrTime(1e9f);
    for (int i = 0; i < 120; ++i) game->Frame();
  }
  int Bought() const {
    int n = 0;
    for (int w = 0; w < kWorldCount; ++w) {
      const WorldInfo* info = WorldMgr::Instance().GetWorldInfo(w);
      n += info && (info->State() == StationState::InUse || info->State() == StationState::Unlock) ? 1 : 0;
    }
    return n;
  }
};

ManagedGame& Boot() {
  static ManagedGame* g = new ManagedGame();
  return *g;
}

void Measure(benchmark::State& state) {
  ManagedGame& g = Boot();
  if (g.Bought() != kWorldCount || WorldMgr::Instance().WorldID() != kWorldCount - 1) {
    state.SkipWithError("not every world is bought");
  }
  SuperManagerMgr& manager = SuperManagerMgr::Instance();
  constexpr float dt = 1.0f / 60.0f;
  long allocs = 0;
  for (auto _ : state) {
    const long start = bench::Allocations();
    engine::Time().Advance(dt, false);
    manager.Update();
    allocs += bench::Allocations() - start;
  }
  if (!manager.IsActiveSuperMgr()) state.SkipWithError("the super manager's time ran out");
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
}

void BM_SuperManagerLooking(benchmark::State& state) {
  Boot();
  CurrencyMgr::Instance().SetGold(0);
  Measure(state);
}
BENCHMARK(BM_SuperManagerLooking)->Unit(benchmark::kMicrosecond);

void BM_SuperManagerAllBought(benchmark::State& state) {
  ManagedGame& g = Boot();
  // Play until nothing is left to buy: every level, one a frame.
  CurrencyMgr::Instance().SetGold(1e300);
  for (int i = 0; i < 3600; ++i) g.game->Frame();
  Measure(state);
}
BENCHMARK(BM_SuperManagerAllBought)->Unit(benchmark::kMicrosecond);

}  // namespace
