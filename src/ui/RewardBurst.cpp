#include "ui/RewardBurst.h"

#include "engine/render/Camera.h"

namespace lapyard {

glm::vec3 RewardBurstPoint() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0) return glm::vec3(0.0f, 0.0f, 100.0f);
  const glm::vec2 centre(static_cast<float>(camera->pixelWidth()) * 0.5f, static_cast<float>(camera->pixelHeight()) * 0.5f);
  return camera->ScreenToWorldPoint(glm::vec3(centre, kRewardBurstDistance));
}

void PlayRewardBurst(ParticleType type) { ParticleMgr::Instance().CreateParticle(type, RewardBurstPoint()); }

}  // namespace lapyard
