/*
 * Keeps a button's interactivity, pulse and sprite in step with one ready flag; Bind only stores
 * the parts, and Apply writes the flag to them.
 */
#include "ui/AdButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace lapyard {

void AdButton::Bind(engine::Button* button, std::string readySprite) {
  button_ = button;
  readySprite_ = std::move(readySprite);
  image_ = button ? button->gameObject().GetComponent<engine::UiImage>() : nullptr;
  pulse_ = button ? button->gameObject().GetComponent<engine::Animator>() : nullptr;
}

void AdButton::SetReady(bool ready) {
  if (ready == ready_) return;
  Apply(ready);
}

// Skips SetReady's comparison: ready_ starts false, so SetReady(false) on a freshly bound button
// would leave its look untouched.
void AdButton::ForceLocked() { Apply(false); }

// ready_ is kept, so SetReady(true) on a ready button does not restart the pulse; after
// ForceLocked it does.
void AdButton::PulseOff() {
  if (pulse_ && pulse_->enabled()) {
    pulse_->SetBool("HasAD", false);
    pulse_->SetEnabled(false);
  }
}

void AdButton::Apply(bool ready) {
  ready_ = ready;
  if (button_) button_->SetInteractable(ready);
  if (pulse_) {
    pulse_->SetEnabled(ready);
    pulse_->SetBool("HasAD", ready);
  }
  if (image_) image_->SetSprite("UI", ready ? std::string_view(readySprite_) : kLockSprite);
}

}  // namespace lapyard
