// The autosave on a real save file: the headless game on a fresh profile whose store is
// prefs.db in a temporary folder (under $TMPDIR, default /tmp), played for twenty minutes
// (forty autosaves). Reports the median frame, the slowest frame, and how many frames took
// longer than the median plus 1 ms, which must be none: the disk's wait belongs to the
// store's own thread. The second run waits for the disk in the frame, as a full flush does,
// to show what that costs. `x_floor` is the median against the floor frame of
// StationFloor.h, timed in the same sitting.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "StationFloor.h"
#include "app/Game.h"
#include "core/save/LocalSave.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "game/Launch.h"
#include "game/LifecycleTrace.h"

namespace {

using namespace lapyard;
namespace fs = std::filesystem;

constexpr int kFrames = 20 * 60 * 60;

bool g_autosaved = false;
void OnLifecycle(void*, std::string_view call) { g_autosaved |= call == "Autosave"; }

void BM_AutosaveFrames(benchmark::State& state) {
  const bool waitInFrame = state.range(0) == 1;
  const char* tmp = getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/lapyard-autosave-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("cannot make a folder");
    return;
  }
  const fs::path folder = pattern;
  {
    auto sqlite = engine::SqlitePrefStore::Open(folder, nullptr);
    if (!sqlite) {
      state.SkipWithError("cannot open the store");
      return;
    }
    sqlite->SetWaitInEveryFlush(waitInFrame);
    engine::ManualClock clock{1766491200000000};
    engine::Clock::SetCurrent(&clock);
    engine::Random::Global().Seed(1);
    LocalSave::UseStore(sqlite.get());
    engine::HeadlessBackend backend;
    auto game = std::make_unique<Game>(backend);
    while (!game->launch().started()) game->Frame();
    game->RunSeconds(60);

    SetLifecycleListener(&OnLifecycle, nullptr);
    std::vector<double> us, autosaveUs;
    us.reserve(kFrames);
    for (auto _ : state) {
      g_autosaved = false;
      const auto start = std::chrono::steady_clock::now();
      game->Frame();
      const double took = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
      us.push_back(took);
      if (g_autosaved) autosaveUs.push_back(took);
    }
    SetLifecycleListener(nullptr, nullptr);
    std::vector<double> sorted = us;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    state.counters["median_us"] = median;
    // A fresh profile's frame against the bare arithmetic of a full station: within 1.5.
    state.counters["x_floor"] = median / bench::StationFloorMicros();
    state.counters["max_us"] = sorted.back();
    state.counters["autosaves"] = static_cast<double>(autosaveUs.size());
    state.counters["autosave_max_us"] = autosaveUs.empty() ? 0.0 : *std::max_element(autosaveUs.begin(), autosaveUs.end());
    state.counters["frames_over_median_plus_1ms"] =
        static_cast<double>(std::count_if(us.begin(), us.end(), [&](double t) { return t > median + 1000.0; }));
    game.reset();
    LocalSave::UseStore(nullptr);
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
}
BENCHMARK(BM_AutosaveFrames)->Arg(0)->Arg(1)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
