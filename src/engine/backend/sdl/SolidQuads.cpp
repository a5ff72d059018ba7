/*
 * Draws pixel rectangles in one flat colour, each as two triangles. Init builds the program and
 * reserves a vertex buffer of fixed capacity, Upload overwrites the front of that buffer, and Draw
 * issues one call over whatever was uploaded last. The vertex count ties them together: it is zero
 * after Destroy or an empty upload, and Draw then returns without touching GL.
 */
#include "engine/backend/sdl/SolidQuads.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/gl/GlProgram.h"

namespace engine {
namespace {

constexpr int kFloatsPerVertex = 2;
constexpr int kVerticesPerRect = 6;

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 pixel;
uniform vec2 viewSize;
void main() {
  // Pixels with the origin at the top-left, as the window reports the pointer.
  vec2 ndc = vec2(pixel.x / viewSize.x * 2.0 - 1.0, 1.0 - pixel.y / viewSize.y * 2.0);
  gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
uniform vec3 colour;
out vec4 fragColour;
void main() { fragColour = vec4(colour, 1.0); }
)";

}  // namespace

SolidQuads::~SolidQuads() = default;

bool SolidQuads::Init(size_t maxRects) {
  // Releasing the old objects first lets Init run again, with another capacity, without leaking
  // them.
  Destroy();
  if (!program_.Build("text", kVertexShader, kFragmentShader)) return false;
  viewSizeLocation_ = program_.Uniform("viewSize");
  colourLocation_ = program_.Uniform("colour");

  maxRects_ = maxRects;
  vertices_.assign(maxRects_ * kVerticesPerRect * kFloatsPerVertex, 0.0f);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Reserves storage without filling it. Ten rectangles take 10 * 6 * 2 floats, 480 bytes.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, kFloatsPerVertex, GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float), nullptr);
  // The vertex array has recorded the attribute layout and its source buffer, so Draw binds only
  // the array.
  glBindVertexArray(0);
  return true;
}

void SolidQuads::Destroy() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  program_.Destroy();
  vbo_ = vao_ = 0;
  vertexCount_ = 0;
}

void SolidQuads::Upload(std::span<const PixelRect> rects) {
  if (!vbo_) return;
  // Surplus rectangles are dropped, because a write past the reserved storage is a GL error.
  const size_t n = std::min(rects.size(), maxRects_);
  float* v = vertices_.data();
  for (size_t i = 0; i < n; ++i) {
    const PixelRect& r = rects[i];
    const float corners[kVerticesPerRect * kFloatsPerVertex] = {
        r.x0, r.y0, r.x1, r.y0, r.x1, r.y1,  // upper-right triangle
        r.x0, r.y0, r.x1, r.y1, r.x0, r.y1,  // lower-left triangle
    };
    std::copy(std::begin(corners), std::end(corners), v);
    v += std::size(corners);
  }
  vertexCount_ = n * kVerticesPerRect;
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Only the part in use is sent; older vertices behind it stay in the buffer but lie outside the
  // drawn count.
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexCount_ * kFloatsPerVertex * sizeof(float)),
                  vertices_.data());
}

void SolidQuads::Draw(int viewWidth, int viewHeight, const float colour[3]) const {
  if (!program_.id() || vertexCount_ == 0) return;
  program_.Use();
  glUniform2f(viewSizeLocation_, static_cast<float>(viewWidth), static_cast<float>(viewHeight));
  glUniform3f(colourLocation_, colour[0], colour[1], colour[2]);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertexCount_));
  glBindVertexArray(0);
}

}  // namespace engine
