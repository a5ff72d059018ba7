#pragma once
// A layer of the UI above every window (the advert, the store's dialog): made once from its
// template on the UI root, kept for the process, and left inactive until its owner has
// bound it.
//
//   AdOverlay* o = MakeTopLayer<AdOverlay>(AdOverlay::kName, AdOverlay::kNeeds, "the advert overlay");

#include <span>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "ui/ChildNeeds.h"

namespace lapyard {

// The layer's root, or null (with one error line naming `what`) when the template is
// missing or its root lacks the component `has` looks for.
engine::GameObject* MakeTopLayerObject(std::string_view name, std::span<const ChildNeed> needs,
                                       bool (*has)(const engine::GameObject&), std::string_view what);

template <class T>
T* MakeTopLayer(std::string_view name, std::span<const ChildNeed> needs, std::string_view what) {
  engine::GameObject* go = MakeTopLayerObject(name, needs, &HasComponent<T>, what);
  return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace lapyard
