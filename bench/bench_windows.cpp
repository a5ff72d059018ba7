// The windows in the booted game (headless, a 1080 × 2400 screen): the UI's cost per frame
// with the main window open (layout, the hit tests of a few taps, the draw list), a tap on
// the station through the main window's catcher, and the time to load a window's template
// from disk, build it and open it, as the first open of a window does. Heap allocations
// are counted; the per-frame figures must be zero.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "app/Game.h"
#include "core/save/LocalSave.h"
#include "core/startup/Launch.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/Clock.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/res/Resources.h"
#include "engine/scene/Scene.h"
#include "ui/WindowMgr.h"

namespace {

struct Booted {
  engine::MemoryPrefStore store;
  engine::ManualClock clock{1766491200000000};
  engine::HeadlessBackend backend{1.0f / 60.0f, engine::DisplayInfo{1080, 2400, 60}};
  std::unique_ptr<lapyard::Game> game;

  Booted() {
    engine::Clock::SetCurrent(&clock);
    lapyard::LocalSave::UseStore(&store);
    game = std::make_unique<lapyard::Game>(backend);
    for (int i = 0; i < 600 && !game->launch().started(); ++i) game->Frame();
    for (int i = 0; i < 60; ++i) game->Frame();  // the loading window has faded out
  }
};

Booted& Game() {
  static Booted* booted = new Booted();
  return *booted;
}

void UiFrame(engine::UiSystem& ui) {
  ui.Layout();
  benchmark::DoNotOptimize(ui.HitTest({375, 700}));
  benchmark::DoNotOptimize(ui.HitTest({100, 1500}));
  benchmark::DoNotOptimize(ui.HitTest({375, 150}));
  benchmark::DoNotOptimize(ui.HitTest({700, 50}));
  benchmark::DoNotOptimize(ui.BuildDrawList().cmds.size());
}

void BM_UiFrameWithTheMainWindow(benchmark::State& state) {
  engine::UiSystem& ui = Game().game->ui();
  for (int i = 0; i < 256; ++i) UiFrame(ui);
  const long before = bench::Allocations();
  for (auto _ : state) UiFrame(ui);
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
  state.counters["nodes"] = static_cast<double>(ui.nodeCount());
  state.counters["draw_cmds"] = static_cast<double>(ui.drawList().cmds.size());
}
BENCHMARK(BM_UiFrameWithTheMainWindow);

// Down and up on the station: routed through the UI to the catcher, which posts CtrlDown
// and CtrlUp to their handlers.
void BM_TapOnTheStation(benchmark::State& state) {
  engine::UiSystem& ui = Game().game->ui();
  const glm::vec2 at = ui.CanvasToScreen({375, 700});
  const engine::PointerEvent down{engine::PointerEvent::Kind::Down, at.x, at.y, 0};
  const engine::PointerEvent up{engine::PointerEvent::Kind::Up, at.x, at.y, 0};
  for (int i = 0; i < 64; ++i) {
    ui.Route(down);
    ui.Route(up);
  }
  const long before = bench::Allocations();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ui.Route(down));
    benchmark::DoNotOptimize(ui.Route(up));
  }
  state.counters["allocs_per_tap"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TapOnTheStation);

// What the first open of a window costs: its template read and parsed, the tree built and
// its controls found, then opened. Each iteration builds a fresh instance and frees it
// afterwards, outside the timing.
void BM_FirstLoadAndOpen(benchmark::State& state, const char* window) {
  Game();
  lapyard::WindowMgr& mgr = lapyard::WindowMgr::Instance();
  for (auto _ : state) {
    engine::Resources::ClearCache();
    lapyard::BaseWindow* w = mgr.InstantiateWin(window);
    if (!w) {
      state.SkipWithError("the window cannot be loaded");
      return;
    }
    w->DoOpen();
    state.PauseTiming();
    engine::GameObject::Destroy(&w->gameObject());
    engine::Scene::Get().EndFrame();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_FirstLoadAndOpen, MainWindow, "MainWindow")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstLoadAndOpen, LoadingWindow, "LoadingWindow")->Unit(benchmark::kMicrosecond);

}  // namespace
