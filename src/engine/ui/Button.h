#pragma once
// A button: its click listeners run on a click while it is interactable, and pressing it
// makes it the UI's selected object. Its hit area is the node's visual element (usually its
// image). A button that does not react still takes its taps: they never fall through.
// While held down an interactable button's image is tinted darker (kPressTint), so the
// player sees the press; its size stays, so the release lands where the press did.

#include "engine/ui/Listeners.h"
#include "engine/ui/PointerTarget.h"

#include <glm/glm.hpp>

namespace engine {

class Button : public PointerTarget {
 public:
  Button() : PointerTarget(kPointerDown | kPointerUp | kPointerClick) {}

  // The share of red, green and blue left while pressed.
  static constexpr float kPressTint = 0.78f;

  Listeners<> onClick;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // Its own flag, enabled and active, and no group above it that turns input off.
  bool IsInteractable() const;
  bool pressed() const { return pressed_; }

  // A click from code (a script, a test): runs the listeners when the button would react.
  void Click();

  void OnPointerDown(const PointerData&) override;
  void OnPointerUp(const PointerData&) override;
  void OnPointerClick(const PointerData&) override;

 protected:
  void OnDisable() override;

 private:
  void ShowPressed(bool on);

  bool interactable_ = true;
  bool pressed_ = false;
  bool tinted_ = false;
  glm::vec4 restColour_{1.0f};
};

}  // namespace engine
