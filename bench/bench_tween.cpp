// The tween pass: one Advance over 1000 running tweens (moves, turns, fields, callbacks),
// and a steady stream of short tweens and sequences made and finished every frame as the UI
// and the cars make them. Heap allocations are counted; both figures must be zero.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocCounter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::GameObject;

constexpr float kStep = 1.0f / 60.0f;

void BM_TweenAdvance(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::Tweens tw;
  GameObject* root = GameObject::Create("bench");
  std::vector<float> fields(static_cast<size_t>(count), 0.0f);
  struct Gauge {
    float fill = 0;
  };
  std::vector<Gauge> gauges(static_cast<size_t>(count));
  // Long enough that none ends while measured.
  constexpr float kLong = 1e7f;
  for (int i = 0; i < count; ++i) {
    switch (i % 5) {
      case 0:
      case 1: {
        GameObject* car = GameObject::Create("car", root);
        tw.Move(car, {100.0f, 0.0f, static_cast<float>(i)}, kLong).SetEase(Ease::Linear).SetTimeScale(1.5f);
        break;
      }
      case 2: {
        GameObject* sign = GameObject::Create("sign", root);
        tw.Rotate(sign, glm::vec3(0, 170, 0), kLong).SetEase(Ease::InOutQuad);
        break;
      }
      case 3:
        tw.To(&fields[static_cast<size_t>(i)], 40.0f, kLong).SetEase(Ease::OutCubic);
        break;
      default: {
        Gauge* g = &gauges[static_cast<size_t>(i)];
        tw.To([g] { return g->fill; }, [g](float v) { g->fill = v; }, 1.0f, kLong).SetUnscaled();
        break;
      }
    }
  }
  tw.Advance(kStep, kStep);  // every start value taken
  const long before = bench::Allocations();
  for (auto _ : state) tw.Advance(kStep, kStep);
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
  state.counters["tweens"] = static_cast<double>(tw.ActiveCount());
  GameObject::Destroy(root);
  engine::Scene::Get().EndFrame();
}
BENCHMARK(BM_TweenAdvance)->Arg(1000);

// Each frame: a tip sequence (pop in, fly, pop out, back to the pool) and a few button
// presses, all ending within a third of a second.
void BM_TweenChurn(benchmark::State& state) {
  engine::Tweens tw;
  GameObject* root = GameObject::Create("bench");
  std::vector<GameObject*> tips;
  for (int i = 0; i < 64; ++i) tips.push_back(GameObject::Create("tip", root));
  int finished = 0;
  size_t next = 0;
  auto frame = [&] {
    GameObject* tip = tips[next++ % tips.size()];
    tw.KillTarget(tip);  // reused before its last flight ended, as a pool may
    tip->SetLocalScale(glm::vec3(0.0f));
    tw.NewSequence()
        .Append(tw.Scale(tip, 1.0f, 0.1f))
        .Append(tw.Move(tip, {30.0f, 40.0f, 0.0f}, 0.15f))
        .Append(tw.Scale(tip, 0.0f, 0.1f))
        .AppendCallback([&finished] { ++finished; });
    GameObject* button = tips[(next * 7) % tips.size()];
    tw.Scale(button, 1.03f, 0.1f).SetEase(Ease::InOutQuad).SetUnscaled().OnComplete([&finished] { ++finished; });
    tw.Rotate(button, glm::vec3(0, 0, -45), 0.25f).SetEase(Ease::InOutQuart);
    tw.Advance(kStep, kStep);
  };
  for (int i = 0; i < 600; ++i) frame();  // the pool and its records reach their working size
  const long before = bench::Allocations();
  for (auto _ : state) frame();
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
  state.counters["running"] = static_cast<double>(tw.ActiveCount());
  benchmark::DoNotOptimize(finished);
  GameObject::Destroy(root);
  engine::Scene::Get().EndFrame();
}
BENCHMARK(BM_TweenChurn);

}  // namespace
