#pragma once
// Draws the UI's draw list over the game's area of the window, after the 3D picture is
// in place: an orthographic pass at the window's own pixels, one dynamic vertex buffer a
// frame, one draw call per batch (UiBatch.h). Sprites come from the installed picture
// source (uploaded once per texture id); text lines from the installed text raster,
// uploaded once per picture key into a bounded cache of textures, or drawn with the
// built-in glyphs when there is no raster. Needs a current context for every call.

#include <cstdint>
#include <vector>

#include "engine/render/UiBatch.h"
#include "engine/render/Viewport.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/ui/DrawList.h"

namespace engine {

class GlUiPass {
 public:
  // Distinct text lines kept as textures; the least recently drawn makes room.
  static constexpr size_t kTextCacheSize = 256;

  GlUiPass() = default;
  ~GlUiPass() = default;
  GlUiPass(const GlUiPass&) = delete;
  GlUiPass& operator=(const GlUiPass&) = delete;

  // False with one log line when the shaders do not build.
  bool Init();
  void Destroy();
  bool ready() const { return ready_; }

  // Into the bound framebuffer (the window's), `area` in window pixels, origin top-left.
  void Draw(const DrawList& list, const PixelArea& area, int windowWidth, int windowHeight);

  uint64_t drawCalls() const { return drawCalls_; }  // in the last frame
  // In the last frame: sprites covering the whole game area (dimming layers, full-screen
  // pictures), and the sprites' area in game areas, where the UI's pixels went.
  uint64_t fullScreenSprites() const { return fullScreenSprites_; }
  float spriteCoverage() const { return spriteCoverage_; }

 private:
  struct Picture {
    uint32_t id;
    unsigned texture;
  };
  struct TextEntry {
    uint64_t key = 0;
    unsigned texture = 0;
    uint64_t lastFrame = 0;
    bool drawn = false;  // false: nothing to show (the raster had nothing)
  };
  // Handed out for a line the raster has nothing to draw for.
  TextEntry nothing_;

  unsigned SpriteTexture(uint32_t id);
  // The cached line for this command; null when the cache is full of lines of this frame.
  const TextEntry* TextTexture(const DrawCmd& cmd, float pixelsPerUnit);

  bool ready_ = false;
  GlProgram program_;
  int uArea_ = -1, uTexture_ = -1, uMode_ = -1;
  unsigned vao_ = 0, vbo_ = 0;
  size_t capacity_ = 0;
  unsigned white_ = 0, glyphs_ = 0;
  std::vector<Picture> pictures_;
  std::vector<TextEntry> texts_;
  UiBatcher batcher_;
  uint64_t frame_ = 0;
  uint64_t drawCalls_ = 0;
  uint64_t fullScreenSprites_ = 0;
  float spriteCoverage_ = 0.0f;
};

}  // namespace engine
