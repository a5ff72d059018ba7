// The headless game's peak resident memory with every world visited: a fresh game plays
// bench/full_load.script (every world bought, each lot full, the current world's waiting
// area at its largest) and then an hour on that state. `peak_mb` is the process's peak
// (this program's own share included, a few MB); `x_goal` is it against the 30 MB the
// game may keep on a phone without a window. The goal is the floor here: a game that
// draws nothing has no business keeping what is only drawn.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "BenchGame.h"
#include "app/PeakMemory.h"
#include "app/ScriptConsole.h"

namespace {

constexpr double kGoalMb = 30.0;

void BM_HeadlessPeakEveryWorld(benchmark::State& state) {
  for (auto _ : state) {
    bench::BootedPhone& g = bench::PhoneGame();
    std::ifstream file(LAPYARD_BENCH_DIR "/full_load.script");
    std::stringstream script;
    script << file.rdbuf() << "advance 3600\n";
    std::ostringstream answers;
    const int code = lapyard::RunScript(script, answers, lapyard::ScriptTarget{g.backend, *g.game, g.clock});
    if (code != 0) {
      state.SkipWithError("the full-load script did not run through");
      return;
    }
    const double peakMb = static_cast<double>(lapyard::PeakResidentKb()) / 1024.0;
    state.counters["peak_mb"] = peakMb;
    state.counters["x_goal"] = peakMb / kGoalMb;
  }
}
BENCHMARK(BM_HeadlessPeakEveryWorld)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
