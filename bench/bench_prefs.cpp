// The preference store: Set/Get in memory (every game setter goes through these, some of
// them each lap), and a flush of 100 changed keys to a real file (autosave, focus loss).
//
//   build/release/bench_prefs [--benchmark_filter=Flush]
// The flush runs in a fresh folder under $TMPDIR (default /tmp); set TMPDIR to measure
// another disk.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/save/LocalSave.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
  Folder() {
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/lapyard-bench-XXXXXX";
    path = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

std::vector<std::string> Keys(int n) {
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) keys.push_back("BottomSpeedData" + std::to_string(i));
  return keys;
}

void BM_MemorySetInt(benchmark::State& state) {
  engine::MemoryPrefStore store;
  const auto keys = Keys(200);
  for (const auto& k : keys) store.SetInt(k, 0);
  int32_t v = 0;
  size_t i = 0;
  for (auto _ : state) {
    store.SetInt(keys[i], ++v);
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_MemorySetInt);

void BM_MemoryGetInt(benchmark::State& state) {
  engine::MemoryPrefStore store;
  const auto keys = Keys(200);
  for (const auto& k : keys) store.SetInt(k, 1);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.GetInt(keys[i], 0));
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_MemoryGetInt);

// The same through the game's door and on the SQLite store's in-memory copy.
void BM_LocalSaveSetGetIntOnSqlite(benchmark::State& state) {
  Folder folder;
  auto store = engine::SqlitePrefStore::Open(folder.path, nullptr);
  if (!store) {
    state.SkipWithError("cannot open the store");
    return;
  }
  lapyard::LocalSave::UseStore(store.get());
  const auto keys = Keys(200);
  int32_t v = 0;
  size_t i = 0;
  for (auto _ : state) {
    lapyard::LocalSave::SetInt(keys[i], ++v);
    benchmark::DoNotOptimize(lapyard::LocalSave::GetInt(keys[i], 0));
    i = (i + 1) % keys.size();
  }
  lapyard::LocalSave::UseStore(nullptr);
}
BENCHMARK(BM_LocalSaveSetGetIntOnSqlite);

// A flush of 100 changed keys (50 ints, 50 gold-like texts) to prefs.db, with 400 keys in
// the store; the Sets before each flush are not timed.
void BM_SqliteFlush100ChangedKeys(benchmark::State& state) {
  Folder folder;
  auto store = engine::SqlitePrefStore::Open(folder.path, nullptr);
  if (!store) {
    state.SkipWithError("cannot open the store");
    return;
  }
  const auto keys = Keys(400);
  for (const auto& k : keys) store->SetInt(k, 0);
  store->Flush();
  int32_t v = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++v;
    for (int i = 0; i < 100; ++i) {
      const std::string& k = keys[static_cast<size_t>(i) * 4];
      if (i % 2) {
        store->SetInt(k, v);
      } else {
        store->SetString(k, std::to_string(v) + "000000000000");
      }
    }
    state.ResumeTiming();
    if (!store->Flush()) state.SkipWithError("flush failed");
  }
}
BENCHMARK(BM_SqliteFlush100ChangedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
