#pragma once
// What one camera draws this frame, worked out without the GPU: the visible objects
// after culling, opaque ones front to back, blended ones back to front, and the
// vertices of the trails and particles made for this camera. The GL side only executes
// it. A frame object is reused from frame to frame, so building it does not allocate
// once its arrays have grown to the scene's size.
//
// A draw costs far more than the triangles it adds for a small mesh, so objects sharing
// a mesh and a material go as one draw of many instances: every opaque one of them
// together (their nearest first), blended ones only where they follow each other in the
// back-to-front order, which must hold for what shows through them.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class RenderWorld;

// Where one object of a batch stands. The normal matrix (the inverse transpose) is worked
// out here, once, since scales are not always uniform.
struct Instance {
  glm::mat4 model{1.0f};
  glm::mat3 normal{1.0f};
};

struct DrawItem {
  const Mesh* mesh = nullptr;  // null: vertices [firstVertex, +vertexCount) of the frame's dynamic ones
  const Material* material = nullptr;
  // A mesh's objects: [instanceFirst, +instanceCount) of the frame's instances, nearest
  // first. Dynamic vertices are in world space and have none.
  uint32_t instanceFirst = 0, instanceCount = 0;
  uint32_t firstVertex = 0, vertexCount = 0;
  bool strip = false;   // dynamic vertices as a triangle strip rather than triangles
  float depth = 0.0f;   // of the bounds' centre along the camera's view axis (the nearest instance's)
  uint32_t order = 0;   // keeps ties in a fixed order
};

// One object that passed the culling, before it joins a batch.
struct SeenObject {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  uint32_t model = 0;  // index into RenderFrame::seenModels
  uint32_t firstVertex = 0, vertexCount = 0;
  bool strip = false;
  float depth = 0.0f;
  uint32_t order = 0;
};

struct FrameLight {
  glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
  glm::vec3 colour{0.0f};                  // 0: no light, ambient only
  glm::vec3 ambient{DirectionalLight::kDefaultAmbient};
};

struct RenderFrame {
  glm::mat4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  CameraClear clear = CameraClear::Colour;
  glm::vec3 clearColour{0.0f};
  FrameLight light;
  std::vector<DrawItem> opaque, blended;
  std::vector<Instance> instances;
  std::vector<Vertex> dynamicVertices;

  // Working arrays of the build, kept so that it does not allocate from frame to frame.
  std::vector<SeenObject> seenOpaque, seenBlended;
  std::vector<glm::mat4> seenModels;

  bool glow = false;
  float glowStrength = 0.0f, glowThreshold = 1.0f, glowRadius = 1.0f;

  uint32_t culled = 0;  // objects left out by the frustum this frame
};

// Fills `frame` for `camera` from what is live in `world`.
void BuildFrame(const Camera& camera, const RenderWorld& world, RenderFrame& frame);

// Materials used when a renderer names none.
const Material& DefaultLitMaterial();
const Material& DefaultTrailMaterial();
const Material& DefaultParticleMaterial();

}  // namespace engine
