#pragma once
// What one camera draws this frame, worked out without the GPU: the visible objects
// after culling, opaque ones front to back, blended ones back to front, and the
// vertices of the trails and particles made for this camera. The GL side only executes
// it. A frame object is reused from frame to frame, so building it does not allocate
// once its arrays have grown to the scene's size.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class RenderWorld;

struct DrawItem {
  const Mesh* mesh = nullptr;  // null: vertices [firstVertex, +vertexCount) of the frame's dynamic ones
  const Material* material = nullptr;
  glm::mat4 model{1.0f};
  uint32_t firstVertex = 0, vertexCount = 0;
  bool strip = false;   // dynamic vertices as a triangle strip rather than triangles
  float depth = 0.0f;   // of the bounds' centre along the camera's view axis
  uint32_t order = 0;   // keeps ties in a fixed order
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
  std::vector<Vertex> dynamicVertices;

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
