/*
 * Records where an object has been as timed points in a ring and turns them into a
 * camera-dependent ribbon. Step moves the trail's own clock, drops points that are too old, adds a
 * new one and then enforces the length limit. BuildVertices only reads that state, and adds the
 * object's present position as an extra head so the ribbon reaches the object between recorded
 * points.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Also keeps the ring from being empty, which the modulo by its size depends on.
constexpr size_t kMinCapacity = 2;
constexpr size_t kMaxCapacity = 4096;
constexpr float kSamePoint = 1e-6f;

}  // namespace

TrailRenderer::TrailRenderer() { ring_.resize(kDefaultCapacity); }

void TrailRenderer::OnEnable() {
  // Whatever the object left behind in an earlier life would streak across the scene.
  Clear();
  RenderWorld::Join(RenderWorld::Get().trails_, this);
}

void TrailRenderer::OnDisable() { RenderWorld::Leave(RenderWorld::Get().trails_, this); }

void TrailRenderer::Clear() {
  first_ = count_ = 0;
  now_ = 0.0;
}

void TrailRenderer::SetCapacity(size_t points) {
  points = std::clamp(points, kMinCapacity, kMaxCapacity);
  std::vector<Point> ring(points);
  const size_t keep = std::min(count_, points);
  // Copies the newest points to the front while At still reads the old ring. With 5 points and
  // room for 3, old indices 2, 3 and 4 survive, so first_ can restart at 0.
  for (size_t i = 0; i < keep; ++i) ring[i] = At(count_ - keep + i);
  ring_ = std::move(ring);
  first_ = 0;
  count_ = keep;
}

// Needs at least one point, as the unsigned count would wrap below zero.
void TrailRenderer::DropOldest() {
  first_ = (first_ + 1) % ring_.size();
  --count_;
}

void TrailRenderer::Step(float dt) {
  now_ += std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
  if (!(time > 0.0f)) {
    first_ = count_ = 0;
    return;
  }
  while (count_ > 0 && now_ - At(0).birth > static_cast<double>(time)) DropOldest();
  if (emitting) {
    const glm::vec3 p = gameObject().WorldPosition();
    // Measured from the last recorded point, not the last frame, so slow movement adds up until it
    // earns a point.
    if (count_ == 0 || glm::distance(p, At(count_ - 1).position) >= minVertexDistance) {
      // Dropping first frees the slot about to be written: with capacity 4, first_ 1 and count_ 4,
      // first_ becomes 2 and the write goes to (2 + 3) % 4 = 1.
      if (count_ == ring_.size()) DropOldest();
      ring_[(first_ + count_) % ring_.size()] = {p, now_};
      ++count_;
    }
  }
  if (maxLength > 0.0f) {
    // Measured once, head included, then reduced by each segment dropped. Whole segments go, so
    // three of length 1 under a limit of 2.5 leave 2.
    float total = Length();
    while (count_ >= 2 && total > maxLength) {
      total -= glm::distance(At(0).position, At(1).position);
      DropOldest();
    }
  }
}

bool TrailRenderer::HasHead() const {
  // An object still on its last point gets no head, which would only add a segment without length.
  return emitting && count_ > 0 && glm::distance(gameObject().WorldPosition(), At(count_ - 1).position) > kSamePoint;
}

template <class F>
void TrailRenderer::ForEachPoint(F&& f) const {
  for (size_t i = 0; i < count_; ++i) f(At(i).position, static_cast<float>(now_ - At(i).birth));
  if (HasHead()) f(gameObject().WorldPosition(), 0.0f);
}

float TrailRenderer::Length() const {
  float total = 0.0f;
  bool first = true;
  glm::vec3 last(0.0f);
  ForEachPoint([&](const glm::vec3& p, float) {
    if (!first) total += glm::distance(last, p);
    last = p;
    first = false;
  });
  return total;
}

size_t TrailRenderer::BuildVertices(const glm::vec3& cameraPosition, std::vector<Vertex>& out, Aabb& bounds) const {
  const bool head = HasHead();
  const size_t total = count_ + (head ? 1 : 0);
  if (total < 2 || !(time > 0.0f)) return 0;
  const glm::vec3 headPosition = gameObject().WorldPosition();
  const size_t cap = ring_.size();
  // Walks the ring without a division per point: this runs for every point of every
  // trail in every frame.
  const auto slot = [&](size_t i) -> const Point& {
    // Both first_ and i are below cap, so one subtraction is enough to wrap.
    size_t k = first_ + i;
    if (k >= cap) k -= cap;
    return ring_[k];
  };
  const auto position = [&](size_t i) -> const glm::vec3& { return i < count_ ? slot(i).position : headPosition; };
  const auto age = [&](size_t i) { return i < count_ ? static_cast<float>(now_ - slot(i).birth) : 0.0f; };
  const float invTime = 1.0f / time;
  const bool flat = alignment == TrailAlignment::Flat;

  struct Edge {
    glm::vec3 minus, plus, normal;
    glm::vec4 colour;
    float u;
  };
  glm::vec3 lastSide(1.0f, 0.0f, 0.0f);
  glm::vec3 prev = position(0), cur = prev, next = position(1);
  const auto edgeAt = [&](size_t i) {
    glm::vec3 normal = flat ? glm::vec3(0, 1, 0) : cameraPosition - cur;
    const float nl = glm::length(normal);
    normal = nl > 0.0f ? normal / nl : glm::vec3(0, 1, 0);
    // Runs across the line between both neighbours, which smooths corners. At either end the
    // missing neighbour is the point itself. When the cross product nearly vanishes, the previous
    // side is reused instead of dividing by almost zero.
    glm::vec3 side = glm::cross(next - prev, normal);
    const float sl = glm::length(side);
    side = sl > kSamePoint ? side / sl : lastSide;
    lastSide = side;
    // With time 0.5, an age of 0.25 gives u = 0.5; widths 0.4 to 0 then give a half width of 0.1.
    const float u = std::clamp(age(i) * invTime, 0.0f, 1.0f);
    const float half = 0.5f * (startWidth + (endWidth - startWidth) * u);
    return Edge{cur - side * half, cur + side * half, normal, startColour + (endColour - startColour) * u, u};
  };

  // A strip: two vertices per point, each pair joined to the last by two triangles.
  const size_t start = out.size();
  // Sized in one go, so the pointer v stays valid throughout the loop.
  out.resize(start + total * 2);
  Vertex* v = out.data() + start;
  for (size_t i = 0; i < total; ++i) {
    if (i > 0) {
      prev = cur;
      cur = next;
      next = position(std::min(i + 1, total - 1));
    }
    const Edge e = edgeAt(i);
    v[0] = Vertex{e.minus, e.normal, e.colour, {e.u, 0.0f}};
    v[1] = Vertex{e.plus, e.normal, e.colour, {e.u, 1.0f}};
    v += 2;
    bounds.Add(e.minus);
    bounds.Add(e.plus);
  }
  return out.size() - start;
}

}  // namespace engine
