// Sampling a lap-sized path by normalised time: the cost of one position-and-rotation
// sample, on the value and through a scene object, and the one-off cost of building the
// arc-length table. Heap allocations are counted; a sample must make none.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "AllocCounter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplinePathComponent.h"

namespace {

// A wavy closed loop of `anchors` anchors, about 480 units round, like a long lap.
std::vector<glm::vec3> LapPoints(int anchors) {
  std::vector<glm::vec3> points;
  const float tau = 6.2831853f;
  auto at = [&](float a) {
    float r = 70.0f + 8.0f * std::sin(5.0f * a);
    return glm::vec3(r * std::cos(a), 0.0f, r * std::sin(a));
  };
  for (int k = 0; k < anchors; ++k) {
    float a0 = tau * static_cast<float>(k) / static_cast<float>(anchors);
    float a1 = tau * static_cast<float>(k + 1) / static_cast<float>(anchors);
    glm::vec3 p0 = at(a0), p3 = at(a1);
    glm::vec3 d0 = (at(a0 + 1e-3f) - at(a0 - 1e-3f)) / 2e-3f;
    glm::vec3 d3 = (at(a1 + 1e-3f) - at(a1 - 1e-3f)) / 2e-3f;
    float h = (a1 - a0) / 3.0f;
    points.push_back(p0);
    points.push_back(p0 + d0 * h);
    points.push_back(p3 - d3 * h);
  }
  return points;
}

void BM_SplineSample(benchmark::State& state) {
  engine::SplinePath path(LapPoints(static_cast<int>(state.range(0))), true);
  float t = 0.0f;
  const long before = bench::Allocations();
  for (auto _ : state) {
    engine::PathPose pose = path.Sample(t, engine::EndOfPath::Stop);
    benchmark::DoNotOptimize(pose);
    t += 0.000618f;  // an irrational-ish stride walks the whole table
    if (t > 1.0f) t -= 1.0f;
  }
  state.counters["allocs_per_sample"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SplineSample)->Arg(16)->Arg(64);

void BM_SplineComponentSample(benchmark::State& state) {
  using engine::GameObject;
  GameObject* root = GameObject::Create("PathRoot");
  root->SetLocalPosition({10, 0, 5});
  GameObject* lap = GameObject::Create("Lap", root);
  auto* c = lap->AddComponent<engine::SplinePathComponent>(engine::SplinePath(LapPoints(32), true));
  float t = 0.0f;
  const long before = bench::Allocations();
  for (auto _ : state) {
    engine::PathPose pose = c->Sample(t, engine::EndOfPath::Stop);
    benchmark::DoNotOptimize(pose);
    t += 0.000618f;
    if (t > 1.0f) t -= 1.0f;
  }
  state.counters["allocs_per_sample"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
  GameObject::Destroy(root);
  engine::Scene::Get().EndFrame();
}
BENCHMARK(BM_SplineComponentSample);

void BM_SplineBuild(benchmark::State& state) {
  const std::vector<glm::vec3> points = LapPoints(32);
  for (auto _ : state) {
    engine::SplinePath path(points, true);
    benchmark::DoNotOptimize(path.Length());
  }
}
BENCHMARK(BM_SplineBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
