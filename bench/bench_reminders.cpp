// The whole headless frame with the five reminders to come back queued, while the player
// is away (the queue looked through once a second for due ones, none due yet) and while
// the player is there, and the notification queue's own step alone. Heap allocations of
// the measured frames are counted: the reminders' steady frames must take none.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "app/Game.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "game/Launch.h"
#include "services/NotificationsMgr.h"

namespace {

using namespace lapyard;

struct AwayGame {
  engine::MemoryPrefStore store;
  engine::ManualClock clock{1766491200000000};
  engine::HeadlessBackend backend;
  std::unique_ptr<Game> game;

  AwayGame() {
    engine::Clock::SetCurrent(&clock);
    LocalSave::UseStore(&store);
    game = std::make_unique<Game>(backend);
    for (int i = 0; i < 600 && !game->launch().started(); ++i) game->Frame();
    for (int i = 0; i < 180; ++i) game->Frame();  // the start's five are queued 2 s in
  }
};

AwayGame& Boot() {
  static AwayGame* g = new AwayGame();
  return *g;
}

// Frames outside the autosave's (one every 30 s, which writes the save and allocates).
void Frames(benchmark::State& state) {
  AwayGame& g = Boot();
  if (NotificationsMgr::Instance().pending().size() != 5) state.SkipWithError("the five are not queued");
  long allocs = 0;
  long frames = 0;
  for (auto _ : state) {
    const long start = bench::Allocations();
    g.game->Frame();
    const long made = bench::Allocations() - start;
    // The autosave's frame writes the save (the station's benchmark measures it); a frame
    // of a few dozen allocations is that one.
    if (made < 50) {
      allocs += made;
      ++frames;
    }
  }
  state.counters["steady_allocs_per_frame"] =
      benchmark::Counter(frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0);
}

void BM_FrameWhileAway(benchmark::State& state) {
  Boot();
  Send::SendMsg(SendType::FocusOut);
  Frames(state);
}
BENCHMARK(BM_FrameWhileAway)->Unit(benchmark::kMicrosecond);

void BM_FrameWhilePlaying(benchmark::State& state) {
  Boot();
  // The player is back (the queue is looked at no more); the five stand as the start of
  // play queued them.
  Send::SendMsg(SendType::FocusOn);
  Frames(state);
}
BENCHMARK(BM_FrameWhilePlaying)->Unit(benchmark::kMicrosecond);

// The queue's step alone, once a second over five queued and none due.
void BM_QueueStepWhileAway(benchmark::State& state) {
  Boot();
  Send::SendMsg(SendType::FocusOut);
  NotificationsMgr& n = NotificationsMgr::Instance();
  long allocs = 0;
  for (auto _ : state) {
    const long start = bench::Allocations();
    engine::Time().Advance(1.0f / 60.0f, false);
    n.Update();
    allocs += bench::Allocations() - start;
  }
  if (n.pending().size() != 5) state.SkipWithError("the five are not queued");
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_QueueStepWhileAway)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
