#pragma once
// Meshes on the GPU, uploaded the first time they are drawn and again when their
// revision changes. A mesh nobody has drawn for a while is released; should it come back,
// it is simply uploaded again.

#include <cstdint>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace engine {

struct GpuMesh {
  unsigned vao = 0, vbo = 0, ibo = 0;
  int indexCount = 0;
  uint32_t revision = 0;
  uint64_t lastUsed = 0;
  size_t vertexCapacity = 0, indexCapacity = 0;
};

// The vertex layout of Vertex on the currently bound vertex array and buffer.
void SetVertexLayout();
// The per-instance attributes (an Instance each) on the currently bound vertex array:
// switched on once, then pointed at a batch's first instance in the currently bound
// buffer before each draw, as GL 3.3 has no base instance.
void EnableInstanceLayout();
void PointInstanceLayout(size_t firstInstance);
// What the surface shader reads when the bound vertex array has no per-instance
// attributes: no transform.
void SetIdentityInstance();

// A whole array goes up into `buffer` (left bound to GL_ARRAY_BUFFER), growing its store by
// half when it must; the store is orphaned first, so nothing waits on earlier draws that
// still read the old contents.
void Stream(unsigned buffer, size_t& capacity, const void* data, size_t bytes);

class GlMeshCache {
 public:
  const GpuMesh& Get(const Mesh& mesh, uint64_t frame);
  // Releases meshes unused since `olderThan`.
  void Sweep(uint64_t olderThan);
  void Destroy();
  size_t size() const { return meshes_.size(); }

 private:
  std::unordered_map<uint64_t, GpuMesh> meshes_;
};

}  // namespace engine
