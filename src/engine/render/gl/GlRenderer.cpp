/*
 * Draws the cameras' frames with OpenGL, either into an offscreen target that is later stretched
 * into the window, or straight into the window. After Init, a picture goes through BeginScene or
 * BeginDirectScene, DrawCamera for each camera, EndScene and Present. The Begin call sets direct_,
 * which decides the path of the later calls: offscreen, EndScene resolves the target and Present
 * combines it with the glow; direct, EndScene adds the glow itself and Present does nothing. Both
 * paths share Glow, which leaves its result in the first glow target.
 */
#include "engine/render/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/GlShaders.h"

namespace engine {
namespace {

// Meshes not drawn for this many pictures leave the GPU (a few seconds at 60 a second).
constexpr uint64_t kUnusedFrames = 600;

}  // namespace

// Starts from Destroy, so it can be called again to rebuild everything. ready_ is set last, and
// both Begin calls refuse to start a picture without it.
bool GlRenderer::Init() {
  Destroy();
  if (!surface_.Build("surface", glsl::kSurfaceVertex, glsl::kSurfaceFragment) ||
      !composite_.Build("composite", glsl::kFullScreenVertex, glsl::kCompositeFragment) ||
      !bright_.Build("glow", glsl::kFullScreenVertex, glsl::kBrightFragment) ||
      !blur_.Build("blur", glsl::kFullScreenVertex, glsl::kBlurFragment) ||
      !glowAdd_.Build("glow over", glsl::kFullScreenVertex, glsl::kGlowAddFragment)) {
    Destroy();
    return false;
  }
  // Locations belong to one linked program, so they are looked up again after each build.
  u_.viewProjection = surface_.Uniform("uViewProjection");
  u_.colour = surface_.Uniform("uColour");
  u_.emissive = surface_.Uniform("uEmissive");
  u_.lit = surface_.Uniform("uLit");
  u_.lightDirection = surface_.Uniform("uLightDirection");
  u_.lightColour = surface_.Uniform("uLightColour");
  u_.ambient = surface_.Uniform("uAmbient");
  u_.texture = surface_.Uniform("uTexture");
  compositeScene_ = composite_.Uniform("uScene");
  compositeGlow_ = composite_.Uniform("uGlow");
  compositeStrength_ = composite_.Uniform("uGlowStrength");
  brightSource_ = bright_.Uniform("uSource");
  brightTexel_ = bright_.Uniform("uTexel");
  brightThreshold_ = bright_.Uniform("uThreshold");
  blurSource_ = blur_.Uniform("uSource");
  blurStep_ = blur_.Uniform("uStep");
  glowAddSource_ = glowAdd_.Uniform("uGlow");
  glowAddStrength_ = glowAdd_.Uniform("uGlowStrength");

  glGenVertexArrays(1, &dynamicVao_);
  glGenBuffers(1, &dynamicVbo_);
  // The order matters: the vertex array records the buffer bound at the moment its layout is set.
  // Later uploads give this buffer new contents but keep its name, so the layout need not be set
  // again.
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
  SetVertexLayout();
  glBindVertexArray(0);
  glGenBuffers(1, &instanceVbo_);
  // The full-screen passes feed no attributes, but a core profile still wants a vertex array bound
  // for a draw.
  glGenVertexArrays(1, &emptyVao_);
  ready_ = true;
  return true;
}

// Deletes OpenGL objects, so the context they were made in must be current.
void GlRenderer::Destroy() {
  meshes_.Destroy();
  textures_.Destroy();
  scene_.Destroy();
  glowTargets_.Destroy();
  if (dynamicVbo_) glDeleteBuffers(1, &dynamicVbo_);
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
  if (dynamicVao_) glDeleteVertexArrays(1, &dynamicVao_);
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
  dynamicVbo_ = dynamicVao_ = emptyVao_ = instanceVbo_ = 0;
  // The sizes go with the buffers: a new buffer has no store yet, and an old capacity would claim
  // that it has one.
  dynamicCapacity_ = instanceCapacity_ = 0;
  surface_.Destroy();
  composite_.Destroy();
  bright_.Destroy();
  blur_.Destroy();
  glowAdd_.Destroy();
  ready_ = false;
}

// On false no picture has begun and neither the frame count nor the statistics have changed.
bool GlRenderer::BeginScene(int width, int height) {
  if (!ready_ || !scene_.Ensure(width, height, requestedSamples_)) return false;
  direct_ = false;
  ++frame_;
  // The sweep runs once in 600 pictures, so an unused mesh stays a while longer than that: one
  // last drawn in picture 700 outlives the sweep at 1200, which looks back to 600, and goes at
  // 1800.
  if (frame_ % kUnusedFrames == 0) meshes_.Sweep(frame_ - kUnusedFrames);
  drawCalls_ = triangles_ = sinceFlush_ = flushes_ = 0;
  scene_.BindForDrawing();
  // glClear obeys the scissor, so a rectangle left on would keep a camera's clear from covering
  // the whole target.
  glDisable(GL_SCISSOR_TEST);
  return true;
}

bool GlRenderer::BeginDirectScene(const PixelArea& area, int windowWidth, int windowHeight) {
  if (!ready_ || area.width <= 0 || area.height <= 0) return false;
  direct_ = true;
  directArea_ = area;
  windowHeight_ = windowHeight;
  ++frame_;
  if (frame_ % kUnusedFrames == 0) meshes_.Sweep(frame_ - kUnusedFrames);
  drawCalls_ = triangles_ = sinceFlush_ = flushes_ = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  // The bars beside the area are black; only the bars need it when the area fills the
  // window's width or height, but one clear of all is what the driver does fastest.
  glViewport(0, 0, windowWidth, windowHeight);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  // glClear leaves the depth buffer alone while depth writing is off, so writing is switched on
  // before the clear, here and in DrawCamera.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The window counts rows from the top, OpenGL from the bottom; the cameras' clears stay
  // inside the area.
  const GLint y = windowHeight - area.y - area.height;
  // In a window 1000 high, an area at y 100 with height 700 gets 1000 - 100 - 700 = 200, the
  // distance of its lower edge from the window's bottom.
  glViewport(area.x, y, area.width, area.height);
  // The viewport does not limit glClear, only the scissor does. It stays on until EndScene.
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, y, area.width, area.height);
  return true;
}

// Cameras draw over each other in call order. With a clear mode other than Colour or Depth, both
// the colour and the depth of the cameras before are kept.
void GlRenderer::DrawCamera(const RenderFrame& frame) {
  if (frame.clear == CameraClear::Colour) {
    glClearColor(frame.clearColour.r, frame.clearColour.g, frame.clearColour.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (frame.clear == CameraClear::Depth) {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glEnable(GL_DEPTH_TEST);
  // A surface at exactly the depth already stored still passes, so of two equal ones the later
  // shows.
  glDepthFunc(GL_LEQUAL);

  // Every trail and particle of this camera goes up in one buffer, every instance in another.
  Stream(dynamicVbo_, dynamicCapacity_, frame.dynamicVertices.data(), frame.dynamicVertices.size() * sizeof(Vertex));
  Stream(instanceVbo_, instanceCapacity_, frame.instances.data(), frame.instances.size() * sizeof(Instance));

  surface_.Use();
  glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
  glUniform3fv(u_.lightDirection, 1, glm::value_ptr(frame.light.direction));
  glUniform3fv(u_.lightColour, 1, glm::value_ptr(frame.light.colour));
  glUniform3fv(u_.ambient, 1, glm::value_ptr(frame.light.ambient));
  glUniform1i(u_.texture, 0);
  glActiveTexture(GL_TEXTURE0);
  // Forgets the last material, since other passes have bound their own textures since and a
  // material at the same address may hold new values.
  lastMaterial_ = nullptr;
  // -1 matches neither 0 nor 1, so the first material sets the real OpenGL state whatever was left
  // there.
  cull_ = blend_ = -1;

  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  DrawItems(frame, false);
  if (!skipBlended_) {
    glEnable(GL_BLEND);
    // Blended items are still hidden by opaque ones in front of them, but write no depth, so they
    // do not cut holes into each other.
    glDepthMask(GL_FALSE);
    DrawItems(frame, true);
    glDepthMask(GL_TRUE);
  }
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// Sets only what differs from the item before. `dynamic` means vertices from the shared buffer,
// which are drawn from both sides whatever the material says.
void GlRenderer::UseMaterial(const Material& m, bool dynamic) {
  const int cull = (m.doubleSided || dynamic) ? 0 : 1;
  if (cull != cull_) {
    if (cull) {
      glEnable(GL_CULL_FACE);
    } else {
      glDisable(GL_CULL_FACE);
    }
    cull_ = cull;
  }
  if (m.blended()) {
    const int blend = m.additive ? 1 : 0;
    if (blend != blend_) {
      if (blend) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      } else {
        // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 +
        // 1 × 0.5 = 1, where the colour's factors would give 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      }
      blend_ = blend;
    }
  }
  // Comes after culling and blending on purpose: the same material can be used by a mesh and then
  // by a trail, which needs other culling but the same uniforms.
  if (&m == lastMaterial_) return;
  lastMaterial_ = &m;
  glUniform4fv(u_.colour, 1, glm::value_ptr(m.colour));
  glUniform3fv(u_.emissive, 1, glm::value_ptr(m.emissive));
  glUniform1i(u_.lit, m.unlit ? 0 : 1);
  glBindTexture(GL_TEXTURE_2D, textures_.Get(m.texture));
}

// Draws in the order the frame lists the items; nothing is sorted here.
void GlRenderer::DrawItems(const RenderFrame& frame, bool blended) {
  const auto& items = blended ? frame.blended : frame.opaque;
  // The world-space trails and particles have no instance arrays and read the attributes'
  // current values, which a draw from instance arrays leaves undefined: set again after one.
  bool identitySet = false;
  for (const DrawItem& item : items) {
    UseMaterial(*item.material, item.mesh == nullptr);
    uint64_t drawn = 0;
    if (item.mesh) {
      const GpuMesh& gpu = meshes_.Get(*item.mesh, frame_);
      if (gpu.indexCount == 0 || item.instanceCount == 0) continue;
      glBindVertexArray(gpu.vao);
      // The buffer named when pointing is the one the attributes read; the mesh cache may
      // have bound another while uploading.
      glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
      PointInstanceLayout(item.instanceFirst);
      glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(item.instanceCount));
      identitySet = false;
      // 36 indices are 12 triangles, and 50 instances of them count as 600.
      drawn = static_cast<uint64_t>(gpu.indexCount / 3) * item.instanceCount;
    } else {
      glBindVertexArray(dynamicVao_);
      if (!identitySet) {
        SetIdentityInstance();
        identitySet = true;
      }
      glDrawArrays(item.strip ? GL_TRIANGLE_STRIP : GL_TRIANGLES, static_cast<GLint>(item.firstVertex),
                   static_cast<GLsizei>(item.vertexCount));
      // A strip of 10 vertices makes 8 triangles, separate triangles need 30 vertices for 10. The
      // test keeps a strip of fewer than 3 from taking the count below zero.
      drawn = item.strip ? (item.vertexCount > 2 ? item.vertexCount - 2 : 0) : item.vertexCount / 3;
    }
    ++drawCalls_;
    triangles_ += drawn;
    sinceFlush_ += drawn;
    // Hands the work so far to the driver without waiting for it. The count runs on across items
    // and cameras and is compared after a whole item: with a limit of 10000 and items of 6000, the
    // flush comes after the second, at 12000. A limit of 0 turns this off.
    if (flushTriangles_ > 0 && sinceFlush_ >= flushTriangles_) {
      glFlush();
      ++flushes_;
      sinceFlush_ = 0;
    }
  }
}

void GlRenderer::EndScene(const GlowSettings& glow) {
  if (direct_) {
    // The scissor still holds the area's rectangle in window pixels, and would cut the blit and
    // the passes into the smaller glow targets.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glowUsed_ = glow.on && glow.strength > 0.0f;
    glowStrength_ = glowUsed_ ? glow.strength : 0.0f;
    if (glowUsed_) DirectGlow(glow);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  // Must come before the glow, which reads the resolved colour texture.
  scene_.Resolve();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glowUsed_ = glow.on && glow.strength > 0.0f;
  glowStrength_ = glowUsed_ ? glow.strength : 0.0f;
  if (glowUsed_) Glow(glow, scene_.colourTexture(), scene_.width(), scene_.height());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The window's own buffer cannot be sampled as a texture, so the area is first copied into a
// half-size target, and the finished glow is then added over the window. If a target is missing,
// the picture stays as drawn.
void GlRenderer::DirectGlow(const GlowSettings& glow) {
  const PixelArea& area = directArea_;
  GlTexturePass& half = glowTargets_.half(area.width, area.height);
  if (!half.fbo) {
    glowUsed_ = false;
    return;
  }
  // The window's rows count from the top, OpenGL's from the bottom. The blit's filter
  // averages each 2 x 2 block into one texel, so the bright pass's four taps average the
  // same 4 x 4 pixels as from a picture of full size.
  const GLint y = windowHeight_ - area.y - area.height;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, half.fbo);
  glBlitFramebuffer(area.x, y, area.x + area.width, y + area.height, 0, 0, half.width, half.height, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  // Takes the size of the full area, not of the copy, so the bright pass steps in picture pixels:
  // 1/800 for an area 800 wide.
  Glow(glow, half.texture, area.width, area.height);
  if (!glowUsed_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Glow leaves the viewport at the size of its own targets, so it is set back to the area.
  glViewport(area.x, y, area.width, area.height);
  glEnable(GL_BLEND);
  // Adds the glow to the colour and leaves the window's alpha as it was.
  glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  glowAdd_.Use();
  glUniform1i(glowAddSource_, 0);
  glUniform1f(glowAddStrength_, glow.strength);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, glowTargets_.a().texture);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_BLEND);
}

// Picks out the bright parts of `source` into target a, then blurs to and fro between a and b, as
// a pass must not read the texture it draws into. Each round ends in a, where the callers pick up
// the result. Clears glowUsed_ when a target is missing.
void GlRenderer::Glow(const GlowSettings& glow, unsigned source, int sceneWidth, int sceneHeight) {
  glowTargets_.Ensure(sceneWidth, sceneHeight);
  GlTexturePass& a = glowTargets_.a();
  GlTexturePass& b = glowTargets_.b();
  if (!a.fbo || !b.fbo) {
    glowUsed_ = false;
    return;
  }
  glBindVertexArray(emptyVao_);
  glActiveTexture(GL_TEXTURE0);

  glBindFramebuffer(GL_FRAMEBUFFER, a.fbo);
  glViewport(0, 0, a.width, a.height);
  bright_.Use();
  glUniform1i(brightSource_, 0);
  glUniform2f(brightTexel_, 1.0f / static_cast<float>(sceneWidth), 1.0f / static_cast<float>(sceneHeight));
  glUniform1f(brightThreshold_, glow.threshold);
  glBindTexture(GL_TEXTURE_2D, source);
  glDrawArrays(GL_TRIANGLES, 0, 3);

  // Rounds of a horizontal and a vertical blur, each wider than the last: a soft halo
  // from a few cheap passes.
  blur_.Use();
  glUniform1i(blurSource_, 0);
  // A radius of zero or below counts as 1.
  const float radius = glow.radius > 0.0f ? glow.radius : 1.0f;
  for (int round = 0; round < 2; ++round) {
    const float spread = radius * static_cast<float>(round + 1);
    glBindFramebuffer(GL_FRAMEBUFFER, b.fbo);
    // The step is in texture coordinates: with radius 1.5 on a target 200 wide, the first round
    // steps 1.5 / 200 = 0.0075 and the second 3 / 200 = 0.015.
    glUniform2f(blurStep_, spread / static_cast<float>(a.width), 0.0f);
    glBindTexture(GL_TEXTURE_2D, a.texture);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindFramebuffer(GL_FRAMEBUFFER, a.fbo);
    glUniform2f(blurStep_, 0.0f, spread / static_cast<float>(a.height));
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  glBindVertexArray(0);
}

// Clears the whole window to black, which makes the bars, then stretches the offscreen picture
// over the area; that picture may have another size than the area.
void GlRenderer::Present(const PixelArea& area, int windowWidth, int windowHeight) {
  if (direct_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth, windowHeight);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!scene_.colourTexture()) return;
  // The window counts rows from the top, OpenGL from the bottom.
  glViewport(area.x, windowHeight - area.y - area.height, area.width, area.height);
  composite_.Use();
  glUniform1i(compositeScene_, 0);
  glUniform1i(compositeGlow_, 1);
  glUniform1f(compositeStrength_, glowStrength_);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, glowUsed_ ? glowTargets_.a().texture : textures_.White());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, scene_.colourTexture());
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // Empties both units and leaves unit 0 active, so the scene's texture is not still bound when
  // the next picture is drawn into it.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace engine
