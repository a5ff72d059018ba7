#pragma once
// A ribbon left behind by a moving object: the object's world position is recorded as it
// moves, each point lives `time` seconds, and the ribbon narrows and fades from the head
// (width/colour at start) to the tail (at end). Points are kept in a fixed ring, so a
// running trail never allocates.

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Aabb.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

enum class TrailAlignment {
  View,  // turned towards the camera, like a streak of light
  Flat,  // lying flat (facing world up), like a skid mark on the road
};

class TrailRenderer final : public Component {
 public:
  static constexpr size_t kDefaultCapacity = 128;

  TrailRenderer();

  float time = 0.5f;               // seconds a point lives; 0 or less: nothing is kept
  float minVertexDistance = 0.1f;  // the object moves this far before a new point
  float maxLength = 0.0f;          // world units from head to tail; 0: no limit
  float startWidth = 0.4f, endWidth = 0.0f;
  glm::vec4 startColour{1.0f}, endColour{1.0f, 1.0f, 1.0f, 0.0f};
  TrailAlignment alignment = TrailAlignment::View;
  bool emitting = true;            // off: no new points, the ribbon ages away
  std::shared_ptr<Material> material;  // null: plain unlit, blended by alpha
  int layer = 0;

  // Forgets every point (a trail taken from the pool starts clean).
  void Clear();
  // Most points kept at once; the oldest go first when it is full.
  void SetCapacity(size_t points);
  size_t capacity() const { return ring_.size(); }
  size_t pointCount() const { return count_; }

  // Ages the points by dt and records the object's position when it has moved far enough.
  void Step(float dt);
  // Distance along the ribbon from the head (the object, while emitting) to the tail.
  float Length() const;

  // Appends the ribbon facing a camera at cameraPosition as a triangle strip (two
  // vertices per point, oldest first); returns the number of vertices added and grows
  // `bounds` around them.
  size_t BuildVertices(const glm::vec3& cameraPosition, std::vector<Vertex>& out, Aabb& bounds) const;
  // Most vertices BuildVertices can add.
  size_t MaxVertices() const { return (ring_.size() + 1) * 2; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Point {
    glm::vec3 position;
    double birth;
  };
  const Point& At(size_t i) const { return ring_[(first_ + i) % ring_.size()]; }  // 0 = oldest
  void DropOldest();
  bool HasHead() const;
  // The points oldest first, then the head; calls f(position, age).
  template <class F>
  void ForEachPoint(F&& f) const;

  std::vector<Point> ring_;
  size_t first_ = 0, count_ = 0;
  double now_ = 0.0;
};

}  // namespace engine
