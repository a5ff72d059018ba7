#pragma once
// Draws flat-coloured pixel rectangles with OpenGL 3.3 core: one small program and one
// vertex buffer made once, refilled only when the rectangles change.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/backend/sdl/BlockText.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

class SolidQuads {
 public:
  SolidQuads() = default;
  ~SolidQuads();
  SolidQuads(const SolidQuads&) = delete;
  SolidQuads& operator=(const SolidQuads&) = delete;

  // Needs a current context. False with one log line when the program does not build.
  bool Init(size_t maxRects);
  // Frees the GL objects; the context must still be current.
  void Destroy();

  // Replaces the rectangles (at most maxRects are kept).
  void Upload(std::span<const PixelRect> rects);
  // Draws them into a view of this size in pixels.
  void Draw(int viewWidth, int viewHeight, const float colour[3]) const;

 private:
  GlProgram program_;
  unsigned vao_ = 0, vbo_ = 0;
  int viewSizeLocation_ = -1, colourLocation_ = -1;
  size_t maxRects_ = 0;
  size_t vertexCount_ = 0;
  std::vector<float> vertices_;  // sized once in Init
};

}  // namespace engine
