/*
 * Runs one pooled effect to its end and hands its object back to ObjectPool. Play finds the
 * particles, starts them and sets the wait; Update adds up frame time until the wait is over.
 * Enabling or disabling the object cancels the wait, so Play has to come after the object is
 * active.
 */
#include "scene/RecycleParticle.h"

#include "core/base/ObjectPool.h"
#include "engine/base/FrameTime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiParticles.h"

namespace lapyard {

void RecycleParticle::Find() {
  if (!ps_) ps_ = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
  // Looked for only when no ParticleSystem was found, so Play follows one kind of particles.
  if (!ps_ && !ui_) ui_ = gameObject().GetComponentInChildren<engine::UiParticles>(true);
}

void RecycleParticle::Awake() { Find(); }

void RecycleParticle::OnEnable() {
  waiting_ = false;
  if (ps_) ps_->Stop(true);
  if (ui_) ui_->Clear();
}

void RecycleParticle::OnDisable() {
  waiting_ = false;
  if (ps_) ps_->Stop(true);
  if (ui_) ui_->Clear();
}

void RecycleParticle::Play() {
  Find();
  elapsed_ = 0.0f;
  if (ps_) {
    ps_->Play();
    wait_ = ps_->TotalDuration();
    unscaled_ = false;
    waiting_ = true;
    return;
  }
  if (ui_) {
    ui_->Clear();
    ui_->Burst(glm::vec2(0.0f));
    wait_ = ui_->look.lifetime;
    unscaled_ = ui_->look.unscaled;
    waiting_ = true;
    return;
  }
  ObjectPool::Instance().Recycle(&gameObject());
}

void RecycleParticle::Update() {
  if (!waiting_) return;
  elapsed_ += unscaled_ ? engine::Time().unscaledDeltaTime : engine::Time().deltaTime;
  if (elapsed_ >= wait_) {
    waiting_ = false;
    ObjectPool::Instance().Recycle(&gameObject());
  }
}

}  // namespace lapyard
