#pragma once
// Draws a mesh with a material at its object's world transform.

#include <functional>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer final : public Component {
 public:
  // Built here on the first call when the mesh was given as a builder.
  const std::shared_ptr<const Mesh>& mesh() const;
  void SetMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    builder_ = nullptr;
  }
  // The mesh is built when something first asks for it (the renderer drawing it): a game
  // without a window never pays for meshes nobody draws. The builder must not depend on
  // anything that may change before then.
  void SetMeshBuilder(std::function<Mesh()> builder) {
    mesh_ = nullptr;
    builder_ = std::move(builder);
  }

  // The material this renderer shares with others: changing it changes all of them.
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material: a copy of the shared one made on first use, so
  // changing it changes only this renderer.
  Material& material();
  void SetMaterial(const Material& material);

  int layer = 0;  // drawn by cameras whose culling mask has it

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  mutable std::shared_ptr<const Mesh> mesh_;
  mutable std::function<Mesh()> builder_;
  std::shared_ptr<Material> material_;
  bool ownMaterial_ = false;
};

}  // namespace engine
