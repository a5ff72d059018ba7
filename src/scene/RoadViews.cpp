#include "scene/RoadViews.h"

#include <memory>

#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "core/bus/Send.h"
#include "core/tool/NumberText.h"
#include "economy/RoadMgr.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/Extrude.h"
#include "engine/render/mesh/FaceCull.h"
#include "engine/scene/GameObject.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "scene/LapPolyline.h"
#include "scene/RoadChangeColor.h"
#include "scene/SceneryBuilder.h"
#include "scene/WorldLook.h"

namespace lapyard {

void RoadViews::Init() {
  roadRoot_ = engine::GameObject::Create("RoadRoot")->Ref();
  // Needs the root made above, since new views hang under it; the messages are taken up after the
  // first view stands.
  ShowWorld();
  InitMsg();
}

void RoadViews::InitMsg() {
  Send::RegisterMsg<&RoadViews::OnWorldChange>(SendType::WorldChange, this);
  Send::RegisterMsg<&RoadViews::OnGradeChange>(SendType::GradeChange, this);
}

void RoadViews::ClearMsg() {
  Send::UnregisterMsg<&RoadViews::OnWorldChange>(SendType::WorldChange, this);
  Send::UnregisterMsg<&RoadViews::OnGradeChange>(SendType::GradeChange, this);
}

void RoadViews::OnWorldChange(const MsgArgs&) { ShowWorld(); }

void RoadViews::OnGradeChange(const MsgArgs&) { RefreshRoad(); }

engine::GameObject* RoadViews::RoadView(int world) const {
  if (world < 0 || world >= kWorldCount) return nullptr;
  return roadRootDic_[static_cast<size_t>(world)].get();
}

void RoadViews::ShowWorld() {
  if (!roadRoot_) return;
  const int world = WorldMgr::Instance().WorldID();
  if (world >= 0 && world < kWorldCount && !roadRootDic_[static_cast<size_t>(world)]) {
    if (engine::GameObject* view = BuildView(world)) roadRootDic_[static_cast<size_t>(world)] = view->Ref();
  }
  // Goes over every slot, so a world out of range hides whatever view was showing.
  for (int w = 0; w < kWorldCount; ++w) {
    if (engine::GameObject* view = roadRootDic_[static_cast<size_t>(w)].get()) view->SetActive(w == world);
  }
  // A new view has three roads and none chosen yet, and a kept one may have been left at an older
  // road level.
  RefreshRoad();
}

void RoadViews::RefreshRoad() {
  const int world = WorldMgr::Instance().WorldID();
  engine::GameObject* view = RoadView(world);
  if (!view) return;
  const int level = RoadMgr::Instance().GetRoadLevel(world);
  const auto& roads = view->children();
  for (size_t k = 0; k < roads.size(); ++k) {
    const bool shown = static_cast<int>(k) + 1 == level;
    roads[k]->SetActive(shown);
    if (!shown) continue;
    engine::GameObject* parts = roads[k]->FindChild("Parts");
    if (!parts) continue;
    const auto& list = parts->children();
    // Worlds sharing a model tell themselves apart by their part; a list too short for the
    // world leaves that world without one rather than reading past its end.
    if (static_cast<size_t>(world) >= list.size()) {
      engine::Log::Error("road view " + view->name() + " has " + IntText(static_cast<int>(list.size())) +
                         " parts, none for world " + IntText(world));
    }
    for (size_t j = 0; j < list.size(); ++j) list[j]->SetActive(static_cast<int>(j) == world);
  }
}

namespace {

std::shared_ptr<const engine::Mesh> Share(engine::Mesh mesh) { return std::make_shared<const engine::Mesh>(std::move(mesh)); }

// The saboteur's warning lights beside the start of the lap: red lamps on two poles.
engine::Mesh AlarmLamps() {
  namespace m = engine::meshes;
  engine::Mesh mesh;
  for (float x : {100.5f, 111.5f}) {
    mesh.Append(m::Sphere(0.9f, 8, 4, {1.0f, 0.18f, 0.15f, 1.0f}), glm::translate(glm::mat4(1.0f), {x, 5.0f, -17.0f}));
  }
  mesh.Commit();
  return mesh;
}

// A world's own part of a shared road model: an arch over the start in its colours.
engine::Mesh StartArch(int world) {
  namespace m = engine::meshes;
  const WorldLook& look = LookOf(world);
  engine::Mesh mesh;
  for (float x : {100.5f, 111.5f}) {
    mesh.Append(m::Box({0.6f, 6.0f, 0.6f}, look.kerbB), glm::translate(glm::mat4(1.0f), {x, 3.0f, -17.0f}));
  }
  mesh.Append(m::Box({11.6f, 1.2f, 0.5f}, look.kerbA), glm::translate(glm::mat4(1.0f), {106.0f, 6.4f, -17.0f}));
  mesh.Commit();
  return mesh;
}

}  // namespace

engine::GameObject* RoadViews::BuildView(int world) {
  const WorldLook& look = LookOf(world);
  engine::GameObject* view = engine::GameObject::Create("View_" + IntText(TemplateNumber(world)), roadRoot_.get());
  // Roads flash together through their shared material; the tinted road has its own.
  auto material = engine::Materials::Load(world == RoadChangeColor::kTintWorld ? "RoadTint" : "Road");
  static const std::shared_ptr<const engine::Mesh> lamps = Share(AlarmLamps());
  auto unlit = engine::Materials::Load("Unlit");
  auto plain = engine::Materials::Load("Default");
  for (int level = 1; level <= 3; ++level) {
    engine::GameObject* road = engine::GameObject::Create("Road" + IntText(level), view);
    const engine::SplinePathComponent* lap = PlainLap(world, level);
    if (!lap) {
      engine::Log::Error("road view of world " + IntText(world) + " has no lap for road level " + IntText(level));
      continue;
    }
    // Straight stretches need no points between their ends: the kerbs' stripes are cut
    // by length, not at the points. A twentieth of a unit is a fraction of a pixel.
    std::vector<glm::vec3> line = engine::meshes::DropStraightPoints(SampleLap(*lap, 1.5f), 0.05f, true);
    // Just above the ground, so the two never fight over the same depth.
    for (glm::vec3& p : line) p.y += 0.06f;
    engine::meshes::RoadStripOptions options;
    options.width = kRoadWidth;
    options.kerbWidth = 0.9f;
    options.kerbHeight = 0.15f;
    options.stripeLength = 2.0f;
    options.road = look.road;
    options.kerbA = look.kerbA;
    options.kerbB = look.kerbB;
    options.closed = true;
    auto* r = road->AddComponent<engine::MeshRenderer>();
    // Every world's three roads are most of the meshes a visited world keeps: built when
    // first drawn, never on the headless backend.
    r->SetMeshBuilder([line = std::move(line), options] {
      engine::Mesh strip = engine::meshes::RoadStrip(line, options);
      // The kerbs' sides turned away from the camera on the far side of the circuit.
      engine::meshes::DropFacesAwayFrom(strip, kCameraRegion);
      return strip;
    });
    r->SetSharedMaterial(material);

    engine::GameObject* alarm = engine::GameObject::Create("Alarm", road);
    auto* lampRenderer = alarm->AddComponent<engine::MeshRenderer>();
    lampRenderer->SetMesh(lamps);
    lampRenderer->SetSharedMaterial(unlit);
    // One part per world id: the worlds sharing this model each show their own.
    engine::GameObject* parts = engine::GameObject::Create("Parts", road);
    for (int w = 0; w < kWorldCount; ++w) {
      engine::GameObject* part = engine::GameObject::Create(IntText(w), parts);
      if (TemplateNumber(w) != TemplateNumber(world)) continue;
      auto* archRenderer = part->AddComponent<engine::MeshRenderer>();
      archRenderer->SetMesh(Share(StartArch(w)));
      archRenderer->SetSharedMaterial(plain);
    }
    road->AddComponent<RoadChangeColor>()->SetWorld(world);
  }
  return view;
}

}  // namespace lapyard
