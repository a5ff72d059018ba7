/*
 * Polls the button each frame and rescales the object only when the pressed state differs from
 * what is shown.
 */
#include "ui/PressScale.h"

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"

namespace lapyard {

void PressScale::Update() {
  if (!button_) button_ = gameObject().GetComponent<engine::Button>();
  const bool pressed = button_ && button_->pressed();
  if (pressed != shrunk_) Show(pressed);
}

// Restores full size, so an object disabled in mid-press is not left shrunk.
void PressScale::OnDisable() {
  if (shrunk_) Show(false);
}

void PressScale::Show(bool pressed) {
  shrunk_ = pressed;
  // The scale is absolute, so a release sets 1, whatever scale the object had before.
  const float k = pressed ? pressedScale : 1.0f;
  gameObject().SetLocalScale({k, k, 1.0f});
}

engine::Component* MakePressScale(engine::GameObject& object, const nlohmann::json& entry) {
  auto* p = object.AddComponent<PressScale>();
  p->pressedScale = engine::TemplateFloat(entry, "scale", p->pressedScale);
  return p;
}

}  // namespace lapyard
