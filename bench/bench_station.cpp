// The whole frame of the headless game under the heaviest steady load a player reaches:
// every world bought, every world's Car level at its maximum (24 spaces each, 192 cars in
// all), the current world's waiting area and queue at their maximum and filled. Each
// benchmark times single frames (input, the managers' steps, component updates, routines,
// tweens, the UI's layout and draw list) and reports the median and the 99th percentile in
// microseconds, and the heap allocations: per frame over the whole run, in the frames that
// are not an autosave and where the pool of customers did not grow to a new peak (the steady
// figure, which must be 0), and in those pool growths.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

#include "AllocCounter.h"
#include "HeadlessHour.h"
#include "StationFloor.h"
#include "app/Game.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "game/Launch.h"
#include "game/LifecycleTrace.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/WorldInfo.h"
#include "economy/WorldMgr.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Random.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "economy/BottomDataMgr.h"
#include "station/CarMgr.h"
#include "station/HumanMgr.h"
#include "economy/WaitingMgr.h"

namespace {

using namespace lapyard;

constexpr int kWorlds = 8;
constexpr int kLastWorld = kWorlds - 1;
// Ten minutes of play at 60 frames a second: twenty autosaves, many waves.
constexpr int kFrames = 36000;

// Set by the lifecycle trace when a frame runs the autosave.
bool g_autosaved = false;
void OnLifecycle(void*, std::string_view call) { g_autosaved |= call == "Autosave"; }

struct Station {
  engine::MemoryPrefStore store;
  engine::ManualClock clock{1766491200000000};
  engine::HeadlessBackend backend;
  std::unique_ptr<Game> game;
};

void Maximise(BottomDataInfo* stat) {
  for (int i = 0; stat && i < 100 && !stat->IsMax(); ++i) stat->FreeUpgrade();
}

// The load as a player builds it: grade enough for the last world, every world bought in
// turn (the last one bought is the current one), and the levels that fill a world.
void PrepareFullLoad() {
  GradeMgr::Instance().SetCurGrade(kLastWorld * 50);
  CurrencyMgr::Instance().SetGold(1e30);
  for (int w = 1; w < kWorlds; ++w) WorldMgr::Instance().GetWorldInfo(w)->TryUnlcock();
  for (int w = 0; w < kWorlds; ++w) Maximise(BottomDataMgr::Instance().GetDatas(w).carData);
  const WaitData wait = WaitingMgr::Instance().GetWaitData(kLastWorld);
  Maximise(wait.customersInfo);
  Maximise(wait.QueueInfo);
}

Station& Boot() {
  static Station* s = [] {
    auto* st = new Station;
    engine::Clock::SetCurrent(&st->clock);
    engine::Random::Global().Seed(1);
    LocalSave::UseStore(&st->store);
    st->game = std::make_unique<Game>(st->backend);
    while (!st->game->launch().started()) st->game->Frame();
    PrepareFullLoad();
    // Until the waiting area has filled and the lot circulates, and the pools of customers
    // and their figures have grown to the most that play at this load has at once.
    st->game->RunSeconds(900);
    return st;
  }();
  return *s;
}

int CarsOut(int world) {
  int n = 0;
  for (const CarInfo* c : *CarMgr::Instance().GetCarInfoList(world)) n += c->CurCarState() != CarState::WaitMove;
  return n;
}

// The customers' records, in use and pooled: more than ever before means the pools grew.
size_t CustomerRecords() { return HumanMgr::Instance().UseCount() + HumanMgr::Instance().FreeCount(); }

// One frame after another; `beforeFrame` runs just before each, inside the timing.
template <class F>
void MeasureFrames(benchmark::State& state, F beforeFrame) {
  Station& s = Boot();
  const float dt = 1.0f / static_cast<float>(state.range(0));
  s.backend.SetStep(dt);
  s.game->RunSeconds(10);  // settles at the new step

  SetLifecycleListener(&OnLifecycle, nullptr);
  std::vector<double> us;
  us.reserve(kFrames);
  long total = 0, steady = 0, poolGrowth = 0;
  int framesAllocating = 0, carsOut = 0, waiting = 0;
  for (auto _ : state) {
    g_autosaved = false;
    const size_t pool = CustomerRecords();
    const long before = bench::Allocations();
    const auto start = std::chrono::steady_clock::now();
    beforeFrame();
    s.game->Frame();
    const auto end = std::chrono::steady_clock::now();
    const long made = bench::Allocations() - before;
    us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    total += made;
    framesAllocating += made > 0;
    if (CustomerRecords() > pool) {
      poolGrowth += made;
    } else if (!g_autosaved) {
      steady += made;
    }
    carsOut = std::max(carsOut, CarsOut(kLastWorld));
    waiting = std::max(waiting, HumanMgr::Instance().GetWaitHuamnCount(kLastWorld));
  }
  SetLifecycleListener(nullptr, nullptr);
  std::sort(us.begin(), us.end());
  const auto at = [&](double q) { return us[std::min(us.size() - 1, static_cast<size_t>(q * static_cast<double>(us.size())))]; };
  const double frames = static_cast<double>(state.iterations());
  state.counters["median_us"] = at(0.5);
  // The same sitting's floor: the goal is three times it under this load.
  const double floorUs = bench::StationFloorMicros(dt);
  state.counters["floor_us"] = floorUs;
  state.counters["x_floor"] = at(0.5) / floorUs;
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = us.back();
  state.counters["allocs_per_frame"] = static_cast<double>(total) / frames;
  state.counters["steady_allocs"] = static_cast<double>(steady);
  state.counters["pool_growth_allocs"] = static_cast<double>(poolGrowth);
  state.counters["frames_allocating"] = framesAllocating;
  state.counters["cars_out_max"] = carsOut;
  state.counters["waiting_max"] = waiting;
  state.counters["customers"] = static_cast<double>(HumanMgr::Instance().GetCurrentInfoList()->size());
  s.backend.SetStep(1.0f / 60.0f);
}

void BM_StationFrame(benchmark::State& state) {
  MeasureFrames(state, [] {});
}
BENCHMARK(BM_StationFrame)->Arg(60)->Arg(30)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The super manager's worst case: the tap boost's change heard every frame, each one
// refreshing the tween speed of every car of every world and the customers' walking speed.
void BM_StationFrameClickTimeEveryFrame(benchmark::State& state) {
  MeasureFrames(state, [] { Send::SendMsg(SendType::ClickTimeChange, 2); });
}
BENCHMARK(BM_StationFrameClickTimeEveryFrame)->Arg(60)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// An hour of play at the fixed step, as `lapyard --headless --seconds 3600` runs it.
void BM_HeadlessHourFullLoad(benchmark::State& state) {
  Station& s = Boot();
  bench::RunHeadlessHour(state, *s.game);
}
BENCHMARK(BM_HeadlessHourFullLoad)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
