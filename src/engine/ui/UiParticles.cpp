/*
 * Simulates and draws up to 64 sprites inside one UI element. Burst and the rate in Step both
 * create particles through Spawn, Step ages and moves them, and Emit turns them into quads. The
 * live ones fill the pool from index 0 to alive_ - 1, and removal copies the last one into the
 * gap, so their order says nothing of their age.
 */
#include "engine/ui/UiParticles.h"

#include <cmath>

#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

}  // namespace

void UiParticles::SetSprite(std::string_view atlas, std::string_view name) {
  atlas_.assign(atlas);
  name_.assign(name);
  generation_ = 0;
  sprite();
}

const SpriteInfo& UiParticles::sprite() const {
  const uint32_t generation = SpriteSourceGeneration();
  if (generation_ == generation) return info_;
  // Remembered before the lookup, so a missing sprite is logged once per generation rather than on
  // every draw.
  generation_ = generation;
  info_ = {};
  const SpriteSource* source = GetSpriteSource();
  if (name_.empty() || !source) return info_;
  if (!source->Find(atlas_, name_, info_)) {
    info_ = {};
    Log::Error("ui: no sprite \"" + name_ + "\" in atlas \"" + atlas_ + "\" (" + gameObject().name() + ")");
  }
  return info_;
}

// A small generator of its own: effects must not draw from the game's random numbers,
// or a tap would change what the game rolls next.
float UiParticles::Random01() {
  // The shifts need a nonzero state, since zero would stay zero forever. The top 24 bits fit a
  // float exactly, so the result never reaches 1.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

void UiParticles::Spawn(glm::vec2 at) {
  if (alive_ == kCapacity) {
    // The oldest makes room: a burst on a busy pool still shows.
    int oldest = 0;
    // Age is judged as a share of life, because look.lifetime may change between spawns: 0.5 s of
    // 0.6 s goes before 1 s of 2 s.
    for (int i = 1; i < alive_; ++i) {
      if (pool_[static_cast<size_t>(i)].age / pool_[static_cast<size_t>(i)].life >
          pool_[static_cast<size_t>(oldest)].age / pool_[static_cast<size_t>(oldest)].life) {
        oldest = i;
      }
    }
    pool_[static_cast<size_t>(oldest)] = pool_[static_cast<size_t>(--alive_)];
  }
  Particle& p = pool_[static_cast<size_t>(alive_++)];
  const float heading = (look.direction + (Random01() - 0.5f) * look.spread) * kDegrees;
  const float speed = look.speed.x + (look.speed.y - look.speed.x) * Random01();
  const glm::vec2 dir{std::cos(heading), std::sin(heading)};
  // A uniform spot on the disc: the root keeps the centre from crowding.
  const float r = look.radius * std::sqrt(Random01());
  const float a = Random01() * 360.0f * kDegrees;
  p.pos = at + glm::vec2(std::cos(a), std::sin(a)) * r;
  p.vel = dir * speed;
  p.age = 0.0f;
  // Kept at 0.01 or more because Spawn and Emit divide by it.
  p.life = look.lifetime > 0.01f ? look.lifetime : 0.01f;
  p.angle = Random01() * 360.0f;
  p.spin = look.spin * (Random01() < 0.5f ? -1.0f : 1.0f);
}

void UiParticles::Burst(glm::vec2 local, int count) {
  if (count < 0) count = look.burst;
  for (int i = 0; i < count && i < kCapacity; ++i) Spawn(local);
}

void UiParticles::Step(float dt) {
  if (!(dt > 0.0f)) return;
  for (int i = 0; i < alive_;) {
    Particle& p = pool_[static_cast<size_t>(i)];
    p.age += dt;
    if (p.age >= p.life) {
      // The last particle now sits in this slot, so i stays put and that one is stepped too.
      p = pool_[static_cast<size_t>(--alive_)];
      continue;
    }
    p.vel.y -= look.gravity * dt;
    p.pos += p.vel * dt;
    p.angle += p.spin * dt;
    ++i;
  }
  if (look.rate > 0.0f) {
    // From an empty carry_, rate 10 and dt 0.25 give 2.5: two particles are born now and 0.5
    // waits. Spawning after the moving loop leaves them at age 0.
    carry_ += look.rate * dt;
    // After a long stall, no flood: at most one pool's worth at once.
    if (carry_ > static_cast<float>(kCapacity)) carry_ = static_cast<float>(kCapacity);
    for (; carry_ >= 1.0f; carry_ -= 1.0f) Spawn({0.0f, 0.0f});
  }
}

void UiParticles::Update() {
  const FrameTime& t = Time();
  Step(look.unscaled ? t.unscaledDeltaTime : t.deltaTime);
}

void UiParticles::Emit(DrawList& out, const DrawContext& ctx) const {
  if (alive_ == 0) return;
  const SpriteInfo& s = sprite();
  const glm::vec2 uv[4] = {{s.uv.x, s.uv.y}, {s.uv.z, s.uv.y}, {s.uv.z, s.uv.w}, {s.uv.x, s.uv.w}};
  for (int i = 0; i < alive_; ++i) {
    const Particle& p = pool_[static_cast<size_t>(i)];
    // Step removes a particle once its age reaches its life, so k stays below 1. With the default
    // size of 24 to 0, k = 0.5 gives a half width of 6.
    const float k = p.age / p.life;
    const float half = (look.size.x + (look.size.y - look.size.x) * k) * 0.5f;
    if (!(half > 0.0f)) continue;
    const glm::vec4 tint = colour() + (look.colourEnd - colour()) * k;
    const float c = std::cos(p.angle * kDegrees) * half, sn = std::sin(p.angle * kDegrees) * half;
    const glm::vec2 ax{c, sn}, ay{-sn, c};
    const glm::vec2 pos[4] = {p.pos - ax - ay, p.pos + ax - ay, p.pos + ax + ay, p.pos - ax + ay};
    EmitQuad(out, ctx, pos, uv, s.texture, tint);
  }
}

}  // namespace engine
