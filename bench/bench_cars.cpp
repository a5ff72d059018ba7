// The station's cars on the headless game: the current world's car step with all 24 cars of
// a full lot on their laps, a whole frame of play while waves of 24 go round, and an hour of
// such play. Heap allocations of the timed parts are counted: the steady figures must be 0.
// The waiting area and the queue are at their top levels, so the customers who walk in fill
// the waves.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "BenchGame.h"
#include "HeadlessHour.h"
#include "app/Game.h"
#include "game/Launch.h"
#include "economy/WorldLinks.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/FrameTime.h"
#include "economy/BottomDataMgr.h"
#include "station/CarMgr.h"
#include "station/HumanMgr.h"
#include "station/TrafficLightMgr.h"
#include "economy/WaitingMgr.h"

namespace {

using namespace lapyard;

float g_speed = 1;

int OnLap() {
  int n = 0;
  for (const CarInfo* c : *CarMgr::Instance().GetCarInfoList(0)) {
    n += c->CurCarState() == CarState::Move || c->CurCarState() == CarState::Drift;
  }
  return n;
}

// The game with a full lot in world 0 and customers enough for every wave.
bench::BenchGame& Boot() {
  return bench::StartedGame([](bench::BenchGame&) {
    bench::FillWorldZero();
    WorldLinks::Get().speedBonus = [] { return g_speed; };
  });
}

void BM_CarStepFullLot(benchmark::State& state) {
  bench::BenchGame& s = Boot();
  // A wave of 24 has all its cars on the lap just after the last one joins; then the lap is
  // slowed so far that none of them finishes while the step is timed.
  g_speed = 1;
  for (int i = 0; i < 20000 && OnLap() < 24; ++i) s.game->Frame();
  if (OnLap() < 24) {
    state.SkipWithError("the full lot never was on its laps at once");
    return;
  }
  g_speed = 1e-6f;
  CarMgr& cars = CarMgr::Instance();
  TrafficLightMgr& light = TrafficLightMgr::Instance();
  for (int i = 0; i < 120; ++i) {
    engine::Time().Advance(1.0f / 60.0f, false);
    cars.Update();
    light.Update();
  }
  const long before = bench::Allocations();
  for (auto _ : state) {
    engine::Time().Advance(1.0f / 60.0f, false);
    cars.Update();
    light.Update();
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
  state.counters["cars_on_lap"] = OnLap();
  state.counters["customers"] = static_cast<double>(HumanMgr::Instance().UseCount());
  g_speed = 1;
}
BENCHMARK(BM_CarStepFullLot)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWaves(benchmark::State& state) {
  bench::BenchGame& s = Boot();
  g_speed = 1;
  // Two minutes of waves first: the tween and routine pools reach their peak.
  for (int i = 0; i < 120 * 60; ++i) s.game->Frame();
  const long before = bench::Allocations();
  for (auto _ : state) s.game->Frame();
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
  state.counters["customers"] = static_cast<double>(HumanMgr::Instance().UseCount());
}
BENCHMARK(BM_FrameWithWaves)->Unit(benchmark::kMicrosecond);

void BM_HeadlessHourFullLot(benchmark::State& state) {
  bench::BenchGame& s = Boot();
  g_speed = 1;
  bench::RunHeadlessHour(state, *s.game);
}
BENCHMARK(BM_HeadlessHourFullLot)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
