/*
 * Keeps a renderer in the world's draw list while it is enabled, and settles its mesh and material
 * on first request. A mesh builder runs once, and a material is copied only when someone wants to
 * edit it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void MeshRenderer::OnEnable() { RenderWorld::Join(RenderWorld::Get().renderers_, this); }
void MeshRenderer::OnDisable() { RenderWorld::Leave(RenderWorld::Get().renderers_, this); }

const std::shared_ptr<const Mesh>& MeshRenderer::mesh() const {
  if (builder_) {
    // Taken out first: a builder that asks for this renderer's mesh finds none, not itself.
    const std::function<Mesh()> build = std::move(builder_);
    builder_ = nullptr;
    mesh_ = std::make_shared<const Mesh>(build());
  }
  return mesh_;
}

// Clearing the flag makes the next material() call copy this new material instead of editing the
// one others share.
void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  ownMaterial_ = false;
}

Material& MeshRenderer::material() {
  if (!ownMaterial_) {
    // With no shared material set, the copy starts from the default one, so the reference returned
    // is valid.
    material_ = std::make_shared<Material>(material_ ? *material_ : *Materials::Default());
    ownMaterial_ = true;
  }
  return *material_;
}

void MeshRenderer::SetMaterial(const Material& material) {
  material_ = std::make_shared<Material>(material);
  ownMaterial_ = true;
}

}  // namespace engine
