/*
 * Builds kerbed road strips along the laps of a world and shows the one for its current road
 * level. A world change goes through ShowWorld, which builds the view if needed, switches the
 * views and then picks the road; a grade change needs just that last step, RefreshRoad. Views are
 * kept in an array by world number, and their children stand in the order of the road levels.
 */
#include "scene/RoadViews.h"

#include <memory>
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
#include "scene/LapPolyline.h"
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
  // Child k is road level k + 1, so level 2 shows child 1. A level outside 1 to 3 hides them all.
  for (size_t k = 0; k < roads.size(); ++k) roads[k]->SetActive(static_cast<int>(k) + 1 == level);
}

engine::GameObject* RoadViews::BuildView(int world) {
  const WorldLook& look = LookOf(world);
  // Worlds 0, 6 and 7 all give "View_1", so the name does not identify a view; roadRootDic_ does.
  engine::GameObject* view = engine::GameObject::Create("View_" + IntText(TemplateNumber(world)), roadRoot_.get());
  auto material = engine::Materials::Load("Default");
  for (int level = 1; level <= 3; ++level) {
    // Created before the lap is looked up: a level without a lap still leaves an empty child, and
    // the later levels keep their places for RefreshRoad.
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
    // The sampled lap does not repeat its first point, so the strip has to close the last stretch
    // itself.
    options.closed = true;
    auto* r = road->AddComponent<engine::MeshRenderer>();
    engine::Mesh strip = engine::meshes::RoadStrip(line, options);
    // The kerbs' sides turned away from the camera on the far side of the circuit.
    engine::meshes::DropFacesAwayFrom(strip, kCameraRegion);
    // The strip becomes constant here, so changes to its faces have to come before.
    r->SetMesh(std::make_shared<const engine::Mesh>(std::move(strip)));
    r->SetSharedMaterial(material);
  }
  return view;
}

}  // namespace lapyard
