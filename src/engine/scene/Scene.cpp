#include "engine/scene/Scene.h"

#include <utility>

#include "engine/base/Log.h"

namespace engine {

Scene& Scene::Get() {
  // Leaked on purpose: components' destructors must not run at static-destruction time,
  // after the log and the store they may touch are gone.
  static Scene* scene = new Scene();
  return *scene;
}

GameObject* Scene::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  if (first.empty()) return nullptr;
  for (GameObject* root : roots_) {
    if (root->name() != first) continue;
    if (slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
  }
  return nullptr;
}

void Scene::Collect(const GameObject* o) {
  if (!o->activeSelf() || o->sceneWork_ == 0) return;
  for (const auto& c : o->components_) {
    if (NeedsCalls(*c)) order_.push_back(c.get());
  }
  for (const GameObject* child : o->children_) Collect(child);
}

void Scene::Update() {
  if (updating_) {
    Log::Error("Scene.Update called from inside the scene update");
    return;
  }
  updating_ = true;
  if (orderDirty_) {
    orderDirty_ = false;
    order_.clear();
    for (const GameObject* root : roots_) Collect(root);
  }
  // Every Start of the frame before any Update, so an Update may rely on the others' Start.
  // A change made by a hook marks the order for the next frame and leaves this pass's list
  // alone; its entries stay allocated all frame (freeing waits for EndFrame), so the checks
  // are safe.
  for (Component* c : order_) {
    if (c->live_ && !c->started_) {
      c->started_ = true;
      // One without an Update of its own is done with the scene once started.
      if (!c->updates_) c->owner_->AddSceneWork(-1);
      c->Start();
    }
  }
  for (Component* c : order_) {
    if (c->live_ && c->started_ && c->updates_) c->Update();
  }
  updating_ = false;
}

void Scene::EndFrame() {
  if (updating_) {
    Log::Error("Scene.EndFrame called from inside the scene update");
    return;
  }
  // Swap first: a destructor that destroys something else only queues it for next time.
  // Loose components go before objects, as their owner may be among the objects.
  std::swap(deadComponents_, freeingComponents_);
  freeingComponents_.clear();
  std::swap(graveyard_, freeing_);
  for (GameObject* o : freeing_) delete o;
  freeing_.clear();
}

}  // namespace engine
