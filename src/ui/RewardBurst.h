#pragma once
// The burst of coins a collected reward throws over the screen. Its place is a point of the
// world in front of the main camera, at the centre of its picture: every world's camera
// stands somewhere else, and a fixed world point would lie outside most of their views.

#include "scene/ParticleMgr.h"

namespace engine {
class GameObject;
}

namespace lapyard {

// Distance in front of the camera, in world units: near enough for the coins to read large.
inline constexpr float kRewardBurstDistance = 60.0f;

// Where the burst goes: in front of the main camera, or (0, 0, 100) without one.
glm::vec3 RewardBurstPoint();
void PlayRewardBurst(ParticleType type);
// The reward's coins fly from its amount on screen into the gold balance of the HUD (when
// the main window shows it).
void FlyRewardCoins(const engine::GameObject* amount);
// What a collected reward does on screen and in the ears: the collect sound, the burst, and
// the coins from its amount.
void CelebrateReward(const engine::GameObject* amount);

}  // namespace lapyard
