#pragma once
// Triangle mesh data on the CPU: positions, normals, vertex colours and texture
// coordinates, with triangles as index triples (counter-clockwise seen from the front).
// The renderer uploads a mesh when it first draws it and again whenever its revision
// changes, so code that edits the arrays calls Commit() afterwards.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Aabb.h"

namespace engine {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec4 colour{1.0f};
  glm::vec2 uv{0.0f};
};

class Mesh {
 public:
  Mesh();
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);
  Mesh(Mesh&& other) noexcept;
  Mesh& operator=(Mesh&& other) noexcept;

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  // Recomputes the bounds and marks the mesh for upload. Indices that point past the
  // vertices are dropped with their triangle (one warning line), so a bad mesh never
  // reaches the GPU.
  void Commit();
  void Clear();

  // Adds another mesh moved by `transform` (normals follow its rotation and scale).
  void Append(const Mesh& other, const glm::mat4& transform);
  void Append(const Mesh& other);
  // Every vertex takes this colour.
  void SetColour(const glm::vec4& colour);

  // Never reused in the process, also not by copies: a copy is another mesh.
  uint64_t id() const { return id_; }
  uint32_t revision() const { return revision_; }
  const Aabb& bounds() const { return bounds_; }
  size_t triangleCount() const { return indices.size() / 3; }

 private:
  uint64_t id_;
  uint32_t revision_ = 0;
  Aabb bounds_;
};

}  // namespace engine
