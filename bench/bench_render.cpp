// Building one camera's frame (culling, sorting, batching, trail and particle vertices) for a
// station-sized scene of about 500 drawn things; heap allocations are counted and must
// stay at zero once the frame's arrays have grown.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

// A scene is built under one root, stepped at a fixed 1/60 s, and turned into a draw list by
// BuildFrame, the only step that is timed. Building and stepping work on the shared RenderWorld,
// so each run makes its own Station and takes it down at the end. The first 120 frames go
// uncounted, and the counters for drawn things, draws and vertices describe the last frame built.
struct Station {
  GameObject* root = GameObject::Create("bench");
  Camera* camera = nullptr;
  std::vector<GameObject*> movers;

  Station() {
    GameObject* eye = GameObject::Create("Main Camera", root);
    eye->SetLocalPosition({50.6f, 90.0f, 96.8f});
    eye->SetLocalEulerAngles({45.0f, 180.0f, 0.0f});
    camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 55.0f;
    GameObject::Create("Sun", root)->AddComponent<DirectionalLight>();

    const auto body = std::make_shared<Mesh>(meshes::RoundedBox({2, 0.8f, 4}, 0.2f, 2));
    const auto box = std::make_shared<Mesh>(meshes::Box({1, 1, 1}));
    const auto glass = std::make_shared<Material>();
    glass->transparent = true;
    const auto paint = std::make_shared<Material>();
    // 440 solid things and 60 see-through ones on a 25 × 20 grid around the station,
    // part of it outside the view.
    for (int i = 0; i < 500; ++i) {
      GameObject* o = GameObject::Create("thing", root);
      o->SetLocalPosition({static_cast<float>(i % 25) * 6.0f - 20.0f, 0.5f, static_cast<float>(i / 25) * 6.0f - 60.0f});
      o->SetLocalEulerAngles({0.0f, static_cast<float>(i * 37 % 360), 0.0f});
      auto* r = o->AddComponent<MeshRenderer>();
      // Two meshes and two materials, shared by pointer, give four pairings, so many things have
      // the same mesh and material and can be batched.
      r->SetMesh(i % 2 ? body : box);
      r->SetSharedMaterial(i % 9 == 0 ? glass : paint);
      // Multiples of 21 below 500 give 24 moving things; with the cars added below, 48 move.
      if (i % 21 == 0) movers.push_back(o);
    }
    // The 24 cars' drift trails and a handful of effects.
    for (int i = 0; i < 24; ++i) {
      GameObject* car = GameObject::Create("car", root);
      auto* t = car->AddComponent<TrailRenderer>();
      // A car moves about 0.5 units a frame, above the 0.2 minimum, and 0.75 s is 45 frames, so
      // the trails are full well within the 120 warm-up frames.
      t->time = 0.75f;
      t->minVertexDistance = 0.2f;
      movers.push_back(car);
    }
    for (int i = 0; i < 8; ++i) {
      GameObject* fx = GameObject::Create("fx", root);
      fx->SetLocalPosition({static_cast<float>(i) * 8.0f, 2.0f, -10.0f});
      auto* p = fx->AddComponent<ParticleSystem>();
      p->loop = true;
      p->rate = 30.0f;
      p->startLifetime = {0.8f, 1.2f};
    }
    for (int i = 0; i < 4; ++i) GameObject::Create("txt", root)->AddComponent<TextMesh>()->SetText("12.5K");
  }
  ~Station() {
    GameObject::Destroy(root);
    Scene::Get().EndFrame();
  }

  // What play does between frames: things move, trails and particles step.
  void Advance(int frame) {
    const float t = static_cast<float>(frame) / 60.0f;
    for (size_t i = 0; i < movers.size(); ++i) {
      // Each mover runs 1 radian ahead of the one before it on a circle of radius 30 around (40,
      // -20). At frame 60 the first has a = 1 and stands near x 56.2, z 5.2.
      const float a = t + static_cast<float>(i);
      movers[i]->SetLocalPosition({40.0f + 30.0f * std::cos(a), 0.3f, -20.0f + 30.0f * std::sin(a)});
    }
    // Runs after the moves, so that trails step from this frame's positions.
    RenderWorld::Get().Simulate(1.0f / 60.0f);
  }
};

void BM_BuildFrame(benchmark::State& state) {
  Station station;
  // Kept outside the loops so its arrays hold on to their capacity; a new one per iteration would
  // allocate every time.
  RenderFrame frame;
  int f = 0;
  for (; f < 120; ++f) {  // trails fill up, arrays reach their size
    station.Advance(f);
    BuildFrame(*station.camera, RenderWorld::Get(), frame);
  }
  const long before = bench::Allocations();
  for (auto _ : state) {
    // Pausing stops the clock but not the allocation count, so whatever Advance allocates is in
    // the figure too.
    state.PauseTiming();
    station.Advance(f++);
    state.ResumeTiming();
    BuildFrame(*station.camera, RenderWorld::Get(), frame);
    benchmark::DoNotOptimize(frame.opaque.data());
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
  size_t dynamic = 0;
  for (const auto* items : {&frame.opaque, &frame.blended}) {
    // An item without a mesh counts as one drawn thing; things with a mesh are counted through the
    // instances, since one draw can cover many of them.
    for (const DrawItem& item : *items) dynamic += item.mesh == nullptr;
  }
  state.counters["drawn"] = static_cast<double>(frame.instances.size() + dynamic);
  state.counters["draws"] = static_cast<double>(frame.opaque.size() + frame.blended.size());
  state.counters["culled"] = frame.culled;
  state.counters["dynamic_vertices"] = static_cast<double>(frame.dynamicVertices.size());
}
BENCHMARK(BM_BuildFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
