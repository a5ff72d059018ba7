// Sending an analytics event with the profile's event file as the sink: the cost on the
// frame that sends it (the line is built and kept in memory) and the cost of the save that
// writes what a minute of busy play sent. Events are rare; neither may stall a frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/base/Clock.h"
#include "services/AnalyticsFile.h"
#include "services/SDKBundle.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchDir() {
  fs::path dir = fs::temp_directory_path() / ("lapyard-bench-analytics-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void BM_SendPropertyEvent(benchmark::State& state) {
  using namespace lapyard;
  engine::ManualClock clock(1766491200000000);
  engine::Clock::SetCurrent(&clock);
  const fs::path dir = BenchDir();
  {
    AnalyticsFile file(dir, {.flushBytes = 1 << 30, .rotateBytes = AnalyticsFile::kRotateBytes});
    SDKBundle::SetSink(&file);
    int32_t level = 0;
    for (auto _ : state) {
      SDKBundle::TrackCustomEvent("bottom", {{"type", "Speed"}, {"Levelkey", ++level}, {"CountryID", 1}});
      // The door's memory is bounded; the file's buffer is what grows here, as between saves.
      if (file.pending() > (8u << 20)) {
        state.PauseTiming();
        file.Flush();
        state.ResumeTiming();
      }
    }
    SDKBundle::SetSink(nullptr);
  }
  fs::remove_all(dir);
  engine::Clock::SetCurrent(nullptr);
}
BENCHMARK(BM_SendPropertyEvent);

// A save after `range(0)` events: the one write of the lines they made.
void BM_FlushAtSave(benchmark::State& state) {
  using namespace lapyard;
  engine::ManualClock clock(1766491200000000);
  engine::Clock::SetCurrent(&clock);
  const fs::path dir = BenchDir();
  {
    // Rotated as in play, so the run keeps two small files however long it lasts.
    AnalyticsFile file(dir, {.flushBytes = 1 << 30, .rotateBytes = AnalyticsFile::kRotateBytes});
    SDKBundle::SetSink(&file);
    for (auto _ : state) {
      state.PauseTiming();
      for (int64_t i = 0; i < state.range(0); ++i) SDKBundle::TrackCustomEvent("minutes_thousand", {i});
      state.ResumeTiming();
      file.Flush();
    }
    SDKBundle::SetSink(nullptr);
  }
  fs::remove_all(dir);
  engine::Clock::SetCurrent(nullptr);
}
BENCHMARK(BM_FlushAtSave)->Arg(10)->Arg(1000);

}  // namespace
