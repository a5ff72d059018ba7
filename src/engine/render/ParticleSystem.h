#pragma once
// Small billboard effects: coins, sparkles, smoke. Particles are emitted by a steady rate
// and by bursts at set times of each cycle, fly in a straight line under gravity, and
// change colour and size over their life. The pool of particles is fixed, so a running
// system never allocates.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/Random.h"
#include "engine/render/Aabb.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

struct ParticleBurst {
  float time = 0.0f;  // seconds into the cycle
  int count = 10;
};

enum class ParticleShape {
  Point,   // from the object's origin, every direction
  Sphere,  // from inside a ball of `radius`, outwards
  Cone,    // from a disc of `radius`, upwards (+Y of the object) within `angle`
};

class ParticleSystem final : public Component {
 public:
  static constexpr size_t kDefaultCapacity = 64;

  ParticleSystem();

  float duration = 1.0f;  // seconds of a cycle
  bool loop = false;
  bool playOnAwake = true;
  glm::vec2 startLifetime{1.0f, 1.0f};  // uniform in [x, y]
  glm::vec2 startSpeed{2.0f, 2.0f};
  glm::vec2 startSize{0.3f, 0.3f};
  glm::vec4 startColour{1.0f}, endColour{1.0f, 1.0f, 1.0f, 0.0f};
  float endSize = 1.0f;  // size at the end of life, times the start size
  glm::vec3 gravity{0.0f};
  float rate = 0.0f;  // particles per second while playing
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float radius = 0.1f;
  float angle = 25.0f;    // degrees, for the cone
  bool worldSpace = true;  // false: particles move with the object
  std::shared_ptr<Material> material;  // null: soft white dots, added onto the scene
  int layer = 0;

  void SetCapacity(size_t particles);
  size_t capacity() const { return particles_.capacity(); }
  void SetSeed(uint64_t seed) { random_.Seed(seed); }

  // Starts a cycle from its beginning (the particles already flying stay).
  void Play();
  // No more emission; with clear, the flying particles go too.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // n particles at once, playing or not.
  void Emit(int n);

  bool isPlaying() const { return playing_; }
  // Playing, or particles still flying.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  size_t particleCount() const { return particles_.size(); }
  float cycleTime() const { return time_; }
  // A cycle plus the longest life: when a one-shot effect has certainly ended.
  float TotalDuration() const;

  void Simulate(float dt);

  // Appends one camera-facing quad per particle (right and up: the camera's axes).
  size_t BuildVertices(const glm::vec3& right, const glm::vec3& up, std::vector<Vertex>& out, Aabb& bounds) const;
  size_t MaxVertices() const { return particles_.capacity() * 6; }

  struct Particle {
    glm::vec3 position, velocity;  // world space, or the object's space when !worldSpace
    float age, lifetime, size;
  };
  const std::vector<Particle>& particles() const { return particles_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EmitOne();
  void EmitBurstsIn(float from, float to);

  std::vector<Particle> particles_;
  Random random_;
  float time_ = 0.0f;
  bool playing_ = false;
  bool burstsAtStart_ = false;  // the bursts at time 0 of the cycle are still due
};

}  // namespace engine
