/*
 * Stores the enabled flag at once; hooks follow only for an attached, undestroyed component.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_ && !destroyed_) GameObject::RefreshComponent(*this);
}

}  // namespace engine
