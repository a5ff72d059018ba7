// The facilities window open in the booted game (headless, a 1080 × 2400 screen) on its
// refit page while gold comes in: every gold change refreshes the waiting area's two rows
// and the six refit rows, which must format nothing again and allocate nothing when only
// the balance moved (the buttons follow it across their prices). Timed: the game's frame
// with the window in it, the gold change, the layout and the draw list. Argument 0 is the
// same frame without the window, what the window's own cost is measured against.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "BenchGame.h"
#include "app/Game.h"
#include "core/bus/Send.h"
#include "economy/BottomDataMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/RefitMgr.h"
#include "ui/FacilitiesWindow.h"
#include "ui/RefitProxy.h"
#include "ui/WaitProxy.h"
#include "ui/WindowMgr.h"

namespace {

int Formats(const lapyard::FacilitiesWindow& w) {
  int n = 0;
  for (const auto& row : w.refitProxy()->itemViewList()) n += row->formatCount();
  for (const auto& row : w.waitProxy()->itemViewList()) n += row->formatCount();
  return n;
}

void BM_FacilitiesFrameWhileGoldComesIn(benchmark::State& state) {
  bench::BootedPhone* booted = &bench::PhoneGame();
  lapyard::Game& game = *booted->game;
  engine::UiSystem& ui = game.ui();
  // Every page revealed; the street lights' next level (its price) crossed back and forth.
  lapyard::BottomDataMgr::Instance().GetDatas(0).carData->SetDataLevel(13);
  lapyard::GradeMgr::Instance().SetCurGrade(30);
  const double price = lapyard::RefitMgr::Instance().GetRefitInfoList(0)[0].GetCost();
  lapyard::CurrencyMgr::Instance().SetGold(price - 20);
  const bool open = state.range(0) != 0;
  if (open) lapyard::WindowMgr::Instance().OpenWindow<lapyard::FacilitiesWindow>();
  lapyard::Send::SendMsg(lapyard::SendType::FacilitiesChoosePage, static_cast<int32_t>(lapyard::FacilitiesType::Refit));
  int frame = 0;
  auto step = [&] {
    game.Frame();
    if (++frame % 60 == 0) {
      lapyard::CurrencyMgr& gold = lapyard::CurrencyMgr::Instance();
      if (gold.Gold() < price) {
        gold.AddGold(45, lapyard::GoldType::Gold);
      } else {
        gold.MinusGold(45, lapyard::GoldType::Gold);
      }
    }
    ui.Layout();
    benchmark::DoNotOptimize(ui.BuildDrawList().cmds.size());
  };
  for (int i = 0; i < 256; ++i) step();
  lapyard::FacilitiesWindow* w = lapyard::FacilitiesWindow::Instance();
  if (open && (!w || !w->hasOpen || !w->refitProxy()->gameObject().activeSelf())) {
    state.SkipWithError("the window did not open on its refit page");
    return;
  }
  const int formatsBefore = open ? Formats(*w) : 0;
  long allocs = 0;
  for (auto _ : state) {
    const long before = bench::Allocations();
    step();
    allocs += bench::Allocations() - before;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
  state.counters["row_formats"] = open ? static_cast<double>(Formats(*w) - formatsBefore) : 0.0;
  state.counters["nodes"] = static_cast<double>(ui.nodeCount());
}
BENCHMARK(BM_FacilitiesFrameWhileGoldComesIn)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
