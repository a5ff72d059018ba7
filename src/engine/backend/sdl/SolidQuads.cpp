#include "engine/backend/sdl/SolidQuads.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "engine/base/Log.h"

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

std::string ShaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
  glGetShaderInfoLog(shader, length, nullptr, text.data());
  return text.c_str();
}

GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    Log::Error("the text shader does not compile: " + ShaderLog(shader));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

SolidQuads::~SolidQuads() = default;

bool SolidQuads::Init(size_t maxRects) {
  Destroy();
  const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, kFragmentShader) : 0;
  if (!fs) {
    if (vs) glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) {
    Log::Error("the text shader does not link");
    Destroy();
    return false;
  }
  viewSizeLocation_ = glGetUniformLocation(program_, "viewSize");
  colourLocation_ = glGetUniformLocation(program_, "colour");

  maxRects_ = maxRects;
  vertices_.assign(maxRects_ * kVerticesPerRect * kFloatsPerVertex, 0.0f);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, kFloatsPerVertex, GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float), nullptr);
  glBindVertexArray(0);
  return true;
}

void SolidQuads::Destroy() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
  vbo_ = vao_ = program_ = 0;
  vertexCount_ = 0;
}

void SolidQuads::Upload(std::span<const PixelRect> rects) {
  if (!vbo_) return;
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
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexCount_ * kFloatsPerVertex * sizeof(float)),
                  vertices_.data());
}

void SolidQuads::Draw(int viewWidth, int viewHeight, const float colour[3]) const {
  if (!program_ || vertexCount_ == 0) return;
  glUseProgram(program_);
  glUniform2f(viewSizeLocation_, static_cast<float>(viewWidth), static_cast<float>(viewHeight));
  glUniform3f(colourLocation_, colour[0], colour[1], colour[2]);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertexCount_));
  glBindVertexArray(0);
}

}  // namespace engine
