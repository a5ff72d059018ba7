// The draw list and the hit test, both over the node list of the latest layout: drawing
// from the first node to the last, hit testing from the last (the topmost) down.

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

const DrawList& UiSystem::BuildDrawList() {
  EnsureFresh();
  draw_.Clear();
  draw_.canvasSize = canvasSize_;
  draw_.pixelsPerUnit = pixelsPerUnit_;
  for (uint32_t i : order_) {
    const Node& n = nodes_[i];
    if (!(n.alpha > 0.0f) || !(n.graphic->colour().a > 0.0f)) continue;  // an invisible close area
    if (!n.graphic->isActiveAndEnabled()) continue;
    const DrawContext ctx{n.rt->canvasTransform(), n.rt->rect(), n.alpha, n.clip, layers_[n.layer].sortOrder};
    n.graphic->Emit(draw_, ctx);
  }
  return draw_;
}

GameObject* UiSystem::HitTest(glm::vec2 p) {
  EnsureFresh();
  for (size_t k = order_.size(); k-- > 0;) {
    const Node& n = nodes_[order_[k]];
    if (!n.input || !n.clip.Contains(p)) continue;
    if (!n.graphic->isActiveAndEnabled()) continue;
    glm::vec2 local;
    if (!n.rt->CanvasToLocal(p, local)) continue;
    if (n.graphic->Raycast(local, n.rt->rect())) return &n.rt->gameObject();
  }
  return nullptr;
}

}  // namespace engine
