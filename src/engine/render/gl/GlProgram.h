#pragma once
// A linked GLSL program and the uniform locations its owner looks up once.

#include <string_view>

namespace engine {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Needs a current context. False with one log line naming the program when a shader
  // does not compile or the program does not link.
  bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
  void Destroy();

  unsigned id() const { return id_; }
  int Uniform(const char* name) const;
  void Use() const;

 private:
  unsigned id_ = 0;
};

}  // namespace engine
