#pragma once
// What the refits, the road, the waiting area, the player level and the worlds ask of the
// windows and of the ads facade, which are built on top of them. Each of those sets its
// entry here when it exists; until then a request does nothing, as no window would be
// there to show it.

#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>

namespace lapyard {

class RefitInfo;

// What the unlock window shows.
enum class UnlockType : int32_t { Road = 0, Refit = 1 };
// What the collect window pays out: the reward for time away or a level-up.
enum class CollectType : int32_t { Offline = 0, LevelUp = 1 };
// How the unlock window shows a refit: a purchase, a purchase by the super manager (the
// window's automatic mode) or the granted super upgrade.
enum class UnlockWinMode : int32_t { Normal = 0, Auto = 1, Super = 2 };

struct ScreenLinks {
  using OpenUnlock = void (*)(UnlockType type, RefitInfo* refit, UnlockWinMode mode);
  using Action = void (*)();
  using OpenCollect = void (*)(CollectType type, double amount);
  using RewardTipOpener = void (*)(std::string_view spriteName, std::string_view languageKey, float scale);
  using AmountOpener = void (*)(double amount);
  using Particle = void (*)(std::string_view type, glm::vec3 worldPos);

  // Fill the unlock window (refit null for a road) and open it.
  OpenUnlock openUnlockWin = nullptr;
  // Close the refitting window and the facilities window.
  Action closeRefitWindows = nullptr;
  Action openFacilitiesWindow = nullptr;
  // The ads door's interstitial, asked for when a refit is bought or a level-up collected
  // plainly (the door and its pacing decide whether one shows); a link, so that the tests
  // of those moments can watch the requests.
  Action showInterstitial = nullptr;
  // Fill the collect window with the reward (before its multiplier) and open it.
  OpenCollect openCollectWin = nullptr;
  // The world map: closed once a world is chosen; the one-time world tip opened after it.
  Action closeStationWindow = nullptr;
  Action openWorldTip = nullptr;
  // The reward tip (a sprite, a text by language key, the sprite's scale) and the flying
  // bonus's reward window with its gold.
  RewardTipOpener openRewardTip = nullptr;
  AmountOpener openFlyWin = nullptr;
  // A pooled particle effect by its name ("collect") at a point of the world.
  Particle createParticle = nullptr;
  // The restore tip, which waits for the store's answer to a restore.
  Action openRestoreTip = nullptr;

  void OpenUnlockWin(UnlockType type, RefitInfo* refit, UnlockWinMode mode) const {
    if (openUnlockWin) openUnlockWin(type, refit, mode);
  }
  void CloseRefitWindows() const {
    if (closeRefitWindows) closeRefitWindows();
  }
  void OpenFacilitiesWindow() const {
    if (openFacilitiesWindow) openFacilitiesWindow();
  }
  void ShowInterstitial() const {
    if (showInterstitial) showInterstitial();
  }
  void OpenCollectWin(CollectType type, double amount) const {
    if (openCollectWin) openCollectWin(type, amount);
  }
  void CloseStationWindow() const {
    if (closeStationWindow) closeStationWindow();
  }
  void OpenWorldTip() const {
    if (openWorldTip) openWorldTip();
  }
  void OpenRewardTip(std::string_view spriteName, std::string_view languageKey, float scale) const {
    if (openRewardTip) openRewardTip(spriteName, languageKey, scale);
  }
  void OpenFlyWin(double amount) const {
    if (openFlyWin) openFlyWin(amount);
  }
  void CreateParticle(std::string_view type, glm::vec3 worldPos) const {
    if (createParticle) createParticle(type, worldPos);
  }
  void OpenRestoreTip() const {
    if (openRestoreTip) openRestoreTip();
  }

  // The process's links.
  static ScreenLinks& Get() {
    static ScreenLinks links;
    return links;
  }
};

}  // namespace lapyard
