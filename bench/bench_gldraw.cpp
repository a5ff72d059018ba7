// What the window's renderer pays for many small objects: 240 of one mesh and material,
// which go as one instanced draw, against the same 240 each with a mesh of its own, which
// take a draw each. Needs a display (run under xvfb-run for the software renderer); without
// one the benchmarks are skipped.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

constexpr int kObjects = 240;

void DrawMany(benchmark::State& state, bool shared) {
  SdlBackend backend;
  if (!backend.Open(BackendConfig{})) {
    state.SkipWithError("no display");
    return;
  }
  backend.SetUnpaced(true);
  GameObject* root = GameObject::Create("bench");
  GameObject* eye = GameObject::Create("Camera", root);
  eye->SetLocalPosition({0.0f, 30.0f, 30.0f});
  eye->SetLocalEulerAngles({40.0f, 180.0f, 0.0f});
  eye->AddComponent<Camera>()->fieldOfView = 50.0f;
  GameObject::Create("Sun", root)->AddComponent<DirectionalLight>();
  // About a customer's body: a hundred-odd triangles, some twenty pixels across.
  const auto mesh = std::make_shared<Mesh>(meshes::Sphere(0.6f, 10, 6, {0.9f, 0.5f, 0.2f, 1.0f}));
  const auto paint = std::make_shared<Material>();
  for (int i = 0; i < kObjects; ++i) {
    GameObject* o = GameObject::Create("thing", root);
    o->SetLocalPosition({static_cast<float>(i % 20) * 2.0f - 19.0f, 0.6f, static_cast<float>(i / 20) * 2.5f - 20.0f});
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(shared ? mesh : std::make_shared<Mesh>(*mesh));
    r->SetSharedMaterial(paint);
  }
  std::vector<AppEvent> app;
  std::vector<PointerEvent> pointer;
  for (int i = 0; i < 30; ++i) backend.Render(FrameView{});  // uploads, warm caches
  for (auto _ : state) {
    backend.PollEvents(app, pointer);
    app.clear();
    pointer.clear();
    backend.Render(FrameView{});
  }
  state.counters["draws"] = static_cast<double>(backend.renderer().drawCalls());
  state.counters["triangles"] = static_cast<double>(backend.renderer().triangles());
  GameObject::Destroy(root);
  Scene::Get().EndFrame();
  backend.Close();
}

void BM_DrawManyOfOneMesh(benchmark::State& state) { DrawMany(state, true); }
void BM_DrawManyMeshesOfTheirOwn(benchmark::State& state) { DrawMany(state, false); }
BENCHMARK(BM_DrawManyOfOneMesh)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DrawManyMeshesOfTheirOwn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
