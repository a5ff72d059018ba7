// The world map open in the booted game (headless, a 1080 × 2400 screen) while gold comes
// in: every gold change refreshes its eight rows, which must format nothing again and
// allocate nothing when only the balance moved (the unlock button follows it); then the
// layout and the draw list of the frame. The game's own frame runs outside the timing.
#include <benchmark/benchmark.h>


#include "AllocCounter.h"
#include "BenchGame.h"
#include "app/Game.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/WorldMgr.h"
#include "ui/StationWindow.h"
#include "ui/WindowMgr.h"

namespace {

void BM_MapFrameWhileGoldComesIn(benchmark::State& state) {
  bench::BootedPhone* booted = &bench::PhoneGame();
  lapyard::Game& game = *booted->game;
  engine::UiSystem& ui = game.ui();
  // World 1 for sale, its price crossed back and forth, so the unlock button turns.
  lapyard::WorldMgr::Instance().SetIsAutoClose(false);
  lapyard::GradeMgr::Instance().SetCurGrade(50);
  lapyard::CurrencyMgr::Instance().SetGold(9990);
  lapyard::WindowMgr::Instance().OpenWindow<lapyard::StationWindow>();
  int frame = 0;
  auto step = [&] {
    if (++frame % 60 == 0) {
      lapyard::CurrencyMgr& gold = lapyard::CurrencyMgr::Instance();
      if (gold.Gold() < 10000) {
        gold.AddGold(45, lapyard::GoldType::Gold);
      } else {
        gold.MinusGold(45, lapyard::GoldType::Gold);
      }
    }
    ui.Layout();
    benchmark::DoNotOptimize(ui.BuildDrawList().cmds.size());
  };
  for (int i = 0; i < 256; ++i) {
    game.Frame();
    step();
  }
  lapyard::StationWindow* map = lapyard::StationWindow::Instance();
  if (!map || !map->hasOpen) {
    state.SkipWithError("the map did not open");
    return;
  }
  int formatsBefore = 0;
  for (const auto& row : map->rows()) formatsBefore += row->formatCount();
  long allocs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.Frame();
    state.ResumeTiming();
    const long before = bench::Allocations();
    step();
    allocs += bench::Allocations() - before;
  }
  int formats = 0;
  for (const auto& row : map->rows()) formats += row->formatCount();
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
  state.counters["row_formats"] = static_cast<double>(formats - formatsBefore);
  state.counters["nodes"] = static_cast<double>(ui.nodeCount());
}
BENCHMARK(BM_MapFrameWhileGoldComesIn)->Unit(benchmark::kMicrosecond);

}  // namespace
