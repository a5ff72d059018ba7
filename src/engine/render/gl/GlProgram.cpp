/*
 * Compiles a vertex and a fragment shader, links them into a program and logs the driver's message
 * on failure. Build must succeed before Uniform can find anything; until then the id is 0.
 */
#include "engine/render/gl/GlProgram.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // At least one byte, so the text is valid even when the driver reports no log. Returning c_str()
  // cuts it at the terminator.
  std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text.c_str();
}

GLuint Compile(std::string_view name, GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    Log::Error("the " + std::string(name) + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
               " shader does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

bool GlProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
  // Frees an earlier program first, so a failed rebuild leaves id 0 and not the old program.
  Destroy();
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  // Skipped when the vertex shader failed, so only one error is logged.
  const GLuint fs = vs ? Compile(name, GL_FRAGMENT_SHADER, fragmentSource) : 0;
  if (!fs) {
    if (vs) glDeleteShader(vs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // GL only marks attached shaders for deletion; they go with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) {
    Log::Error("the " + std::string(name) + " shader program does not link: " + InfoLog(id_, true));
    Destroy();
    return false;
  }
  return true;
}

void GlProgram::Destroy() {
  if (id_) glDeleteProgram(id_);
  id_ = 0;
}

// GL ignores uniform writes to location -1, so a missing name does no harm.
int GlProgram::Uniform(const char* name) const { return id_ ? glGetUniformLocation(id_, name) : -1; }

void GlProgram::Use() const { glUseProgram(id_); }

}  // namespace engine
