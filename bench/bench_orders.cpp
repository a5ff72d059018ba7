// A running order in the booted game (headless, a 1080 × 2400 screen): the whole frame with
// the order's clock counting down, laps counting for its task, the HUD's order button
// showing the task and the time, and the order window open over the station with its time
// bar and rows, against the same frame without an order. Its texts change once a second and
// once a lap; the heap allocations outside the autosave frames are counted per minute of
// play, and the order must add none to those of the frame without it.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "BenchGame.h"
#include "app/Game.h"
#include "boosters/OrderMgr.h"
#include "core/bus/Send.h"
#include "game/LifecycleTrace.h"
#include "ui/WindowMgr.h"

namespace {

// Set by the lifecycle trace when a frame runs the autosave, whose writes may allocate.
bool g_autosaved = false;
void OnLifecycle(void*, std::string_view call) { g_autosaved |= call == "Autosave"; }

lapyard::OrderShowInfo& LongOrder() {
  static lapyard::OrderShowInfo order = [] {
    lapyard::OrderShowInfo o;
    o.CurOrderType = lapyard::OrderType::High;
    o.taskKey = {0};
    o.taskValue = {1000000};
    o.OrderTime = 36000;  // ten hours: the clock runs through the whole benchmark
    return o;
  }();
  return order;
}

void BM_FrameWithARunningOrderAndItsWindow(benchmark::State& state) {
  lapyard::Game& game = *bench::PhoneGame().game;
  if (state.range(0) == 1) lapyard::Send::SendMsg(lapyard::SendType::SelectOrder, &LongOrder());
  // The window's and the button's first texts and rows are made before the timing.
  for (int i = 0; i < 300; ++i) game.Frame();
  lapyard::SetLifecycleListener(&OnLifecycle, nullptr);
  long allocs = 0, steady = 0;
  int frame = 0;
  for (auto _ : state) {
    g_autosaved = false;
    const long before = bench::Allocations();
    if (++frame % 60 == 0) lapyard::Send::SendMsg(lapyard::SendType::TryAddOrderCount, 0);
    game.Frame();
    const long made = bench::Allocations() - before;
    allocs += made;
    if (!g_autosaved) steady += made;
  }
  lapyard::SetLifecycleListener(nullptr, nullptr);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
  // Outside the autosave frames, per minute of play. The first run (Arg 0) also pays the
  // game's warm-up; with the order, only a stored lap count that gains a digit allocates.
  state.counters["steady_allocs"] = static_cast<double>(steady);
  state.counters["steady_allocs_per_min"] = static_cast<double>(steady) * 3600.0 / static_cast<double>(state.iterations());
  state.counters["window_open"] = lapyard::WindowMgr::Instance().IsOpen("OrderWindow") ? 1 : 0;
}
BENCHMARK(BM_FrameWithARunningOrderAndItsWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
