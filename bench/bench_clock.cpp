// The clock's per-frame step (with its once-per-second countdown text and day check) and
// a sound asked for every frame (played or held back by the repeat guard), with the heap
// allocations made during the timed frames counted. The sound's figure must be zero; the
// clock's allocates only when a day changes (the new date is written to the save), which
// the benchmark's clock, running a day every five million frames, shows as a few in 10^7.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/settings/SettingsMgr.h"
#include "core/settings/SoundMgr.h"
#include "core/time/TimeMgr.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"
#include "engine/prefs/MemoryPrefStore.h"

namespace {

struct Countdown {
  size_t chars = 0;
  void On(const lapyard::MsgArgs& args) { chars += args.Str(0).size(); }
};

void BM_ClockFrame(benchmark::State& state) {
  using namespace lapyard;
  engine::MemoryPrefStore store;
  LocalSave::UseStore(&store);
  engine::ManualClock clock(1766491200000000, 3600);
  engine::Clock::SetCurrent(&clock);
  TimeMgr time;
  time.Init();
  time.StartBattle();
  Countdown countdown;
  Send::RegisterMsg<&Countdown::On>(SendType::RefreshRewardPlusTime, &countdown);
  auto frame = [&] {
    clock.AdvanceSeconds(1.0 / 60.0);
    engine::Time().Advance(1.0f / 60.0f, false);
    time.Update();
  };
  for (int i = 0; i < 120; ++i) frame();  // warm up
  const long before = bench::Allocations();
  for (auto _ : state) frame();
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
  benchmark::DoNotOptimize(countdown.chars);
  Send::UnregisterReceiver(&countdown);
  engine::Clock::SetCurrent(nullptr);
  LocalSave::UseStore(nullptr);
}
BENCHMARK(BM_ClockFrame);

void BM_SoundEveryFrame(benchmark::State& state) {
  using namespace lapyard;
  engine::MemoryPrefStore store;
  LocalSave::UseStore(&store);
  SettingsMgr& settings = SettingsMgr::Instance();
  settings.Init();
  for (int i = 0; i < 300; ++i) {  // warm up: the record's slots and the clip look-ups
    engine::Time().Advance(1.0f / 60.0f, false);
    settings.PlaySound(SoundType::Earn);
  }
  const long before = bench::Allocations();
  for (auto _ : state) {
    engine::Time().Advance(1.0f / 60.0f, false);
    settings.PlaySound(SoundType::Earn);
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
  LocalSave::UseStore(nullptr);
}
BENCHMARK(BM_SoundEveryFrame);

}  // namespace
