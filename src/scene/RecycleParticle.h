#pragma once
// Sits on every pooled particle effect: plays it once and gives the object back to the
// pool when the effect has certainly ended (a cycle plus the longest particle life). An
// effect of the UI (its particles drawn in the UI pass) bursts once and goes back after its
// particles' life, counted on real time as its particles are.
// The wait is counted here rather than in a routine, so an effect costs no allocation.

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
class UiParticles;
}  // namespace engine

namespace lapyard {

class RecycleParticle : public engine::Component {
 public:
  // Plays the effect from its start and starts the wait; an object without particles
  // goes back to the pool at once.
  void Play();
  bool waiting() const { return waiting_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Find();

  engine::ParticleSystem* ps_ = nullptr;
  engine::UiParticles* ui_ = nullptr;
  float wait_ = 0.0f;
  float elapsed_ = 0.0f;
  bool waiting_ = false;
  bool unscaled_ = false;
};

}  // namespace lapyard
