/*
 * Turns what one camera sees of the live scene into sorted draws, working on the CPU alone.
 * BuildFrame resets the frame, then passes mesh renderers, texts, trails and particle systems
 * through a Builder, which culls them by their world bounds and files the survivors as opaque or
 * blended. Each of the two arrays is sorted before Batch reads it, because Batch merges only
 * neighbours. Both Batch calls append to the same instance array, so the blended draws' ranges
 * follow the opaque ones. The frame holds plain pointers to meshes and materials, so these must
 * outlive its use.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/Frustum.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

bool Seen(const Camera& camera, int layer) { return (camera.cullingMask & Layers::MaskOf(layer)) != 0; }

struct Builder {
  const Camera& camera;
  RenderFrame& frame;
  Frustum frustum;
  glm::vec3 eye, forward;
  uint32_t order = 0;

  // Culls one object by its world bounds and files it by its material's blending. A null mesh
  // means the vertices are already in the frame's dynamic array at [first, first + count); for a
  // mesh that range is unused and passed as 0, 0.
  void Add(const Material& material, const Mesh* mesh, const glm::mat4& model, const Aabb& worldBounds,
           uint32_t first, uint32_t count, bool strip = false) {
    // The number is taken before the culling, so an object's tie-break does not depend on how many
    // others were culled ahead of it.
    const uint32_t n = order++;
    if (!frustum.Intersects(worldBounds)) {
      ++frame.culled;
      return;
    }
    SeenObject seen;
    seen.mesh = mesh;
    seen.material = &material;
    if (mesh) {
      seen.model = static_cast<uint32_t>(frame.seenModels.size());
      frame.seenModels.push_back(model);
    }
    seen.firstVertex = first;
    seen.vertexCount = count;
    seen.strip = strip;
    seen.depth = glm::dot(worldBounds.Centre() - eye, forward);
    // A NaN depth compares false against everything, which breaks the strict ordering std::sort
    // requires. An empty Aabb gives one: its centre is infinity plus minus infinity.
    if (!std::isfinite(seen.depth)) seen.depth = 0.0f;  // the sort needs a real order
    seen.order = n;
    (material.blended() ? frame.seenBlended : frame.seenOpaque).push_back(seen);
  }

  // Trails and particles are made right here for this camera; what the frustum drops
  // is taken back out of the vertex array.
  template <class Make>
  void AddDynamic(const Material& material, bool strip, Make&& make) {
    // `make` must append to the array and return how many vertices it added, since the draw's
    // range is this start plus that count.
    const size_t start = frame.dynamicVertices.size();
    Aabb bounds;
    const size_t count = make(frame.dynamicVertices, bounds);
    if (count == 0) return;
    // Add returns nothing, so a change in the culled counter is what tells that the object was
    // dropped.
    const size_t culledBefore = frame.culled;
    Add(material, nullptr, glm::mat4(1.0f), bounds, static_cast<uint32_t>(start), static_cast<uint32_t>(count), strip);
    if (frame.culled != culledBefore) frame.dynamicVertices.resize(start);
  }
};

// Runs of equal neighbours in `seen` become one draw each; dynamic vertices never join
// another draw.
void Batch(const std::vector<SeenObject>& seen, RenderFrame& frame, std::vector<DrawItem>& out) {
  for (size_t i = 0; i < seen.size();) {
    const SeenObject& first = seen[i];
    DrawItem item;
    item.mesh = first.mesh;
    item.material = first.material;
    item.firstVertex = first.firstVertex;
    item.vertexCount = first.vertexCount;
    item.strip = first.strip;
    item.depth = first.depth;
    item.order = first.order;
    size_t end = i + 1;
    // Without a mesh, `end` stays at i + 1 and the instance range stays 0, 0. With one, a run A A
    // B starting on an empty instance array gives A the range first 0, count 2, and B first 2,
    // count 1.
    if (first.mesh) {
      while (end < seen.size() && seen[end].mesh == first.mesh && seen[end].material == first.material) ++end;
      item.instanceFirst = static_cast<uint32_t>(frame.instances.size());
      item.instanceCount = static_cast<uint32_t>(end - i);
      for (size_t k = i; k < end; ++k) {
        const glm::mat4& model = frame.seenModels[seen[k].model];
        frame.instances.push_back({model, glm::transpose(glm::inverse(glm::mat3(model)))});
      }
    }
    out.push_back(item);
    i = end;
  }
}

}  // namespace

// One static object serves every call, so renderers without a material share one address and can
// be batched, as materials are compared by pointer.
const Material& DefaultLitMaterial() {
  static const Material m = [] {
    Material d;
    d.name = "Default";
    return d;
  }();
  return m;
}

const Material& DefaultTrailMaterial() {
  static const Material m = [] {
    Material d;
    d.name = "DefaultTrail";
    d.unlit = true;
    d.transparent = true;
    d.doubleSided = true;
    return d;
  }();
  return m;
}

const Material& DefaultParticleMaterial() {
  static const Material m = [] {
    Material d;
    d.name = "DefaultParticle";
    d.texture = "SoftDot";
    d.unlit = true;
    d.additive = true;
    d.doubleSided = true;
    return d;
  }();
  return m;
}

void BuildFrame(const Camera& camera, const RenderWorld& world, RenderFrame& frame) {
  frame.view = camera.ViewMatrix();
  frame.projection = camera.ProjectionMatrix();
  frame.viewProjection = frame.projection * frame.view;
  frame.cameraPosition = camera.Position();
  frame.clear = camera.clear;
  frame.clearColour = camera.clearColour;
  // Clearing a vector keeps its capacity, which is what lets a reused frame be rebuilt without
  // allocating.
  frame.opaque.clear();
  frame.blended.clear();
  frame.instances.clear();
  frame.dynamicVertices.clear();
  frame.seenOpaque.clear();
  frame.seenBlended.clear();
  frame.seenModels.clear();
  frame.culled = 0;

  // Reset first, so a world with no main light gets the defaults and not the light of the previous
  // build.
  frame.light = FrameLight{};
  if (const DirectionalLight* light = world.MainLight()) {
    frame.light.direction = light->Direction();
    frame.light.colour = light->colour * light->intensity;
    frame.light.ambient = light->ambient;
  }
  const Glow* glow = camera.gameObject().GetComponent<Glow>();
  frame.glow = glow && glow->enabled() && glow->strength > 0.0f;
  frame.glowStrength = glow ? glow->strength : 0.0f;
  frame.glowThreshold = glow ? glow->threshold : 1.0f;
  frame.glowRadius = glow ? glow->radius : 1.0f;

  // Room for every trail and particle at once: the array grows in one step, if at all.
  size_t dynamicMost = 0;
  for (const TrailRenderer* t : world.trails()) dynamicMost += t->MaxVertices();
  for (const ParticleSystem* p : world.particleSystems()) dynamicMost += p->MaxVertices();
  frame.dynamicVertices.reserve(dynamicMost);

  // The frustum is built from frame.viewProjection, which must therefore be set by now.
  Builder b{camera, frame, Frustum(frame.viewProjection), frame.cameraPosition, camera.Forward()};

  for (const MeshRenderer* r : world.renderers()) {
    const Mesh* mesh = r->mesh().get();
    if (!mesh || mesh->indices.empty() || !Seen(camera, r->layer)) continue;
    const glm::mat4& model = r->gameObject().WorldMatrix();
    const Material& material = r->sharedMaterial() ? *r->sharedMaterial() : DefaultLitMaterial();
    b.Add(material, mesh, model, TransformAabb(mesh->bounds(), model), 0, 0);
  }

  // Text faces the camera, when asked to, by taking the camera's rotation for its own:
  // text reads facing its -Z, the side a camera with its rotation sees.
  const glm::quat cameraRotation = glm::normalize(camera.gameObject().WorldRotation());
  for (const TextMesh* t : world.texts()) {
    if (t->mesh().indices.empty() || !Seen(camera, t->layer)) continue;
    glm::mat4 model = t->gameObject().WorldMatrix();
    if (t->faceCamera) {
      // The lengths of the matrix's first three columns are the world scales. They are never
      // negative, so a mirrored object facing the camera loses its mirroring.
      const glm::vec3 scale(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2])));
      const glm::vec3 position(model[3]);
      model = glm::mat4_cast(cameraRotation);
      model[0] *= scale.x;
      model[1] *= scale.y;
      model[2] *= scale.z;
      model[3] = glm::vec4(position, 1.0f);
    }
    b.Add(t->material(), &t->mesh(), model, TransformAabb(t->mesh().bounds(), model), 0, 0);
  }

  for (const TrailRenderer* t : world.trails()) {
    if (!Seen(camera, t->layer)) continue;
    const Material& material = t->material ? *t->material : DefaultTrailMaterial();
    b.AddDynamic(material, true, [&](std::vector<Vertex>& out, Aabb& bounds) {
      return t->BuildVertices(frame.cameraPosition, out, bounds);
    });
  }

  const glm::vec3 right = cameraRotation * glm::vec3(-1, 0, 0);  // the picture's right
  const glm::vec3 up = cameraRotation * glm::vec3(0, 1, 0);
  for (const ParticleSystem* p : world.particleSystems()) {
    if (p->particleCount() == 0 || !Seen(camera, p->layer)) continue;
    const Material& material = p->material ? *p->material : DefaultParticleMaterial();
    b.AddDynamic(material, false, [&](std::vector<Vertex>& out, Aabb& bounds) { return p->BuildVertices(right, up, out, bounds); });
  }

  // Opaque things of one mesh and material go together, nearest first; the batches then
  // go near first too, so the depth test spares the pixels behind them.
  std::sort(frame.seenOpaque.begin(), frame.seenOpaque.end(), [](const SeenObject& a, const SeenObject& b) {
    // std::less gives a total order over unrelated pointers, which a plain < does not promise. The
    // order itself means nothing; it only brings equal materials and meshes together.
    if (a.material != b.material) return std::less<const Material*>()(a.material, b.material);
    if (a.mesh != b.mesh) return std::less<const Mesh*>()(a.mesh, b.mesh);
    return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
  });
  Batch(frame.seenOpaque, frame, frame.opaque);
  // Each batch carries the depth of its first, nearest instance. Batches with depths 2, 9 and 4, 5
  // were grouped by pointer until now; here the one starting at 2 goes ahead of the one starting
  // at 4.
  std::sort(frame.opaque.begin(), frame.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
  });
  // Blended things far first, so each blends over what lies behind it; only neighbours
  // in that order may share a draw.
  std::sort(frame.seenBlended.begin(), frame.seenBlended.end(), [](const SeenObject& a, const SeenObject& b) {
    // Mesh and material play no part here, so sharing depends on depth alone: objects A, B, A at
    // depths 9, 7, 5 make three draws, where as opaque ones they would make two.
    return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
  });
  Batch(frame.seenBlended, frame, frame.blended);
}

}  // namespace engine
