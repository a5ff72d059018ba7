#pragma once
// Sits on every pooled particle effect: plays it once and gives the object back to the
// pool when the effect has certainly ended (a cycle plus the longest particle life).
// The wait is counted here rather than in a routine, so an effect costs no allocation.

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace lapyard {

class RecycleParticle : public engine::Component {
 public:
  // Plays the effect from its start and starts the wait; an object without a particle
  // system goes back to the pool at once.
  void Play();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::ParticleSystem* ps_ = nullptr;
  float wait_ = 0.0f;
  float elapsed_ = 0.0f;
  bool waiting_ = false;
};

}  // namespace lapyard
