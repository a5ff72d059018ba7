/*
 * Keeps a mesh's arrays, bounds and revision in step while it is copied, committed, appended to or
 * recoloured. A constructed mesh takes a fresh id and starts at revision 0; assigning keeps the
 * target's id and raises its revision, so the same mesh reads as changed.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Relaxed order is enough: the ids need only be distinct, and no other data is published through
// the counter.
uint64_t NextId() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Mesh::Mesh() : id_(NextId()) {}

Mesh::Mesh(const Mesh& other)
    : vertices(other.vertices), indices(other.indices), id_(NextId()), revision_(0), bounds_(other.bounds_) {}

Mesh& Mesh::operator=(const Mesh& other) {
  if (this != &other) {
    vertices = other.vertices;
    indices = other.indices;
    bounds_ = other.bounds_;
    ++revision_;
  }
  return *this;
}

Mesh::Mesh(Mesh&& other) noexcept
    : vertices(std::move(other.vertices)), indices(std::move(other.indices)), id_(NextId()), revision_(0),
      bounds_(other.bounds_) {}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
  if (this != &other) {
    vertices = std::move(other.vertices);
    indices = std::move(other.indices);
    bounds_ = other.bounds_;
    ++revision_;
  }
  return *this;
}

void Mesh::Commit() {
  const size_t whole = indices.size() - indices.size() % 3;
  size_t kept = 0;
  // Compacts in place: kept never passes t, so no unread index is overwritten.
  for (size_t t = 0; t < whole; t += 3) {
    const uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    indices[kept++] = a;
    indices[kept++] = b;
    indices[kept++] = c;
  }
  if (kept != indices.size()) {
    // Rounds up, so a leftover part of a triangle counts as one: 7 indices with 3 kept gives (7 -
    // 3 + 2) / 3 = 2.
    Log::Warning("mesh: " + std::to_string((indices.size() - kept + 2) / 3) +
                 " triangles with indices past the vertices dropped");
    indices.resize(kept);
  }
  bounds_ = Aabb{};
  for (const Vertex& v : vertices) bounds_.Add(v.position);
  ++revision_;
}

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
  bounds_ = Aabb{};
  ++revision_;
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
  const uint32_t base = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals at right angles to the surface under uneven scaling, where
  // the plain matrix would tilt them.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  // A mirroring transform turns the triangles inside out; swapping two corners keeps
  // them facing outwards.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
  for (Vertex v : other.vertices) {
    v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
    const glm::vec3 n = normalMatrix * v.normal;
    const float len = glm::length(n);
    v.normal = len > 0.0f ? n / len : v.normal;
    vertices.push_back(v);
    bounds_.Add(v.position);
  }
  // Only the appended part is checked, and the vectors grow geometrically (no exact
  // reserve): a scene built from hundreds of parts would otherwise copy and re-check the
  // whole mesh per part.
  const size_t count = other.vertices.size();
  // Every vertex was appended, even where a triangle is skipped here, so base + index stays right.
  // With base 4 and a mirroring transform, (0, 1, 2) becomes (4, 6, 5).
  for (size_t t = 0; t + 2 < other.indices.size(); t += 3) {
    const uint32_t a = other.indices[t], b = other.indices[t + 1], c = other.indices[t + 2];
    if (a >= count || b >= count || c >= count) continue;
    indices.push_back(base + a);
    indices.push_back(base + (mirrored ? c : b));
    indices.push_back(base + (mirrored ? b : c));
  }
  ++revision_;
}

void Mesh::Append(const Mesh& other) { Append(other, glm::mat4(1.0f)); }

void Mesh::SetColour(const glm::vec4& colour) {
  for (Vertex& v : vertices) v.colour = colour;
  ++revision_;
}

}  // namespace engine
