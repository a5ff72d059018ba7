#pragma once
// Pooled particle effects by kind: each kind's name is its template in the pool folder
// "Particles" ("coin", "moreCoin", "NewSkin", ...). An effect plays once and goes back
// to the pool by itself (RecycleParticle). ParticleMgr also answers the simulation's
// effect requests (EffectLinks): coins where a lap paid, reward bursts and the floating
// earned amount.
//
//   ParticleMgr::Instance().CreateParticle(ParticleType::coin, carPos + glm::vec3(0, 8, 0));

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "core/base/Singleton.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace lapyard {

enum class ParticleType : int32_t {
  None = 0,
  autoClick = 1,
  click = 2,
  coin = 3,
  moreCoin = 4,
  collect = 5,
  ribbon = 6,
  Smoke = 7,
  Exp = 8,
  NewSkin = 9,
  CollectSuper = 10,
  coinMore = 11,
};

// The kind's name, which is also its template's; "None" for None, "" for a value that is
// no kind.
std::string_view ParticleTypeName(ParticleType type);
// The kind of a name; none for a name that is no kind.
std::optional<ParticleType> ParticleTypeFromName(std::string_view name);

// Where a collected reward's burst goes: a point of the world in front of the main camera,
// at the centre of its picture (every world's camera stands somewhere else, and a fixed
// world point would lie outside most of their views), or (0, 0, 100) without a camera.
glm::vec3 RewardBurstPoint();
// Distance in front of the camera, in world units: near enough for the coins to read large.
inline constexpr float kRewardBurstDistance = 60.0f;

class ParticleMgr : public Singleton<ParticleMgr> {
 public:
  // Registers the effect components and answers the effect requests.
  void Init();
  void InitMsg() {}
  void ClearMsg() {}
  void Clear() {}
  void StartBattle() {}

  // The effect in the pool's root at a world position.
  engine::GameObject* CreateParticle(ParticleType type, const glm::vec3& spawnPos);
  // The effect under parent at a local position.
  engine::GameObject* CreateParticle(ParticleType type, engine::GameObject* parent, const glm::vec3& spawnPos);
  // An effect of the UI ("click", "autoClick"): placed at the anchored position spawnPos
  // under parent, then moved under the main window's "ClickRoot" where it keeps its place
  // on the screen, so it draws over the panels whatever window asked for it. Without a
  // "ClickRoot" above parent it stays under parent.
  engine::GameObject* CreateParticle(ParticleType type, const glm::vec2& spawnPos, engine::RectTransform* parent);

 private:
  friend class Singleton<ParticleMgr>;
  ParticleMgr() = default;
  engine::GameObject* Make(ParticleType type, engine::GameObject* parent, const glm::vec3& pos, bool world);
};

}  // namespace lapyard
