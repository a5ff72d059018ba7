// Taps on the headless game: one press and release on the station as the main window hands
// them on (three ray casts at the press, two at the release, the boost and its posts), and
// the money bag's part of a frame while it keeps flying in and being collected. Heap allocations
// of the timed parts are counted: a tap must take none.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "AllocCounter.h"
#include "BenchGame.h"
#include "app/Game.h"
#include "core/bus/Send.h"
#include "game/Launch.h"
#include "core/tuning/JsonMgr.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/FrameTime.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerTarget.h"
#include "scene/ClickGold.h"
#include "scene/SceneViews.h"
#include "station/PlayerMgr.h"

namespace {

using namespace lapyard;

bench::BenchGame& Boot() {
  return bench::StartedGame([](bench::BenchGame& g) {
    for (int i = 0; i < 60; ++i) g.game->Frame();
  });
}

// The pointer as the main window's catcher hands it on, at a world point's place.
engine::PointerData At(const glm::vec3& world) {
  const glm::vec2 screen(engine::Camera::Main()->WorldToScreenPoint(world));
  engine::PointerData d;
  d.position = screen * (PlayerMgr::UI_WIDTH / PlayerMgr::ViewportSize().x);
  return d;
}

void BM_TapOnStation(benchmark::State& state) {
  Boot();
  const engine::PointerData d = At({78.0f, 8.0f, 26.0f});
  for (int i = 0; i < 10; ++i) {
    Send::SendMsg(SendType::CtrlDown, &d);
    Send::SendMsg(SendType::CtrlUp, &d);
  }
  const long before = bench::Allocations();
  for (auto _ : state) {
    Send::SendMsg(SendType::CtrlDown, &d);
    Send::SendMsg(SendType::CtrlUp, &d);
  }
  state.counters["allocs_per_tap"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TapOnStation)->Unit(benchmark::kMicrosecond);

void BM_MoneyBagCycle(benchmark::State& state) {
  Boot();
  // A bag every two seconds: the default minute would hardly show in the loop.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "lapyard-bench-tuning.json";
  std::ofstream(file) << R"({"station_money_enabled": true, "station_money_frequency": 2})";
  if (!JsonMgr::Instance().LoadFile(file)) {
    state.SkipWithError("the tuning file could not be read");
    return;
  }
  std::filesystem::remove(file);
  ClickGold* bag = SceneViews::Instance().clickGold();
  const engine::PointerData d = At(ClickGold::rootPos);
  long taps = 0, frameAllocs = 0, collectAllocs = 0;
  // The bag's own steps of a frame (its timer, then the tweens), without the rest of the
  // station, whose customers come and go at their own pace. The collect is counted apart:
  // it pays gold and shows the amount, once a bag.
  constexpr float dt = 1.0f / 60.0f;
  for (auto _ : state) {
    const long start = bench::Allocations();
    engine::Time().Advance(dt, false);
    SceneViews::Instance().Update();
    engine::Tweens::Main().Advance(dt, dt);
    const long stepped = bench::Allocations();
    frameAllocs += stepped - start;
    if (bag->state() == ClickGold::State::Landed) {
      Send::SendMsg(SendType::CtrlDown, &d);
      Send::SendMsg(SendType::CtrlUp, &d);
      ++taps;
      collectAllocs += bench::Allocations() - stepped;
    }
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(frameAllocs) / static_cast<double>(state.iterations()));
  state.counters["allocs_per_collect"] =
      benchmark::Counter(taps ? static_cast<double>(collectAllocs) / static_cast<double>(taps) : 0.0);
  state.counters["bags_collected"] = static_cast<double>(taps);
}
BENCHMARK(BM_MoneyBagCycle)->Unit(benchmark::kMicrosecond);

}  // namespace
