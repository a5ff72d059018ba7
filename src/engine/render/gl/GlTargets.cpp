/*
 * Creates, resizes and frees the framebuffers that the scene and its glow are drawn into. The
 * scene target draws either into multisampled renderbuffers, which Resolve copies into a texture,
 * or directly into that texture when there is no multisampling. The order for a picture is Ensure,
 * BindForDrawing, the drawing itself, then Resolve before the texture is read. Targets are kept
 * between pictures and rebuilt when the requested size or sample count differs.
 */
#include "engine/render/gl/GlTargets.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

// Replaces whatever the pass held before. Framebuffer 0 is bound on return, so a caller has to
// bind fbo before drawing; after a failure all names and sizes are zero.
bool GlTexturePass::Create(int w, int h, bool withDepth) {
  Destroy();
  width = w;
  height = h;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mip levels, which this texture does not have, and would
  // leave it incomplete for sampling.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Blur taps beyond the border then repeat the edge texel instead of bringing in colour from the
  // opposite side.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  if (withDepth) {
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) Destroy();
  return complete;
}

void GlTexturePass::Destroy() {
  if (depth) glDeleteRenderbuffers(1, &depth);
  if (fbo) glDeleteFramebuffers(1, &fbo);
  if (texture) glDeleteTextures(1, &texture);
  // Zeroed names make a repeated call harmless and make the reuse checks below miss, so the next
  // request builds afresh.
  depth = fbo = texture = 0;
  width = height = 0;
}

// The requested count is compared, not the granted one: if 8 are asked and the driver allows 4,
// comparing with samples_ would rebuild the target on every call.
bool GlSceneTarget::Ensure(int width, int height, int samples) {
  if (resolved_.texture && resolved_.width == width && resolved_.height == height && requestedSamples_ == samples) {
    return true;
  }
  Destroy();
  requestedSamples_ = samples;
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  samples_ = std::min(samples, static_cast<int>(most));
  if (samples_ > 1) {
    glGenFramebuffers(1, &msFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
    glGenRenderbuffers(1, &msColour_);
    glBindRenderbuffer(GL_RENDERBUFFER, msColour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColour_);
    glGenRenderbuffers(1, &msDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, msDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
      // Smoother edges are not worth a blank picture.
      if (msDepth_) glDeleteRenderbuffers(1, &msDepth_);
      if (msColour_) glDeleteRenderbuffers(1, &msColour_);
      glDeleteFramebuffers(1, &msFbo_);
      msFbo_ = msColour_ = msDepth_ = 0;
      // Zero here also makes the Create below attach a depth buffer to the texture's framebuffer,
      // which now receives the 3D drawing itself.
      samples_ = 0;
    }
  } else {
    samples_ = 0;
  }
  if (!resolved_.Create(width, height, samples_ == 0)) {
    Log::Error("the offscreen picture of the 3D scene cannot be made");
    Destroy();
    return false;
  }
  return true;
}

void GlSceneTarget::Destroy() {
  resolved_.Destroy();
  if (msDepth_) glDeleteRenderbuffers(1, &msDepth_);
  if (msColour_) glDeleteRenderbuffers(1, &msColour_);
  if (msFbo_) glDeleteFramebuffers(1, &msFbo_);
  msFbo_ = msColour_ = msDepth_ = 0;
  samples_ = 0;
  requestedSamples_ = -1;
}

void GlSceneTarget::BindForDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, msFbo_ ? msFbo_ : resolved_.fbo);
  glViewport(0, 0, resolved_.width, resolved_.height);
}

// Copies colour only; depth stays behind. Without multisampling the picture is already in the
// texture, and the framebuffer binding is left as it was.
void GlSceneTarget::Resolve() const {
  if (!msFbo_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.fbo);
  glBlitFramebuffer(0, 0, resolved_.width, resolved_.height, 0, 0, resolved_.width, resolved_.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// A 1280 × 720 scene gets 320 × 180 targets; the lower bound of 1 keeps a scene under four pixels
// wide or high from asking for an empty texture.
void GlGlowTargets::Ensure(int sceneWidth, int sceneHeight) {
  const int w = std::max(1, sceneWidth / 4), h = std::max(1, sceneHeight / 4);
  if (a_.texture && a_.width == w && a_.height == h) return;
  a_.Create(w, h, false);
  b_.Create(w, h, false);
}

// Made on first request rather than in Ensure. The reference stays the same across a resize, but
// the texture and framebuffer names in it change.
GlTexturePass& GlGlowTargets::half(int sceneWidth, int sceneHeight) {
  const int w = std::max(1, sceneWidth / 2), h = std::max(1, sceneHeight / 2);
  if (!half_.texture || half_.width != w || half_.height != h) half_.Create(w, h, false);
  return half_;
}

void GlGlowTargets::Destroy() {
  half_.Destroy();
  a_.Destroy();
  b_.Destroy();
}

}  // namespace engine
