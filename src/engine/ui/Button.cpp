/*
 * Turns pointer events into a press tint and a click, both gated by IsInteractable.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Button::IsInteractable() const {
  if (!interactable_ || !isActiveAndEnabled()) return false;
  // One blocking group anywhere up to the root is enough; nodes without a RectTransform are passed
  // over.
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
  // Undo an earlier press first, or the darkened colour would be saved as the one to restore.
  Release();
  pressed_ = IsInteractable();
  if (!pressed_) return;
  if (Graphic* g = gameObject().GetComponent<Graphic>()) {
    colourBeforePress_ = g->colour();
    // A channel of 0.5 becomes 0.39; alpha is kept.
    g->SetColour({glm::vec3(colourBeforePress_) * kPressShade, colourBeforePress_.a});
  }
}

void Button::OnPointerUp(const PointerData&) { Release(); }

void Button::Release() {
  if (!pressed_) return;
  pressed_ = false;
  if (Graphic* g = gameObject().GetComponent<Graphic>()) g->SetColour(colourBeforePress_);
}

void Button::OnPointerClick(const PointerData&) { Click(); }

}  // namespace engine
