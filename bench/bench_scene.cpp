// One scene frame over a station-sized tree (Start done, steady state), and a pool
// hand-out/park cycle; heap allocations are counted, the figures must be zero.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "AllocCounter.h"
#include "core/base/ObjectPool.h"
#include "engine/res/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace {

struct Spinner : engine::Component {
  float angle = 0;

 protected:
  void Update() override {
    angle += 0.5f;
    gameObject().SetLocalEulerAngles({0, angle, 0});
  }
};

void BM_SceneFrame(benchmark::State& state) {
  using engine::GameObject;
  const int count = static_cast<int>(state.range(0));
  GameObject* root = GameObject::Create("bench");
  for (int i = 0; i < count; ++i) {
    GameObject* car = GameObject::Create("car", root);
    car->AddComponent<Spinner>();
    GameObject::Create("body", car)->AddComponent<Spinner>();
  }
  engine::Scene& scene = engine::Scene::Get();
  scene.Update();  // every Start, and the update list grows to its size
  scene.EndFrame();
  const long before = bench::Allocations();
  for (auto _ : state) {
    scene.Update();
    scene.EndFrame();
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
  state.counters["components"] = 2.0 * count;
  GameObject::Destroy(root);
  scene.EndFrame();
}
BENCHMARK(BM_SceneFrame)->Arg(100)->Arg(1000);

void BM_PoolCycle(benchmark::State& state) {
  using lapyard::ObjectPool;
  static const nlohmann::json kCar = {{"name", "Car"}, {"children", {{{"name", "Body"}}, {{"name", "Trail"}}}}};
  // The template comes from a scratch root written once; a cycle never reads the disk.
  auto dir = std::filesystem::temp_directory_path() / "lapyard-bench-pool";
  std::filesystem::create_directories(dir / "Env");
  {
    std::ofstream(dir / "Env/Car.json") << kCar.dump();
  }
  engine::Resources::SetRoot(dir);
  ObjectPool& pool = ObjectPool::Instance();
  pool.Init();
  engine::GameObject* park = engine::GameObject::Create("park");
  pool.Recycle(pool.Get("Env", "Car", park, true), true);
  const long before = bench::Allocations();
  for (auto _ : state) {
    engine::GameObject* car = pool.Get("Env", "Car", park, true);
    benchmark::DoNotOptimize(car);
    pool.Recycle(car, true);
  }
  state.counters["allocs_per_cycle"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PoolCycle);

}  // namespace
