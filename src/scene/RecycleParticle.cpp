#include "scene/RecycleParticle.h"

#include "core/base/ObjectPool.h"
#include "engine/base/FrameTime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace lapyard {

void RecycleParticle::Awake() { ps_ = gameObject().GetComponentInChildren<engine::ParticleSystem>(true); }

void RecycleParticle::OnEnable() {
  waiting_ = false;
  if (ps_) ps_->Stop(true);
}

void RecycleParticle::OnDisable() {
  waiting_ = false;
  if (ps_) ps_->Stop(true);
}

void RecycleParticle::Play() {
  if (!ps_) ps_ = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
  if (!ps_) {
    ObjectPool::Instance().Recycle(&gameObject());
    return;
  }
  ps_->Play();
  wait_ = ps_->TotalDuration();
  elapsed_ = 0.0f;
  waiting_ = true;
}

void RecycleParticle::Update() {
  if (!waiting_) return;
  elapsed_ += engine::Time().deltaTime;
  if (elapsed_ >= wait_) {
    waiting_ = false;
    ObjectPool::Instance().Recycle(&gameObject());
  }
}

}  // namespace lapyard
