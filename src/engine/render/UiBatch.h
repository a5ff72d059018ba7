#pragma once
// The UI pass's geometry, built on the CPU: every quad of the draw list becomes two
// triangles in the game area's pixels (origin bottom-left, y up), and runs of quads that
// share a texture, a sampling mode and a clip become one batch, one draw call. The
// storage is kept from frame to frame, so a steady frame allocates nothing.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/DrawList.h"

namespace engine {

// How a texture's texels turn into colour before the vertex colour tints them.
enum class UiTexMode : uint8_t {
  Rgba,      // premultiplied colour (sprites, plain white)
  Coverage,  // a text line's coverage in the red channel
  Alpha,     // coverage in the alpha channel (the built-in glyphs)
};

struct UiVertex {
  glm::vec2 pos;  // pixels of the game area
  glm::vec2 uv;
  glm::vec4 colour;  // straight RGBA
};

struct UiBatch {
  uint32_t texture = 0;  // the renderer's texture name
  UiTexMode mode = UiTexMode::Rgba;
  bool clipped = false;
  int clip[4] = {0, 0, 0, 0};  // x, y, width, height in pixels of the game area
  uint32_t first = 0, count = 0;  // vertices
};

class UiBatcher {
 public:
  void Reserve(size_t quads);
  void Begin(float pixelsPerUnit);
  // A quad in canvas units, corners bottom-left, bottom-right, top-right, top-left.
  void Quad(const glm::vec2 (&pos)[4], const glm::vec2 (&uv)[4], const glm::vec4& colour, uint32_t texture,
            UiTexMode mode, const ClipRect& clip);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<UiBatch>& batches() const { return batches_; }

 private:
  std::vector<UiVertex> vertices_;
  std::vector<UiBatch> batches_;
  float ppu_ = 1.0f;
};

// A text command drawn with the built-in 5 × 7 glyphs (their atlas texture given), as
// large as fits its quad and centred in it; what the glyphs lack shows as "?".
void AddGlyphText(UiBatcher& batcher, const DrawCmd& cmd, uint32_t glyphTexture);

}  // namespace engine
