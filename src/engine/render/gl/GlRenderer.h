#pragma once
// Executes the GPU-free frames (DrawList.h) with OpenGL 3.3 core: every camera draws into
// one offscreen picture, which then gets its glow and is scaled into the game's area of
// the window. Needs a current context for every call.

#include <cstdint>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTargets.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine {

struct GlowSettings {
  bool on = false;
  float strength = 0.0f, threshold = 1.0f, radius = 1.0f;
};

class GlRenderer {
 public:
  static constexpr int kSamples = 4;

  GlRenderer() = default;
  ~GlRenderer() = default;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // False with one log line when the shaders do not build; the renderer then stays off.
  bool Init();
  void Destroy();
  bool ready() const { return ready_; }

  // Starts a picture of this size; false when the offscreen target cannot be made.
  bool BeginScene(int width, int height);
  // The scene straight into the window's game area (`area`, window pixels from the top
  // left): for a picture at the area's own size without multisampling, which would
  // otherwise cost a full-screen copy on every frame. Present then has nothing to do; a
  // glow is added over it at the end of the scene.
  bool BeginDirectScene(const PixelArea& area, int windowWidth, int windowHeight);
  // Whether a scene of this size in this area can be drawn straight into the window.
  bool CanDrawDirect(int width, int height, const PixelArea& area) const {
    return ready_ && width == area.width && height == area.height && requestedSamples_ <= 1;
  }
  void DrawCamera(const RenderFrame& frame);
  void EndScene(const GlowSettings& glow);
  // Scales the picture into `area` (window pixels, origin top-left) of a window of this
  // size, black around it.
  void Present(const PixelArea& area, int windowWidth, int windowHeight);

  // Samples per pixel asked of the scene's picture (0 or 1: none); the driver may give fewer.
  void SetSamples(int samples) { requestedSamples_ = samples; }
  int samples() const { return scene_.samples(); }
  int sceneWidth() const { return direct_ ? directArea_.width : scene_.width(); }
  int sceneHeight() const { return direct_ ? directArea_.height : scene_.height(); }
  bool drewDirect() const { return direct_; }  // the last picture went straight to the window
  // Full-screen passes of the last picture: the full-size one onto the window (the copy,
  // or the glow added over a picture drawn straight there; none without either) and the
  // glow's own, each of a sixteenth of the picture's pixels or less.
  uint64_t copyPasses() const { return direct_ && !glowUsed_ ? 0 : 1; }
  uint64_t glowPasses() const { return glowUsed_ ? kGlowPasses + (direct_ ? 1 : 0) : 0; }
  static constexpr uint64_t kGlowPasses = 5;  // the bright parts, then two rounds of two blurs
  uint64_t drawCalls() const { return drawCalls_; }  // in the last picture, a batch of instances counting once
  uint64_t triangles() const { return triangles_; }  // drawn in the last picture, every instance's
  // After every this many triangles the commands so far go to the driver (0: only when the
  // picture is shown). A software rasterizer then fills in the first part of the picture
  // on its threads while this thread still prepares the rest, rather than one after the
  // other; a graphics card gains nothing from it.
  void SetFlushTriangles(uint64_t triangles) { flushTriangles_ = triangles; }
  uint64_t flushes() const { return flushes_; }  // in the last picture
  // Leaves the see-through objects out, for a benchmark to time the rest alone.
  void SetSkipBlended(bool skip) { skipBlended_ = skip; }

 private:
  int requestedSamples_ = kSamples;
  bool direct_ = false;
  PixelArea directArea_{};
  int windowHeight_ = 0;
  void DrawItems(const RenderFrame& frame, bool blended);
  void UseMaterial(const Material& material, bool dynamic);
  // The glow's passes from a picture of the scene's size, or of half of it.
  void Glow(const GlowSettings& glow, unsigned source, int sceneWidth, int sceneHeight);
  void DirectGlow(const GlowSettings& glow);

  bool ready_ = false;
  GlProgram surface_, composite_, bright_, blur_, glowAdd_;
  struct {
    int viewProjection, colour, emissive, lit, lightDirection, lightColour, ambient, texture;
  } u_{};
  int compositeScene_ = -1, compositeGlow_ = -1, compositeStrength_ = -1;
  int glowAddSource_ = -1, glowAddStrength_ = -1;
  int brightSource_ = -1, brightTexel_ = -1, brightThreshold_ = -1;
  int blurSource_ = -1, blurStep_ = -1;

  unsigned dynamicVao_ = 0, dynamicVbo_ = 0;
  size_t dynamicCapacity_ = 0;
  unsigned instanceVbo_ = 0;
  size_t instanceCapacity_ = 0;
  unsigned emptyVao_ = 0;

  GlMeshCache meshes_;
  GlTextureCache textures_;
  GlSceneTarget scene_;
  GlGlowTargets glowTargets_;
  bool glowUsed_ = false;
  float glowStrength_ = 0.0f;

  uint64_t frame_ = 0;
  uint64_t drawCalls_ = 0;
  uint64_t triangles_ = 0;
  uint64_t flushTriangles_ = 0, sinceFlush_ = 0, flushes_ = 0;
  bool skipBlended_ = false;
  // What the last draw left set, to skip repeating it.
  const Material* lastMaterial_ = nullptr;
  int cull_ = -1;
  int blend_ = -1;
};

}  // namespace engine
