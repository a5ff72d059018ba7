/*
 * Runs a pool of particles on the CPU and turns them into quads for drawing. Each Simulate first
 * moves and ages what flies, then walks the elapsed time through the cycle, emitting bursts and
 * the steady rate; particles born in a step therefore start to move in the next. The vector's
 * capacity is the pool size, and new particles are dropped once it is reached. Play resets the
 * cycle clock and arms the bursts at time 0, which Simulate relies on.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr size_t kMaxCapacity = 4096;
// More than a second of catching up in one step is a stall, not a frame: cap it, so a
// long pause does not pour out a heap of particles at once.
constexpr float kMaxStep = 0.25f;

// The counter gives each new system another seed, so effects started together do not draw the same
// numbers; SetSeed replaces it where a repeatable run is wanted.
uint64_t NextSeed() {
  static std::atomic<uint64_t> n{0};
  return 0xA5F0C3D2E1B4978Full + n.fetch_add(1, std::memory_order_relaxed);
}

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

ParticleSystem::ParticleSystem() : random_(NextSeed()) { particles_.reserve(kDefaultCapacity); }

void ParticleSystem::OnEnable() {
  RenderWorld::Join(RenderWorld::Get().particles_, this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  RenderWorld::Leave(RenderWorld::Get().particles_, this);
  Stop(true);
}

void ParticleSystem::SetCapacity(size_t n) {
  n = std::clamp<size_t>(n, 1, kMaxCapacity);
  if (particles_.size() > n) particles_.resize(n);
  // A fresh vector is needed because reserve never shrinks one; moving it in carries its capacity
  // over.
  std::vector<Particle> fresh;
  fresh.reserve(n);
  fresh.assign(particles_.begin(), particles_.end());
  particles_ = std::move(fresh);
}

void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0.0f;
  burstsAtStart_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

float ParticleSystem::TotalDuration() const {
  return std::max(Finite(duration, 0.0f), 0.0f) + std::max({Finite(startLifetime.x, 0.0f), Finite(startLifetime.y, 0.0f), 0.0f});
}

void ParticleSystem::Emit(int n) {
  for (int i = 0; i < n; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  if (particles_.size() >= particles_.capacity()) return;  // the pool is full: drop it
  const float pi = glm::pi<float>();
  glm::vec3 dir(0.0f, 1.0f, 0.0f), pos(0.0f);
  switch (shape) {
    case ParticleShape::Cone: {
      const float a = glm::radians(std::clamp(Finite(angle, 0.0f), 0.0f, 180.0f));
      // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap
      // instead of crowding them at the axis. At 25 degrees it runs from about 0.906 to 1.
      const float cosTheta = random_.Range(std::cos(a), 1.0f);
      const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
      const float phi = random_.Range(0.0f, 2.0f * pi);
      dir = {sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
      // The square root evens out the disc: a draw of 0.25 gives half the radius, which encloses a
      // quarter of the area.
      const float r = std::fabs(Finite(radius, 0.0f)) * std::sqrt(random_.Range(0.0f, 1.0f));
      const float psi = random_.Range(0.0f, 2.0f * pi);
      pos = {r * std::cos(psi), 0.0f, r * std::sin(psi)};
      break;
    }
    case ParticleShape::Sphere:
    case ParticleShape::Point: {
      const float z = random_.Range(-1.0f, 1.0f);
      const float phi = random_.Range(0.0f, 2.0f * pi);
      const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
      dir = {s * std::cos(phi), z, s * std::sin(phi)};
      // The cube root does the same for a ball's volume: a draw of 0.125 gives half the radius.
      if (shape == ParticleShape::Sphere) pos = dir * (std::fabs(Finite(radius, 0.0f)) * std::cbrt(random_.Range(0.0f, 1.0f)));
      break;
    }
  }
  const float speed = random_.Range(std::min(startSpeed.x, startSpeed.y), std::max(startSpeed.x, startSpeed.y));
  Particle p;
  p.velocity = dir * Finite(speed, 0.0f);
  p.position = pos;
  if (worldSpace) {
    const glm::mat4& m = gameObject().WorldMatrix();
    p.position = glm::vec3(m * glm::vec4(pos, 1.0f));
    // Only the rotation is applied, so the object's scale moves the start points but leaves the
    // speed alone.
    p.velocity = gameObject().WorldRotation() * p.velocity;
  }
  p.age = 0.0f;
  p.lifetime = std::max(Finite(random_.Range(std::min(startLifetime.x, startLifetime.y), std::max(startLifetime.x, startLifetime.y)), 0.0f), 0.0f);
  p.size = std::max(Finite(random_.Range(std::min(startSize.x, startSize.y), std::max(startSize.x, startSize.y)), 0.0f), 0.0f);
  if (p.lifetime > 0.0f) particles_.push_back(p);
}

void ParticleSystem::EmitBurstsIn(float from, float to) {
  for (const ParticleBurst& b : bursts) {
    // The interval excludes from and includes to, so a burst at 0.5 fires in (0.4, 0.5] and not
    // again in (0.5, 0.6]. Time 0 is never inside it, hence the flag.
    const bool due = (b.time > from && b.time <= to) || (burstsAtStart_ && b.time <= 0.0f);
    if (due) Emit(b.count);
  }
  burstsAtStart_ = false;
}

void ParticleSystem::Simulate(float dt) {
  dt = std::isfinite(dt) ? std::clamp(dt, 0.0f, kMaxStep) : 0.0f;
  // Move and age what flies; the dead leave by swapping with the last.
  const glm::vec3 g = gravity * dt;
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The particle swapped in has not been stepped yet, so i stays put.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += g;
    p.position += p.velocity * dt;
    ++i;
  }
  if (!playing_) return;

  float cycle = Finite(duration, 0.0f);
  // A looping cycle far shorter than a frame would spin here for nothing.
  if (loop && cycle > 0.0f) cycle = std::max(cycle, 0.01f);
  if (!(cycle > 0.0f)) {
    // A cycle of no length: its bursts once, then done.
    EmitBurstsIn(0.0f, 0.0f);
    playing_ = false;
    return;
  }
  float from = time_;
  float left = dt;
  while (true) {
    // With a cycle of 1, the time at 0.9 and a step of 0.25, a loop runs to 1, wraps with 0.15
    // left and ends at 0.15.
    const float to = std::min(from + left, cycle);
    EmitBurstsIn(from, to);
    if (rate > 0.0f) {
      // Counted from the cycle's time rather than summed step by step, so 12 a second
      // over a second is 12, not 11 and a rounding error.
      const double r = std::min(static_cast<double>(Finite(rate, 0.0f)), 1e5);
      const auto due = [r](float t) { return static_cast<long>(std::floor(r * static_cast<double>(t) + 1e-4)); };
      Emit(static_cast<int>(due(to) - due(from)));
    }
    left -= to - from;
    if (to < cycle) {
      time_ = to;
      return;
    }
    if (!loop) {
      time_ = cycle;
      playing_ = false;
      return;
    }
    from = 0.0f;
    burstsAtStart_ = true;
    if (left <= 0.0f) {
      time_ = 0.0f;
      return;
    }
  }
}

size_t ParticleSystem::BuildVertices(const glm::vec3& right, const glm::vec3& up, std::vector<Vertex>& out, Aabb& bounds) const {
  const size_t start = out.size();
  const glm::mat4* toWorld = worldSpace ? nullptr : &gameObject().WorldMatrix();
  // Right and up must be neither zero nor parallel, or the normal has no direction.
  const glm::vec3 normal = glm::normalize(glm::cross(right, up));
  for (const Particle& p : particles_) {
    const float u = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    // With size 0.4 and endSize 0.5, halfway through life this is 0.2 × (1 - 0.25) = 0.15.
    const float half = 0.5f * p.size * (1.0f + (endSize - 1.0f) * u);
    const glm::vec4 colour = startColour + (endColour - startColour) * u;
    const glm::vec3 c = toWorld ? glm::vec3(*toWorld * glm::vec4(p.position, 1.0f)) : p.position;
    const glm::vec3 r = right * half, w = up * half;
    const Vertex a{c - r - w, normal, colour, {0, 1}}, b{c + r - w, normal, colour, {1, 1}};
    const Vertex d{c + r + w, normal, colour, {1, 0}}, e{c - r + w, normal, colour, {0, 0}};
    out.insert(out.end(), {a, b, d, a, d, e});
    bounds.Add(c - r - w);
    bounds.Add(c + r + w);
    bounds.Add(c + r - w);
    bounds.Add(c - r + w);
  }
  return out.size() - start;
}

}  // namespace engine
