// A whole headless frame while an advert plays over the game (the network's clip, the
// overlay's moving shapes and countdown, the blocked UI) against the same frame without
// one. Adverts start again as each one ends, outside the measured time. Heap allocations of
// the measured frames are counted; the frames right after a start, when the network reports
// the advert to analytics, are counted apart from the steady ones.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "app/Game.h"
#include "core/save/LocalSave.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/Clock.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "game/Launch.h"
#include "services/AdManager.h"
#include "services/SimAdNetwork.h"
#include "services/VexaAdManager.h"
#include "ui/AdOverlay.h"

namespace {

using namespace lapyard;

struct AdvertGame {
  engine::MemoryPrefStore store;
  engine::ManualClock clock{1766491200000000};
  engine::HeadlessBackend backend;
  std::unique_ptr<Game> game;

  AdvertGame() {
    engine::Clock::SetCurrent(&clock);
    LocalSave::UseStore(&store);
    store.SetInt("TeachCar", 1);
    game = std::make_unique<Game>(backend);
    for (int i = 0; i < 600 && !game->launch().started(); ++i) game->Frame();
    SimAdNetwork::Instance().SetMode(AdMode::Watch);
    for (int i = 0; i < 120; ++i) game->Frame();
  }
};

AdvertGame& Boot() {
  static AdvertGame* g = new AdvertGame();
  return *g;
}

// Frames after a start that carry the network's report of it.
constexpr int kStartFrames = 3;

void BM_FrameWithAdvert(benchmark::State& state) {
  AdvertGame& g = Boot();
  long steadyAllocs = 0, steadyFrames = 0, startAllocs = 0, adverts = 0, shown = 0;
  // A run may begin inside the advert the previous run started.
  int sinceStart = kStartFrames;
  for (auto _ : state) {
    if (!AdManager::Instance().IsPlayingAD()) {
      state.PauseTiming();
      VexaAdManager::Instance().ShowRewardAD(AdType::Spin, [] {});
      ++adverts;
      sinceStart = 0;
      state.ResumeTiming();
    }
    const long start = bench::Allocations();
    g.game->Frame();
    const long used = bench::Allocations() - start;
    shown += AdOverlay::Instance() && AdOverlay::Instance()->shown();
    if (++sinceStart <= kStartFrames) {
      startAllocs += used;
    } else {
      steadyAllocs += used;
      ++steadyFrames;
    }
  }
  // All but the frame of each start and the one after it, before the network reports it.
  if (shown + 2 * adverts < static_cast<long>(state.iterations())) state.SkipWithError("frames without the advert");
  state.counters["steady_allocs_per_frame"] =
      static_cast<double>(steadyAllocs) / static_cast<double>(steadyFrames ? steadyFrames : 1);
  state.counters["allocs_per_advert_start"] =
      adverts ? static_cast<double>(startAllocs) / static_cast<double>(adverts) : 0.0;
}
BENCHMARK(BM_FrameWithAdvert)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutAdvert(benchmark::State& state) {
  AdvertGame& g = Boot();
  for (int i = 0; i < 400 && AdManager::Instance().IsPlayingAD(); ++i) g.game->Frame();
  long allocs = 0;
  for (auto _ : state) {
    const long start = bench::Allocations();
    g.game->Frame();
    allocs += bench::Allocations() - start;
  }
  if (AdManager::Instance().IsPlayingAD()) state.SkipWithError("an advert played");
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithoutAdvert)->Unit(benchmark::kMicrosecond);

}  // namespace
