/*
 * Supports the look and spawn flash that CarItemView drives: ModelRenderer finds where a material
 * goes, SpawnMeshProxy hands over the mesh to copy, and SpawnAnim poses that copy. SpawnAnim has
 * no clock of its own, so the flash moves only as Play is called with new progress.
 */
#include "scene/CarModelParts.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace lapyard {

engine::MeshRenderer* ModelRenderer(engine::GameObject* model) {
  if (!model || model->children().empty()) return nullptr;
  return model->children().front()->GetComponent<engine::MeshRenderer>();
}

bool SpawnMeshProxy::Find() {
  if (engine::MeshRenderer* r = ModelRenderer(&gameObject())) mesh_ = r->mesh();
  return mesh_ != nullptr;
}

void SpawnMeshProxy::Awake() {
  if (!Find()) engine::Log::Error("Mesh Filter is null : " + gameObject().name());
}

const std::shared_ptr<const engine::Mesh>& SpawnMeshProxy::Mesh() {
  if (!mesh_) Find();
  return mesh_;
}

void SpawnAnim::Play(std::string_view state, float t) {
  if (state != kSpawn) return;
  time_ = std::clamp(t, 0.0f, 1.0f);
  if (!renderer_) renderer_ = gameObject().GetComponent<engine::MeshRenderer>();
  // Grows in step with time: at 0.5 the copy is 1.15 times its size and half faded.
  gameObject().SetLocalScale(glm::vec3(1.0f + kGrowth * time_));
  if (!renderer_) return;
  // Its own copy of the material, made once: each car's flash fades on its own.
  engine::Material& m = renderer_->material();
  // Read once, before the first fade: taking it again from the faded colour would compound, and
  // two calls at 0.5 would leave a quarter of the alpha.
  if (baseAlpha_ < 0) baseAlpha_ = m.colour.a;
  m.colour.a = baseAlpha_ * (1.0f - time_);
}

void RegisterCarModelParts() {
  engine::ComponentRegistry::Register(std::string(MatProxy::kTypeName), [](engine::GameObject& go, const nlohmann::json& e) {
    auto* p = go.AddComponent<MatProxy>();
    const std::string name = engine::TemplateString(e, "material", "");
    // Without a name mat stays null, and CarItemView falls back to the shared opaque material.
    if (!name.empty()) p->mat = engine::Materials::Load(name);
    return static_cast<engine::Component*>(p);
  });
  engine::ComponentRegistry::Register(std::string(SpawnAnim::kTypeName), [](engine::GameObject& go, const nlohmann::json&) {
    return static_cast<engine::Component*>(go.AddComponent<SpawnAnim>());
  });
}

}  // namespace lapyard
