/*
 * Keeps one process-wide set of pointer lists, one per kind of drawable, which components enter
 * and leave through Join and Leave. Simulate steps the trails first, then the particle systems,
 * both with the same dt. The lists do not own their members, so a component has to leave before it
 * is destroyed.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

RenderWorld& RenderWorld::Get() {
  static RenderWorld world;
  return world;
}

RenderWorld::RenderWorld() {
  // A station's worth, so steady play never grows them.
  cameras_.reserve(8);
  renderers_.reserve(1024);
  trails_.reserve(128);
  particles_.reserve(128);
  texts_.reserve(128);
  lights_.reserve(4);
}

template <class T>
void RenderWorld::Join(std::vector<T*>& list, T* item) {
  // Joining twice adds one entry, so a single Leave is enough to remove it.
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void RenderWorld::Leave(std::vector<T*>& list, T* item) {
  // Erasing keeps the others in order, so the next oldest main camera or light takes over.
  if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
}

// The template bodies live here, so a new component type needs its own pair of instantiations or
// its callers fail to link.
template void RenderWorld::Join(std::vector<Camera*>&, Camera*);
template void RenderWorld::Leave(std::vector<Camera*>&, Camera*);
template void RenderWorld::Join(std::vector<MeshRenderer*>&, MeshRenderer*);
template void RenderWorld::Leave(std::vector<MeshRenderer*>&, MeshRenderer*);
template void RenderWorld::Join(std::vector<TrailRenderer*>&, TrailRenderer*);
template void RenderWorld::Leave(std::vector<TrailRenderer*>&, TrailRenderer*);
template void RenderWorld::Join(std::vector<ParticleSystem*>&, ParticleSystem*);
template void RenderWorld::Leave(std::vector<ParticleSystem*>&, ParticleSystem*);
template void RenderWorld::Join(std::vector<TextMesh*>&, TextMesh*);
template void RenderWorld::Leave(std::vector<TextMesh*>&, TextMesh*);
template void RenderWorld::Join(std::vector<DirectionalLight*>&, DirectionalLight*);
template void RenderWorld::Leave(std::vector<DirectionalLight*>&, DirectionalLight*);

Camera* RenderWorld::MainCamera() const {
  for (Camera* c : cameras_) {
    if (c->isMain) return c;
  }
  return nullptr;
}

void RenderWorld::Simulate(float dt) {
  // The negated test turns NaN, as well as a negative step, into 0.
  if (!(dt >= 0.0f)) dt = 0.0f;
  for (TrailRenderer* t : trails_) t->Step(dt);
  for (ParticleSystem* p : particles_) p->Simulate(dt);
}

}  // namespace engine
