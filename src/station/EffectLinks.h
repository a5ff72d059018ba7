#pragma once
// What the simulation and the boosters ask of the station's presentation when something is
// earned: coin particles, reward bursts and the floating amount. The views set the entries
// when they exist; until then a request does nothing, as nothing would be on screen to
// show it.

#include <glm/glm.hpp>
#include <string_view>

namespace lapyard {

struct EffectLinks {
  // A particle burst of a kind ("coin", "moreCoin", ...) at a point of the world.
  void (*createParticle)(std::string_view type, glm::vec3 worldPos) = nullptr;
  // A burst of a kind ("collect", "CollectSuper") where a collected reward shows: in front
  // of the main camera, whichever world it looks at.
  void (*createRewardBurst)(std::string_view type) = nullptr;
  // The floating earned amount ("txtEarn" at its own spawn position).
  void (*showEarnText)(double amount) = nullptr;
  // The same at a point of the world of the caller's choosing (a tap reward).
  void (*showEarnTextAt)(double amount, glm::vec3 worldPos) = nullptr;
  // A few coins flying from a point of the world into the gold balance (a lap paid there).
  void (*flyCoinsFrom)(glm::vec3 worldPos) = nullptr;

  void CreateParticle(std::string_view type, glm::vec3 worldPos) const {
    if (createParticle) createParticle(type, worldPos);
  }
  void CreateRewardBurst(std::string_view type) const {
    if (createRewardBurst) createRewardBurst(type);
  }
  void ShowEarnText(double amount) const {
    if (showEarnText) showEarnText(amount);
  }
  void ShowEarnText(double amount, glm::vec3 worldPos) const {
    if (showEarnTextAt) showEarnTextAt(amount, worldPos);
  }
  void FlyCoinsFrom(glm::vec3 worldPos) const {
    if (flyCoinsFrom) flyCoinsFrom(worldPos);
  }

  // The process's links.
  static EffectLinks& Get() {
    static EffectLinks links;
    return links;
  }
};

}  // namespace lapyard
