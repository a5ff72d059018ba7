#pragma once
// The small components on car models and on the car's spawn effect:
//   MatProxy        a model's own opaque material, used instead of the shared "car"
//   SpawnMeshProxy  the mesh of the model's first child, which the spawn effect copies
//   SpawnAnim       the spawn effect's animation: state "spawn" posed at a normalised time
//                   (a glowing copy of the car that swells and fades)

#include <memory>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace lapyard {

class MatProxy : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "MatProxy";
  std::shared_ptr<engine::Material> mat;
};

class SpawnMeshProxy : public engine::Component {
 public:
  // The mesh of the first child's renderer; looked up again while there is none (the
  // model's parts may come after the proxy), null while it has none.
  const std::shared_ptr<const engine::Mesh>& Mesh();

 protected:
  // A model without a mesh to copy is a template fault: said once, when it is made.
  void Awake() override;

 private:
  bool Find();

  std::shared_ptr<const engine::Mesh> mesh_;
};

class SpawnAnim : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SpawnAnim";
  static constexpr std::string_view kSpawn = "spawn";
  static constexpr float kGrowth = 0.3f;

  // Poses `state` at normalised time t in [0, 1]; an unknown state changes nothing.
  void Play(std::string_view state, float t);
  float NormalizedTime() const { return time_; }

 private:
  engine::MeshRenderer* renderer_ = nullptr;
  float baseAlpha_ = -1;
  float time_ = 0;
};

// The first child's renderer: where a model's look is set.
engine::MeshRenderer* ModelRenderer(engine::GameObject* model);

// Makes the template types "MatProxy" (field material) and "SpawnAnim"; safe to call again.
void RegisterCarModelParts();

}  // namespace lapyard
