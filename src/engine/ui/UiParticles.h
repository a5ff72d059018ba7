#pragma once
// Particles drawn in the UI pass at their node's place in the drawing order: tap bursts
// and rings, and looping sparkles such as the bonus effects. Particles live in the node's
// own space from its rectangle's pivot; the pool is fixed, so emitting never allocates
// (a full pool drops the oldest). Time is unscaled by default: effects keep moving while
// the game is paused or slowed. Takes no taps.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprites.h"

namespace engine {

struct UiParticleLook {
  float lifetime = 0.6f;                    // seconds
  glm::vec2 speed{0.0f};                    // canvas units a second, from and to
  float direction = 90.0f, spread = 360.0f;  // degrees: the mean heading (90 up) and its spread
  glm::vec2 size{24.0f, 0.0f};              // at birth and at death
  glm::vec4 colourEnd{1.0f, 1.0f, 1.0f, 0.0f};  // the start colour is the graphic's colour
  float gravity = 0.0f;                     // canvas units a second squared, downwards
  float spin = 0.0f;                        // degrees a second, either way at random
  float radius = 0.0f;                      // birth places spread over a disc this wide
  float rate = 0.0f;                        // per second while active; 0: bursts only
  int burst = 8;                            // a Burst without a count
  bool unscaled = true;
};

class UiParticles : public Graphic {
 public:
  static constexpr int kCapacity = 64;

  UiParticles() : Graphic(false) {}

  UiParticleLook look;

  // An unknown sprite logs one error line and the particles draw as plain squares.
  void SetSprite(std::string_view atlas, std::string_view name);
  const SpriteInfo& sprite() const;

  // Emits at a point of the node's own space (count < 0: look.burst).
  void Burst(glm::vec2 local, int count = -1);
  // Moves every particle on and emits the looping ones; Update does this each frame.
  void Step(float dt);
  void Clear() { alive_ = 0; }
  int alive() const { return alive_; }
  // A live particle's place in the node's own space (i from 0 to alive() - 1), for effects
  // that steer the particles; an index beyond them reads the origin and writes nothing.
  glm::vec2 ParticlePosition(int i) const {
    return i >= 0 && i < alive_ ? pool_[static_cast<size_t>(i)].pos : glm::vec2(0.0f);
  }
  void SetParticlePosition(int i, glm::vec2 p) {
    if (i >= 0 && i < alive_) pool_[static_cast<size_t>(i)].pos = p;
  }
  // Restarts the random numbers (tests, and effects that must look the same every time).
  void Seed(uint32_t seed) { rng_ = seed ? seed : 1u; }

  void Update() override;
  void OnDisable() override { Clear(); }
  void Emit(DrawList& out, const DrawContext& ctx) const override;
  bool Raycast(glm::vec2, const UiRect&) const override { return false; }

 private:
  struct Particle {
    glm::vec2 pos, vel;
    float age, life, angle, spin;
  };

  float Random01();
  void Spawn(glm::vec2 at);

  std::array<Particle, kCapacity> pool_{};
  int alive_ = 0;
  float carry_ = 0.0f;  // emissions owed by the rate, carried to the next step
  uint32_t rng_ = 0x9E3779B9u;
  std::string atlas_, name_;
  mutable SpriteInfo info_;
  mutable uint32_t generation_ = 0;
};

}  // namespace engine
