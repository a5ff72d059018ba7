#pragma once
// The advertisement-backed button of a reward window: the button and its pulse animation
// (bool "HasAD") are switched on and off together, and the button shows its ready sprite
// or the grey locked one ("btnCollectLock").
//
// The game shows no advertisements yet. AdOffers below is the one place that says so: no
// rewarded advertisement is ever ready and an interstitial is skipped. The advertisements'
// work replaces these bodies.

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class Button;
class UiImage;
}

namespace lapyard {

namespace AdOffers {
// Whether a rewarded advertisement could be shown now.
bool IsRewardADReady();
// Shows a rewarded advertisement of a kind ("LevelUp", "Offline", ...) and runs onReward
// once it has been watched; without advertisements nothing is shown and nothing is paid.
void ShowRewardAD(std::string_view kind, std::function<void()> onReward);
// Shows an interstitial advertisement when one is loaded; nothing while there are none.
void ShowInterstitialAD();
// Ultra mode makes the ad offers of the offline reward free.
bool IsUltraActive();
}  // namespace AdOffers

class AdButton {
 public:
  static constexpr std::string_view kLockSprite = "btnCollectLock";

  // The button's node carries its Image and, optionally, the pulse Animator.
  void Bind(engine::Button* button, std::string readySprite);
  // Ready: the button reacts, pulses and shows the ready sprite; changed only on a difference.
  void SetReady(bool ready);
  bool ready() const { return ready_; }
  // The locked look and no pulse, whatever the state was (a window opening).
  void ForceLocked();
  // Stops the pulse without unlocking (while the window's open animation plays).
  void PulseOff();

 private:
  void Apply(bool ready);

  engine::Button* button_ = nullptr;
  engine::UiImage* image_ = nullptr;
  engine::Animator* pulse_ = nullptr;
  std::string readySprite_;
  bool ready_ = false;
};

}  // namespace lapyard
