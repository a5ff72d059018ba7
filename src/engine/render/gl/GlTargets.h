#pragma once
// Offscreen pictures: the 3D pass (multisampled when the driver can, then resolved into
// a texture) and the two quarter-size textures the glow blurs between.

namespace engine {

// A texture with a framebuffer drawing into it.
struct GlTexturePass {
  unsigned fbo = 0, texture = 0;
  int width = 0, height = 0;
  bool Create(int w, int h, bool withDepth);
  void Destroy();
  unsigned depth = 0;
};

class GlSceneTarget {
 public:
  // (Re)makes the target when its size or sample count changes. samples 0: no
  // multisampling. False (one log line) when the driver cannot make it at all.
  bool Ensure(int width, int height, int samples);
  void Destroy();

  // Binds the framebuffer the 3D pass draws into, with its viewport.
  void BindForDrawing() const;
  // Makes the picture available as colourTexture().
  void Resolve() const;

  unsigned colourTexture() const { return resolved_.texture; }
  int width() const { return resolved_.width; }
  int height() const { return resolved_.height; }
  int samples() const { return samples_; }

 private:
  GlTexturePass resolved_;
  unsigned msFbo_ = 0, msColour_ = 0, msDepth_ = 0;
  int samples_ = 0;
  int requestedSamples_ = -1;
};

class GlGlowTargets {
 public:
  void Ensure(int sceneWidth, int sceneHeight);
  void Destroy();
  GlTexturePass& a() { return a_; }
  GlTexturePass& b() { return b_; }
  // Half the picture's size each way: what a picture drawn straight into the window is
  // shrunk to before its bright parts are taken, as the bright pass's taps would average.
  GlTexturePass& half(int sceneWidth, int sceneHeight);

 private:
  GlTexturePass a_, b_, half_;
};

}  // namespace engine
