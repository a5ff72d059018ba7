/*
 * Copies meshes into GL buffers and describes how shaders read them. Get looks a mesh up by id,
 * uploads it when it is new or its revision differs, and stamps it with the frame; Sweep uses that
 * stamp to drop old entries. Attributes 0 to 3 advance per vertex, 4 to 10 per instance. All of it
 * needs a current GL context.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

// Resetting the struct zeroes the handles and capacities, so no deleted name can be taken for a
// live one.
void Release(GpuMesh& g) {
  if (g.ibo) glDeleteBuffers(1, &g.ibo);
  if (g.vbo) glDeleteBuffers(1, &g.vbo);
  if (g.vao) glDeleteVertexArrays(1, &g.vao);
  g = GpuMesh{};
}

}  // namespace

// Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the vertex
// buffer must be bound first.
void SetVertexLayout() {
  constexpr GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, colour)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
}

namespace {
// A matrix attribute takes one location per column: the four of the model fill 4 to 7, and the
// three of the normal matrix fill 8 to 10.
constexpr GLuint kModelLocation = 4, kNormalLocation = 8;  // as the surface shader declares them
}  // namespace

void EnableInstanceLayout() {
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(kModelLocation + i);
    // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
    glVertexAttribDivisor(kModelLocation + i, 1);
  }
  for (GLuint i = 0; i < 3; ++i) {
    glEnableVertexAttribArray(kNormalLocation + i);
    glVertexAttribDivisor(kNormalLocation + i, 1);
  }
}

void PointInstanceLayout(size_t firstInstance) {
  constexpr GLsizei stride = sizeof(Instance);
  // Shifts the whole layout: with firstInstance = 3, instance 0 of the draw reads the fourth
  // Instance in the buffer.
  const size_t base = firstInstance * sizeof(Instance);
  for (GLuint i = 0; i < 4; ++i) {
    const size_t at = base + offsetof(Instance, model) + i * sizeof(glm::vec4);
    glVertexAttribPointer(kModelLocation + i, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(at));
  }
  for (GLuint i = 0; i < 3; ++i) {
    const size_t at = base + offsetof(Instance, normal) + i * sizeof(glm::vec3);
    glVertexAttribPointer(kNormalLocation + i, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(at));
  }
}

// Sets the constant values GL uses for attributes whose arrays are disabled; column i has its 1 in
// row i.
void SetIdentityInstance() {
  for (GLuint i = 0; i < 4; ++i) {
    glVertexAttrib4f(kModelLocation + i, i == 0 ? 1.0f : 0.0f, i == 1 ? 1.0f : 0.0f, i == 2 ? 1.0f : 0.0f, i == 3 ? 1.0f : 0.0f);
  }
  for (GLuint i = 0; i < 3; ++i) {
    glVertexAttrib3f(kNormalLocation + i, i == 0 ? 1.0f : 0.0f, i == 1 ? 1.0f : 0.0f, i == 2 ? 1.0f : 0.0f);
  }
}

void Stream(unsigned buffer, size_t& capacity, const void* data, size_t bytes) {
  // Bound before the empty check, so the buffer is left bound even when there is nothing to send.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  if (!bytes) return;
  // The caller keeps capacity between calls: 1000 bytes into a store of 600 make it 1500, and
  // later uploads up to that size do not grow it.
  if (bytes > capacity) capacity = bytes + bytes / 2;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

// The reference stays good while other meshes are added, but ends when Sweep or Destroy removes
// the entry.
const GpuMesh& GlMeshCache::Get(const Mesh& mesh, uint64_t frame) {
  GpuMesh& g = meshes_[mesh.id()];
  // Stamped before the early return, so that an unchanged mesh still counts as used.
  g.lastUsed = frame;
  if (g.vao && g.revision == mesh.revision()) return g;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    SetVertexLayout();
    EnableInstanceLayout();
    // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding. That is why
    // the other branch binds only the vertex buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  } else {
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  }
  // A mesh that changes (a counter's text) keeps its buffers while it still fits them.
  const size_t vertices = mesh.vertices.size(), indices = mesh.indices.size();
  // Capacities count elements and never shrink here; a smaller mesh leaves old data at the end,
  // which indexCount keeps out of the draw.
  if (vertices > g.vertexCapacity) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices * sizeof(Vertex)), mesh.vertices.data(), GL_STATIC_DRAW);
    g.vertexCapacity = vertices;
  } else if (vertices) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices * sizeof(Vertex)), mesh.vertices.data());
  }
  if (indices > g.indexCapacity) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices * sizeof(uint32_t)), mesh.indices.data(), GL_STATIC_DRAW);
    g.indexCapacity = indices;
  } else if (indices) {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indices * sizeof(uint32_t)), mesh.indices.data());
  }
  // Unbound so that a later index buffer binding does not change this mesh's vertex array.
  glBindVertexArray(0);
  g.indexCount = static_cast<int>(indices);
  g.revision = mesh.revision();
  return g;
}

void GlMeshCache::Sweep(uint64_t olderThan) {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    // The limit itself is kept: with olderThan = 100, a mesh last used in frame 99 goes and one
    // from frame 100 stays.
    if (it->second.lastUsed < olderThan) {
      Release(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

// Call it while the context is still current; the class has no destructor that frees the GL
// objects.
void GlMeshCache::Destroy() {
  for (auto& [id, g] : meshes_) Release(g);
  meshes_.clear();
}

}  // namespace engine
