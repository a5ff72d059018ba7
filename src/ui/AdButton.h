#pragma once
// The advertisement-backed button of a reward window: the button and its pulse animation
// (bool "HasAD") are switched on and off together, and the button shows its ready sprite
// or the grey locked one ("btnCollectLock"). Its window asks the ads door
// (VexaAdManager::IsRewardADReady) whether it is ready, and shows the advert through it.

#include <string>
#include <string_view>

namespace engine {
class Animator;
class Button;
class UiImage;
}

namespace lapyard {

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
