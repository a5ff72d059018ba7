#pragma once
// The burst of coins a collected reward throws over the screen, at the scene's
// RewardBurstPoint (in front of the main camera).

#include "scene/ParticleMgr.h"

namespace engine {
class GameObject;
}

namespace lapyard {

void PlayRewardBurst(ParticleType type);
// The reward's coins fly from its amount on screen into the gold balance of the HUD (when
// the main window shows it).
void FlyRewardCoins(const engine::GameObject* amount);
// What a collected reward does on screen and in the ears: the collect sound, the burst, and
// the coins from its amount.
void CelebrateReward(const engine::GameObject* amount);

}  // namespace lapyard
