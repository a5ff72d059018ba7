// Gold as play earns it: an AddGold per lap (two GoldChange posts, each refreshing the eight
// worlds' states) and the worlds' per-frame step with bought worlds paying in the background.
// The heap allocations of the timed part are counted: both figures must be zero.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "core/bus/Send.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/WorldLinks.h"
#include "economy/WorldMgr.h"
#include "engine/base/FrameTime.h"
#include "economy/BottomDataMgr.h"

namespace {

using namespace lapyard;

// Grade 50 with world 1 still for sale, so every refresh also offers its tip; worlds 2 to 4
// bought, world 2 current.
void Boot() {
  static bool booted = false;
  if (booted) return;
  booted = true;
  GradeMgr::Instance().Init();
  GradeMgr& g = GradeMgr::Instance();
  while (g.CurGrade() < 50) {
    g.SetCurExp(g.MaxExp());
    g.TryGradeUp();
  }
  WorldMgr::Instance().Init();
  for (int i = 2; i <= 4; ++i) WorldMgr::Instance().GetWorldInfo(i)->SetIsUnlcok(true);
  BottomDataMgr::Instance().Init();
  CurrencyMgr::Instance().Init();
  Send::SendMsg(SendType::ChooseStation, 2);
  WorldMgr::Instance().GetWorldInfo(1)->SetIsTip(true);  // a world change clears the tips
  WorldLinks& links = WorldLinks::Get();
  links.timesEarn = [](int) { return 45.0; };
  links.secondsEarnTimes = [](int) { return 2.0f; };
}

void BM_LapGold(benchmark::State& state) {
  Boot();
  CurrencyMgr& money = CurrencyMgr::Instance();
  money.AddGold(45, GoldType::Gold);  // warm up
  const long before = bench::Allocations();
  for (auto _ : state) money.AddGold(45, GoldType::Gold);
  state.counters["allocs_per_add"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
  benchmark::DoNotOptimize(money.Gold());
}
BENCHMARK(BM_LapGold);

void BM_WorldsFrame(benchmark::State& state) {
  Boot();
  WorldMgr& worlds = WorldMgr::Instance();
  engine::Time().Advance(1.0f / 60.0f, false);
  worlds.Update();  // the first background payments
  const long before = bench::Allocations();
  for (auto _ : state) {
    engine::Time().Advance(1.0f / 60.0f, false);
    worlds.Update();
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
  benchmark::DoNotOptimize(CurrencyMgr::Instance().Gold());
}
BENCHMARK(BM_WorldsFrame);

}  // namespace
