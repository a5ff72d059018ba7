#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Button::IsInteractable() const {
  if (!interactable_ || !isActiveAndEnabled()) return false;
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    const RectTransform* rt = RectTransform::Of(*o);
    if (!rt) continue;
    if (const Group* g = rt->Part<Group>(RectPart::Slot::Group); g && !g->interactable()) return false;
  }
  return true;
}

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerData&) {
  pressed_ = IsInteractable();
  ShowPressed(pressed_);
}

void Button::OnPointerUp(const PointerData&) {
  pressed_ = false;
  ShowPressed(false);
}

void Button::OnDisable() {
  pressed_ = false;
  ShowPressed(false);
}

void Button::ShowPressed(bool on) {
  if (on == tinted_) return;
  // Also while the object is going inactive (a hidden button lets go of its press).
  Graphic* g = gameObject().GetComponent<Graphic>();
  tinted_ = on;
  if (!g) return;
  const glm::vec4 dark(glm::vec3(restColour_) * kPressTint, restColour_.a);
  if (on) {
    restColour_ = g->colour();
    g->SetColour(glm::vec4(glm::vec3(restColour_) * kPressTint, restColour_.a));
  } else if (g->colour() == dark) {
    // A colour set meanwhile (a state's tint) is the new one, and stays.
    g->SetColour(restColour_);
  }
}

void Button::OnPointerClick(const PointerData&) { Click(); }

}  // namespace engine
