#pragma once
// The one scene of the process: its root objects, the per-frame component update and the
// end-of-frame release of what was destroyed.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Scene {
 public:
  static Scene& Get();

  const std::vector<GameObject*>& roots() const { return roots_; }
  // "root/child/grandchild"; inactive objects included.
  GameObject* Find(std::string_view path) const;

  // The first T depth-first over the roots in order; without includeInactive only objects
  // active in the hierarchy are searched.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const GameObject* root : roots_) {
      if (T* t = FindIn<T>(root, includeInactive)) return t;
    }
    return nullptr;
  }

  // Start (once) and Update of every enabled component of every active object, depth-first
  // in child order. What is created during the pass first runs on the next frame; what is
  // destroyed or disabled during it is not updated afterwards.
  void Update();
  // Frees the objects and components destroyed since the last call.
  void EndFrame();

  size_t pendingFreeCount() const { return graveyard_.size() + deadComponents_.size(); }

 private:
  friend class GameObject;
  Scene() = default;

  template <class T>
  static T* FindIn(const GameObject* o, bool includeInactive) {
    if (!includeInactive && !o->activeSelf()) return nullptr;
    if (T* t = o->GetComponent<T>()) return t;
    for (const GameObject* child : o->children()) {
      if (T* t = FindIn<T>(child, includeInactive)) return t;
    }
    return nullptr;
  }
  void Collect(const GameObject* o);
  // What the scene must still call: Update each frame, or Start once.
  static bool NeedsCalls(const Component& c) { return c.live_ && (c.updates_ || !c.started_); }
  // A component the scene calls came or went, or a subtree holding one moved: the update
  // order is collected afresh at the next Update.
  void OrderChanged() { orderDirty_ = true; }

  std::vector<GameObject*> roots_;
  std::vector<GameObject*> graveyard_;
  std::vector<GameObject*> freeing_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<std::unique_ptr<Component>> freeingComponents_;
  // The components the scene calls, in update order, kept from frame to frame: walking the
  // whole tree every frame cost more than all the station's cars. Entries stay valid while
  // the order is clean, since a component leaving the calls marks it changed and freeing
  // waits for EndFrame.
  std::vector<Component*> order_;
  bool orderDirty_ = true;
  bool updating_ = false;
};

}  // namespace engine
