/*
 * Keeps a single UI root and its four layer objects, and puts windows under them. The root comes
 * up through Instance or through Awake, whichever runs first, and both end in BuildLayers, which
 * does its work once. LayerRoot and SortWindow then read the layer pointers it filled.
 */
#include "ui/UIRootTwoD.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace lapyard {

UIRootTwoD& UIRootTwoD::Instance() {
  if (!instance_ || instance_->destroyed()) {
    instance_ = engine::Scene::Get().FindObjectOfType<UIRootTwoD>(true);
    if (!instance_) {
      engine::GameObject* go = engine::GameObject::Create("UIRoot");
      go->AddComponent<engine::Canvas>();
      instance_ = go->AddComponent<UIRootTwoD>();
    }
    // Builds the layers in case Awake has not done so; otherwise the call returns at once.
    instance_->BuildLayers();
  }
  return *instance_;
}

UIRootTwoD::~UIRootTwoD() {
  // A duplicate root being destroyed must not clear the pointer to the real one.
  if (instance_ == this) instance_ = nullptr;
}

void UIRootTwoD::Awake() {
  // A second root destroys its own object and leaves before it can build layers.
  if (instance_ && instance_ != this && !instance_->destroyed()) {
    engine::Log::Warning(" UIRoot2D Already Awaked !!! ");
    engine::GameObject::Destroy(&gameObject());
    return;
  }
  instance_ = this;
  gameObject().SetPersistent(true);
  BuildLayers();
}

void UIRootTwoD::BuildLayers() {
  // The first layer pointer stands for all four, since one loop fills them together.
  if (normalCanvas) return;
  static constexpr WindowType kTypes[kWindowTypeCount] = {WindowType::Normal, WindowType::Modal, WindowType::Tips,
                                                          WindowType::System};
  // Runs parallel to kTypes, and the index is also the sort order: Tips, at index 2, fills
  // tipCanvas and sorts above Modal at 1.
  engine::GameObject** slots[kWindowTypeCount] = {&normalCanvas, &modalCanvas, &tipCanvas, &systemCanvas};
  for (int i = 0; i < kWindowTypeCount; ++i) {
    const std::string_view name = WindowTypeName(kTypes[i]);
    engine::GameObject* layer = gameObject().FindChild(name);
    if (!layer) layer = engine::GameObject::Create(std::string(name), &gameObject());
    engine::RectTransform& rt = engine::RectTransform::Ensure(*layer);
    // Corner anchors with a zero size delta stretch the layer over its whole parent.
    rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt.SetSizeDelta({0.0f, 0.0f});
    rt.SetAnchoredPosition({0.0f, 0.0f});
    layer->GetOrAddComponent<engine::Canvas>()->SetSortOrder(i);
    *slots[i] = layer;
  }
}

engine::Canvas& UIRootTwoD::canvas() { return *gameObject().GetOrAddComponent<engine::Canvas>(); }

engine::GameObject* UIRootTwoD::LayerRoot(WindowType type) const {
  switch (type) {
    case WindowType::Normal: return normalCanvas;
    case WindowType::Modal: return modalCanvas;
    case WindowType::Tips: return tipCanvas;
    case WindowType::System: return systemCanvas;
  }
  return nullptr;
}

void UIRootTwoD::SortWindow(engine::GameObject* windowRoot, WindowType type) {
  engine::GameObject* layer = LayerRoot(type);
  if (!windowRoot || !layer) return;
  windowRoot->SetParent(layer);
}

}  // namespace lapyard
