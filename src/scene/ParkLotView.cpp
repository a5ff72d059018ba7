/*
 * Places one marker per parking space under a common root, in the order of the space numbers. The
 * markers share one mesh and one material.
 */
#include "scene/ParkLotView.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "scene/SceneryBuilder.h"
#include "scene/StationLayout.h"

namespace lapyard {

void ParkLotView::Init() {
  // A root that exists means the markers do too; going on would lay a second set over them.
  if (parkViewTR_) return;
  engine::GameObject* root = engine::GameObject::Create("ParkViews");
  parkViewTR_ = root->Ref();
  auto mesh = std::make_shared<const engine::Mesh>(BuildParkMarker());
  auto material = engine::Materials::Load("Default");
  for (int i = 0; i < kParkSpaceCount; ++i) {
    engine::GameObject* marker = engine::GameObject::Create("Park", root);
    // The small lift keeps the flat paint clear of the ground's depth.
    marker->SetLocalPosition(DefaultParkPosition(i) + glm::vec3(0.0f, 0.05f, 0.0f));
    auto* r = marker->AddComponent<engine::MeshRenderer>();
    r->SetMesh(mesh);
    r->SetSharedMaterial(material);
  }
}

}  // namespace lapyard
