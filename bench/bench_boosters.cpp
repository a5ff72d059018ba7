// The boosters' part of a frame on the headless game: the bonus manager's step with the
// speed, double-gold, experience and boost multipliers all running and a free flyer on
// screen, adverts loaded so that every offer fires when due. Once a second each multiplier
// saves its time and tells the station, which recomputes its speeds; that is inside the
// measured frames. Heap allocations of the measured frames are counted: steady play must
// take none.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "app/Game.h"
#include "boosters/BonusMgr.h"
#include "core/save/LocalSave.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "game/Launch.h"
#include "services/SimAdNetwork.h"

namespace {

using namespace lapyard;

constexpr AdType kBonuses[] = {AdType::Speed, AdType::DoubleGold, AdType::Exp, AdType::Boost};

struct BoostedGame {
  engine::MemoryPrefStore store;
  engine::ManualClock clock{1766491200000000};
  engine::HeadlessBackend backend;
  std::unique_ptr<Game> game;

  BoostedGame() {
    engine::Clock::SetCurrent(&clock);
    LocalSave::UseStore(&store);
    game = std::make_unique<Game>(backend);
    for (int i = 0; i < 600 && !game->launch().started(); ++i) game->Frame();
    SimAdNetwork::Instance().SetMode(AdMode::Ready);
    TopUp();
    for (int i = 0; i < 120; ++i) game->Frame();
  }

  // Every multiplier running, at its 30 minutes.
  static void TopUp() {
    BonusMgr& b = BonusMgr::Instance();
    for (AdType type : kBonuses) {
      if (!b.IsGlobalUp(type)) b.RewardBonus(type);
      b.GetBonusInfo(type)->SetBonusTime(BonusInfo::maxBoostTime);
    }
  }
  // A free flyer on screen, as its countdown leaves it when it shows.
  static void FreeFlyerShown() {
    BonusMgr& b = BonusMgr::Instance();
    b.isShowFlyBonus = false;
    b.isFlyFree = true;
    b.flyFreeTime = 0;
    b.GetShowFlyNum();
  }
};

BoostedGame& Boot() {
  static BoostedGame* g = new BoostedGame();
  return *g;
}

void BM_BoostersFrame(benchmark::State& state) {
  Boot();
  BonusMgr& bonus = BonusMgr::Instance();
  BoostedGame::TopUp();
  BoostedGame::FreeFlyerShown();
  constexpr float dt = 1.0f / 60.0f;
  long frames = 0, allocs = 0;
  for (auto _ : state) {
    // Twenty minutes of frames use up no multiplier; topping up is not part of a frame.
    if (++frames % 72000 == 0) {
      state.PauseTiming();
      BoostedGame::TopUp();
      state.ResumeTiming();
    }
    const long start = bench::Allocations();
    engine::Time().Advance(dt, false);
    bonus.Update();
    allocs += bench::Allocations() - start;
  }
  for (AdType type : kBonuses) {
    if (!bonus.IsGlobalUp(type)) state.SkipWithError("a multiplier ran out during the run");
  }
  if (bonus.isShowFlyBonus || !bonus.isFlyFree) state.SkipWithError("the flyer left the screen");
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BoostersFrame)->Unit(benchmark::kNanosecond);

}  // namespace
