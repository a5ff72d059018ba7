// The station's scene views on the headless game with every refit of world 0 bought at its
// top level and super (all decorations up, the lamps and fountains glinting every two
// seconds), a full lot, and laps paying several times a second: each paid lap bursts coins
// from the pool, floats its amount (a pooled text and its sequence) and rewrites the sign's
// counters. Times whole frames and the lap's own effects, and counts heap allocations
// outside the autosave frames (the steady figure, which must be 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

#include "AllocCounter.h"
#include "BenchGame.h"
#include "core/base/ObjectPool.h"
#include "core/bus/Send.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/RefitMgr.h"
#include "game/LifecycleTrace.h"
#include "scene/RefitViews.h"
#include "station/EffectLinks.h"

namespace {

using namespace lapyard;

// Six laps a second on top of those the cars pay.
constexpr int kLapEvery = 10;
constexpr glm::vec3 kLapPoint{81.5f, 8.0f, -9.7f};

bool g_autosaved = false;
void OnLifecycle(void*, std::string_view call) { g_autosaved |= call == "Autosave"; }

// A lap paid as the lap earnings show it: coins, or more coins every third lap, and one of
// four amounts in turn.
void PayLap() {
  static int n = 0;
  ++n;
  const EffectLinks& effects = EffectLinks::Get();
  effects.CreateParticle(n % 3 == 0 ? "moreCoin" : "coin", kLapPoint);
  effects.ShowEarnText(45.0 + static_cast<double>(n % 4));
  Send::SendMsg(SendType::GoldChange);
}

bench::BenchGame& Boot() {
  return bench::StartedGame([](bench::BenchGame& g) {
    bench::FillWorldZero();
    GradeMgr::Instance().SetCurGrade(1000);
    CurrencyMgr::Instance().SetGold(1e30);
    for (RefitInfo& r : RefitMgr::Instance().GetRefitInfoList(0)) {
      r.SetCurLevel(r.refRefit().MaxLevel);
      r.SetIsSuperRefit(true);
    }
    Send::SendMsg(SendType::RefitInfoAllChange, int32_t{0});
    // Two minutes of play with the laps paying: the pools of effects, texts and tweens
    // reach their peak.
    for (int i = 0; i < 120 * 60; ++i) {
      if (i % kLapEvery == 0) PayLap();
      g.game->Frame();
    }
  });
}

void BM_SceneViewsFrameEveryRefit(benchmark::State& state) {
  bench::BenchGame& g = Boot();
  SetLifecycleListener(&OnLifecycle, nullptr);
  std::vector<double> us;
  us.reserve(40000);
  long total = 0, steady = 0;
  int frame = 0;
  for (auto _ : state) {
    g_autosaved = false;
    const long before = bench::Allocations();
    const auto start = std::chrono::steady_clock::now();
    if (frame++ % kLapEvery == 0) PayLap();
    g.game->Frame();
    const auto end = std::chrono::steady_clock::now();
    const long made = bench::Allocations() - before;
    us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    total += made;
    if (!g_autosaved) steady += made;
  }
  SetLifecycleListener(nullptr, nullptr);
  std::sort(us.begin(), us.end());
  const auto at = [&](double q) { return us[std::min(us.size() - 1, static_cast<size_t>(q * static_cast<double>(us.size())))]; };
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["allocs_per_frame"] = static_cast<double>(total) / static_cast<double>(state.iterations());
  state.counters["steady_allocs"] = static_cast<double>(steady);
  state.counters["decorations"] = RefitViews::Instance().ShownElements(0, "1001") +
                                  RefitViews::Instance().ShownElements(0, "1002") +
                                  RefitViews::Instance().ShownElements(0, "1003") +
                                  RefitViews::Instance().ShownElements(0, "1004") +
                                  RefitViews::Instance().ShownElements(0, "1005") +
                                  RefitViews::Instance().ShownElements(0, "1006");
}
BENCHMARK(BM_SceneViewsFrameEveryRefit)->Iterations(36000)->Unit(benchmark::kMillisecond);

// The lap's own effects alone: coins from the pool, the floating amount with its
// sequence, and the sign's counters; the frames between laps run untimed.
void BM_SceneViewsLapEffects(benchmark::State& state) {
  bench::BenchGame& g = Boot();
  long made = 0;
  for (auto _ : state) {
    const long before = bench::Allocations();
    PayLap();
    made += bench::Allocations() - before;
    state.PauseTiming();
    for (int i = 0; i < kLapEvery; ++i) g.game->Frame();
    state.ResumeTiming();
  }
  state.counters["allocs_per_lap"] = static_cast<double>(made) / static_cast<double>(state.iterations());
  state.counters["texts_made"] = static_cast<double>(ObjectPool::Instance().ParkedCount("txtEarn(Clone)"));
}
BENCHMARK(BM_SceneViewsLapEffects)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
