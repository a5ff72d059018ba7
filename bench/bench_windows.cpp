// The windows in the booted game (headless, a 1080 × 2400 screen): the UI's cost per frame
// with the main window open (layout, the hit tests of a few taps, the draw list), a tap on
// the station through the main window's catcher, and the time to load a window's template
// from disk, build it and open it, as the first open of a window does; the UI pass's
// geometry for that frame (with tap effects bursting) and the one-time drawing of the
// sprite atlas. Heap allocations are counted; the per-frame figures must be zero.
#include <benchmark/benchmark.h>


#include "AllocCounter.h"
#include "BenchGame.h"
#include "app/Game.h"
#include "core/bus/Send.h"
#include "engine/render/UiBatch.h"
#include "engine/render/atlas/SpriteAtlas.h"
#include "economy/CurrencyMgr.h"
#include "engine/res/Resources.h"
#include "engine/scene/Scene.h"
#include "ui/MainWindow.h"
#include "ui/WindowMgr.h"

namespace {

bench::BootedPhone& Game() { return bench::PhoneGame(); }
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

// The HUD's share of a frame while the station earns: once a second a lap pays gold and
// experience, and every panel that shows them hears it; then the layout and the draw list.
// The game's own frame runs outside the timing. Labels that did not change must not be set
// again, so the steady frames allocate nothing.
void BM_HudFrameWhileLapsPay(benchmark::State& state) {
  lapyard::Game& game = *Game().game;
  engine::UiSystem& ui = game.ui();
  int frame = 0;
  auto step = [&] {
    if (++frame % 60 == 0) {
      lapyard::CurrencyMgr::Instance().AddGold(45, lapyard::GoldType::Gold);
      lapyard::Send::SendMsg(lapyard::SendType::AddExp, 45.0);
    }
    ui.Layout();
    benchmark::DoNotOptimize(ui.BuildDrawList().cmds.size());
  };
  for (int i = 0; i < 256; ++i) {
    game.Frame();
    step();
  }
  long allocs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.Frame();
    state.ResumeTiming();
    const long before = bench::Allocations();
    step();
    allocs += bench::Allocations() - before;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
  state.counters["nodes"] = static_cast<double>(ui.nodeCount());
  state.counters["draw_cmds"] = static_cast<double>(ui.drawList().cmds.size());
}
BENCHMARK(BM_HudFrameWhileLapsPay)->Unit(benchmark::kMicrosecond);

// The CPU half of the UI pass: the frame's draw list turned into batched pixel triangles
// (text with the built-in glyphs, as a window without fonts draws it), while a tap effect
// bursts every tenth frame and its particles move on.
void BM_UiPassGeometry(benchmark::State& state) {
  lapyard::Game& game = *Game().game;
  engine::UiSystem& ui = game.ui();
  engine::UiBatcher batcher;
  batcher.Reserve(2048);
  const glm::vec2 at{375, 700};
  int frame = 0;
  lapyard::MainWindow* main = lapyard::MainWindow::Instance();
  if (!main) {
    state.SkipWithError("no main window");
    return;
  }
  engine::UiParticles* effects[] = {
      main->gameObject().Find("ClickRoot/fxRing")->GetComponent<engine::UiParticles>(),
      main->gameObject().Find("ClickRoot/fxSparks")->GetComponent<engine::UiParticles>()};
  // A burst, the particles' step and the draw list, then the geometry.
  auto step = [&] {
    if (++frame % 10 == 0) lapyard::Send::SendMsg(lapyard::SendType::CreateClickEffect, &at);
    for (engine::UiParticles* fx : effects) fx->Step(1.0f / 60.0f);
    ui.Layout();
    const engine::DrawList& list = ui.BuildDrawList();
    batcher.Begin(ui.pixelsPerUnit());
    for (const engine::DrawCmd& cmd : list.cmds) {
      if (cmd.kind == engine::DrawKind::Sprite) {
        batcher.Quad(cmd.pos, cmd.uv, cmd.colour, cmd.texture, engine::UiTexMode::Rgba, cmd.clip);
      } else {
        engine::AddGlyphText(batcher, cmd, 1);
      }
    }
    benchmark::DoNotOptimize(batcher.vertices().data());
  };
  for (int i = 0; i < 256; ++i) {
    game.Frame();
    step();
  }
  // Only the pass's own work is counted: the game's frame around it has its own benchmarks.
  long allocs = 0;
  size_t vertices = 0, batches = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.Frame();
    state.ResumeTiming();
    const long before = bench::Allocations();
    step();
    allocs += bench::Allocations() - before;
    vertices = batcher.vertices().size();
    batches = batcher.batches().size();
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
  state.counters["vertices"] = static_cast<double>(vertices);
  state.counters["batches"] = static_cast<double>(batches);
}
BENCHMARK(BM_UiPassGeometry)->Unit(benchmark::kMicrosecond);

// Reading, packing and drawing the shipped atlas, as the first frame of a window does once.
void BM_AtlasFirstDraw(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    engine::SpriteAtlases atlases;
    atlases.LoadFolder("Atlas");
    engine::SpriteInfo info;
    atlases.Find("UI", "btnSure", info);
    const engine::Image* picture = atlases.Picture(info.texture);
    bytes = picture ? picture->rgba.size() : 0;
    benchmark::DoNotOptimize(picture);
  }
  state.counters["picture_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_AtlasFirstDraw)->Unit(benchmark::kMillisecond);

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
