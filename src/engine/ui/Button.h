#pragma once
// A button: its click listeners run on a click while it is interactable, and pressing it
// makes it the UI's selected object. Its hit area is the node's visual element (usually its
// image). A button that does not react still takes its taps: they never fall through.
// While a finger holds an interactable button its visual element is drawn darker, so every
// button answers a press before the click lands; the colour it had comes back on release.

#include <glm/glm.hpp>

#include "engine/ui/Listeners.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class Button : public PointerTarget {
 public:
  Button() : PointerTarget(kPointerDown | kPointerUp | kPointerClick) {}

  Listeners<> onClick;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // Its own flag, enabled and active, and no group above it that turns input off.
  bool IsInteractable() const;
  bool pressed() const { return pressed_; }
  // The share of red, green and blue kept while pressed.
  static constexpr float kPressShade = 0.78f;

  // A click from code (a script, a test): runs the listeners when the button would react.
  void Click();

  void OnPointerDown(const PointerData&) override;
  void OnPointerUp(const PointerData&) override;
  void OnPointerClick(const PointerData&) override;

 protected:
  void OnDisable() override { Release(); }

 private:
  void Release();

  bool interactable_ = true;
  bool pressed_ = false;
  glm::vec4 colourBeforePress_{1.0f};
};

}  // namespace engine
