#include "scene/PlaneView.h"

#include <memory>

#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <utility>
#include <vector>

#include "boosters/SaboteurInfo.h"
#include "boosters/SaboteurMgr.h"
#include "core/bus/Send.h"
#include "core/tool/NumberText.h"
#include "economy/WorldMgr.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "station/StationTypes.h"
#include "scene/LapPolyline.h"
#include "scene/SceneryBuilder.h"
#include "scene/StationLayout.h"
#include "scene/WorldLook.h"

namespace lapyard {
namespace {

// Takes the mesh by value so that callers can move a large one in; the renderer then holds it as
// shared, constant data.
void AddRenderer(engine::GameObject* go, engine::Mesh mesh, const char* material) {
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->SetMesh(std::make_shared<const engine::Mesh>(std::move(mesh)));
  r->SetSharedMaterial(engine::Materials::Load(material));
}

// A chevron on the ground at the lot's exit, pointing the way the cars leave.
engine::Mesh ArrowMesh() {
  namespace m = engine::meshes;
  engine::Mesh mesh;
  const glm::vec4 paint{0.98f, 0.86f, 0.25f, 1.0f};
  // Each bar is first shifted back along its own -z and then turned about the origin, since the
  // last matrix applied to t acts first. The bars lean 40 degrees to either side and meet near the
  // origin, so the chevron points along +z.
  for (int side = -1; side <= 1; side += 2) {
    glm::mat4 t = glm::rotate(glm::mat4(1.0f), glm::radians(40.0f * static_cast<float>(side)), glm::vec3(0, 1, 0));
    t = glm::translate(t, glm::vec3(0.0f, 0.0f, -1.3f));
    mesh.Append(m::Box(glm::vec3(0.7f, 0.05f, 3.0f), paint), t);
  }
  mesh.Commit();
  return mesh;
}

// What a tap on the station hits: the shop with its roof, and the canopy over the queue.
// Every world stands its station in the same place, whatever its road level.
void AddStationCollider(engine::GameObject* plane) {
  engine::GameObject* station = engine::GameObject::Create("Station", plane);
  // Each pair is a centre and a size. The first box reaches from y 0 to 12 and from x 75.5 to
  // 92.5, the second starts at x 92, so the two overlap by half a unit and leave no gap for a tap
  // to slip through.
  const glm::vec3 boxes[][2] = {{{84.0f, 6.0f, 17.0f}, {17.0f, 12.0f, 19.0f}}, {{100.0f, 4.7f, 22.0f}, {16.0f, 9.4f, 24.0f}}};
  for (const auto& b : boxes) {
    auto* box = station->AddComponent<engine::BoxCollider>();
    box->center = b[0];
    box->size = b[1];
    box->SetLayer(kStationLayer);
  }
}

// One world's scenery, built when the first of its renderers is drawn and handed out a
// mesh at a time, so nothing of it is held once each mesh is with its renderer and a game
// without a window never builds it. It keeps its own copy of the laps and walks it keeps
// clear, as they stood when the world was first shown.
class SceneryOnDemand {
 public:
  SceneryOnDemand(int world, std::vector<std::vector<glm::vec3>> laps, std::vector<std::vector<glm::vec3>> walks)
      : world_(world), laps_(std::move(laps)), walks_(std::move(walks)) {}

  // part: kGround, kGroundGlow, or kFirstChunk + 2 × chunk (+ 1 for its glow).
  static constexpr size_t kGround = 0, kGroundGlow = 1, kFirstChunk = 2;
  engine::Mesh Take(size_t part) {
    if (!built_) {
      meshes_ = BuildScenery(world_, laps_, walks_);
      built_ = true;
      laps_ = {};
      walks_ = {};
    }
    if (part == kGround) return std::move(meshes_.lit);
    if (part == kGroundGlow) return std::move(meshes_.glow);
    SceneryChunk& chunk = meshes_.chunks[(part - kFirstChunk) / 2];
    return std::move((part - kFirstChunk) % 2 ? chunk.glow : chunk.lit);
  }

 private:
  int world_;
  std::vector<std::vector<glm::vec3>> laps_, walks_;
  SceneryMeshes meshes_;
  bool built_ = false;
};

void AddSceneryRenderer(engine::GameObject* go, const std::shared_ptr<SceneryOnDemand>& scenery, size_t part,
                        const char* material) {
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->SetMeshBuilder([scenery, part] { return scenery->Take(part); });
  r->SetSharedMaterial(engine::Materials::Load(material));
}

}  // namespace

void PlaneView::Init() {
  engine::GameObject* scene = engine::GameObject::Create("Scene");
  sceneTR_ = scene->Ref();
  engine::GameObject* arrow = engine::GameObject::Create("arrow", engine::GameObject::Create("Arrow", scene));
  // The join point is two-dimensional: its y is the ground's z.
  arrow->SetLocalPosition({kJoinPoint.x, 0.06f, kJoinPoint.y - 4.0f});
  AddRenderer(arrow, ArrowMesh(), "Default");
  arrowGO_ = arrow->Ref();
  // The root must exist before Refresh, which may build a plane under it.
  planeRoot_ = engine::GameObject::Create("Plane", scene)->Ref();
  Refresh();
  InitMsg();
}

void PlaneView::InitMsg() { Send::RegisterMsg<&PlaneView::OnWorldChange>(SendType::WorldChange, this); }

void PlaneView::ClearMsg() { Send::UnregisterMsg<&PlaneView::OnWorldChange>(SendType::WorldChange, this); }

void PlaneView::OnWorldChange(const MsgArgs&) { Refresh(); }

void PlaneView::Refresh() {
  if (!sceneTR_) return;
  const int world = WorldMgr::Instance().WorldID();
  if (engine::GameObject* old = currentPlane_.get()) old->SetActive(false);
  currentPlane_ = {};
  if (engine::GameObject* arrow = arrowGO_.get()) arrow->SetActive(world != HIDE_ARROW_INDEX);
  if (world < 0 || world >= kWorldCount) return;
  engine::GameObject* plane = planes_[static_cast<size_t>(world)].get();
  if (!plane) {
    plane = BuildPlane(world);
    planes_[static_cast<size_t>(world)] = plane->Ref();
  }
  plane->SetActive(true);
  currentPlane_ = plane->Ref();
  // The sky shows only at the top of a tall window; it follows the world's mood.
  if (engine::Camera* camera = engine::Camera::Main()) camera->clearColour = LookOf(world).sky;
  const WorldLight& light = LightOf(world);
  if (engine::DirectionalLight* sun = engine::RenderWorld::Get().MainLight()) {
    sun->colour = light.sun;
    sun->intensity = light.intensity;
    sun->ambient = light.ambient;
  }
  // Whether the glow shows is the camera's business; how it looks is the world's.
  if (engine::Camera* camera = engine::Camera::Main()) {
    if (auto* glow = camera->gameObject().GetComponent<engine::Glow>()) {
      glow->threshold = light.glowThreshold;
      glow->strength = light.glowStrength;
    }
  }
}

engine::GameObject* PlaneView::BuildPlane(int world) {
  std::vector<std::vector<glm::vec3>> laps;
  for (int level = 1; level <= 3; ++level) {
    if (const engine::SplinePathComponent* lap = PlainLap(world, level)) laps.push_back(SampleLap(*lap, 4.0f));
  }
  std::vector<std::vector<glm::vec3>> walks;
  for (const engine::SplinePathComponent* walk : Walks(world)) walks.push_back(SampleWalk(*walk, 4.0f));
  // The saboteur runs and waits on open ground: no tree or house may stand in its way.
  if (const SaboteurInfo* saboteur = SaboteurMgr::Instance().CurSaboteurInfo()) {
    if (const engine::SplinePathComponent* run = saboteur->Path()) walks.push_back(SampleWalk(*run, 4.0f));
  }
  // Only which meshes there are is settled now; the objects are the same with or without a window.
  const SceneryMeshes shape = BuildScenery(world, laps, walks, SceneryDetail::PropShape);
  const bool groundGlow = !shape.glow.vertices.empty();
  auto scenery = std::make_shared<SceneryOnDemand>(world, std::move(laps), std::move(walks));
  engine::GameObject* plane = engine::GameObject::Create("Plane " + IntText(world + 1), planeRoot_.get());
  AddSceneryRenderer(plane, scenery, SceneryOnDemand::kGround, "Default");
  if (groundGlow) {
    AddSceneryRenderer(engine::GameObject::Create("Glow", plane), scenery, SceneryOnDemand::kGroundGlow, "Unlit");
  }
  for (size_t i = 0; i < shape.chunks.size(); ++i) {
    const SceneryChunk& chunk = shape.chunks[i];
    if (!chunk.hasLit && !chunk.hasGlow) continue;
    engine::GameObject* props = engine::GameObject::Create("Props " + IntText(static_cast<int>(i)), plane);
    const size_t part = SceneryOnDemand::kFirstChunk + 2 * i;
    if (chunk.hasLit) AddSceneryRenderer(props, scenery, part, "Default");
    if (chunk.hasGlow) AddSceneryRenderer(engine::GameObject::Create("Glow", props), scenery, part + 1, "Unlit");
  }
  AddStationCollider(plane);
  return plane;
}

}  // namespace lapyard
