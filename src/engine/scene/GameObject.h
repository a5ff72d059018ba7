#pragma once
// A named scene object: a node of the scene tree with a transform and components.
// Objects are made with Create and ended with Destroy; the scene owns them. A destroyed
// object leaves the tree at once and is freed by Scene::EndFrame(), so pointers taken
// during a frame stay valid until that frame ends (ObjectRef tells beyond that).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {

class GameObject {
 public:
  // A scene root when parent is null.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  static void Destroy(GameObject* object);

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  bool destroyed() const { return destroyed_; }
  ObjectRef Ref() const { return ObjectRef(alive_); }

  const std::string& name() const { return name_; }
  void SetName(std::string name);

  // --- hierarchy ---
  GameObject* parent() const { return parent_; }
  // Appends this object to parent's children (null: to the scene roots). With keepWorld the
  // world placement is kept and the local one recomputed; otherwise the local one is kept.
  void SetParent(GameObject* parent, bool keepWorld = false);
  const std::vector<GameObject*>& children() const { return children_; }
  // "a/b/c" below this object, first match by name at each step; inactive objects included.
  GameObject* Find(std::string_view path) const;
  GameObject* FindChild(std::string_view name) const;
  bool IsDescendantOf(const GameObject* ancestor) const;
  // The place among its siblings (the scene roots for a root), 0 first; -1 once destroyed.
  // In the UI later siblings draw on top of earlier ones.
  int SiblingIndex() const;
  // Moves to that place, clamped to the list; the others keep their order.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Kept alive across scene loads; the game has one scene, so this only marks the object.
  void SetPersistent(bool persistent) { persistent_ = persistent; }
  bool persistent() const { return persistent_; }

  // --- components ---
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    raw->updates_ = Component::HasOwnUpdate<T>();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  // The component T on the descendant at path; null when either is missing.
  template <class T>
  T* FindComponent(std::string_view path) const {
    GameObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  // This object first, then its descendants depth-first in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const GameObject* child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  // OnDisable/OnDestroy now, freed at the end of the frame; the object stays.
  void DestroyComponent(Component* component);
  size_t componentCount() const { return components_.size(); }
  Component* componentAt(size_t i) const { return components_[i].get(); }

  // --- transform (local to the parent) ---
  const glm::vec3& LocalPosition() const { return localPosition_; }
  const glm::quat& LocalRotation() const { return localRotation_; }
  const glm::vec3& LocalScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& q);
  // Degrees, applied as yaw (y), then pitch (x), then roll (z).
  void SetLocalEulerAngles(const glm::vec3& degrees);
  // Degrees, each in (-180, 180].
  glm::vec3 LocalEulerAngles() const;
  void SetLocalScale(const glm::vec3& s);
  // Local position and rotation to zero; scale is kept.
  void ResetLocal();

  glm::mat4 LocalMatrix() const;
  const glm::mat4& WorldMatrix() const;
  glm::vec3 WorldPosition() const;
  void SetWorldPosition(const glm::vec3& p);
  glm::quat WorldRotation() const;
  void SetWorldRotation(const glm::quat& q);

 private:
  friend class Scene;
  friend class Component;

  explicit GameObject(std::string name);
  ~GameObject();

  void Attach(std::unique_ptr<Component> component);
  std::vector<GameObject*>& SiblingList();
  void Detach();
  // Brings every component of this subtree in line with its enabled flag and activation.
  void RefreshSubtree();
  void RefreshComponents();
  static void RefreshComponent(Component& c);
  // Turns a component live or not, keeping the subtree counts of the scene's work in step.
  static void SetLive(Component& c, bool live);
  // Adds to this object's count of scene work and to every ancestor's; a change marks the
  // scene's order.
  void AddSceneWork(int delta);
  void MarkDestroyed();
  void RunDestroyHooks();
  void MarkWorldDirty();

  std::string name_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;  // owned
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<GameObject*> alive_;

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable glm::mat4 world_{1.0f};
  mutable bool worldDirty_ = true;

  // Live components in this subtree that the scene still calls (each frame, or once for
  // Start): the update order is collected only through subtrees where it is not zero, and
  // changes elsewhere leave the order alone.
  int sceneWork_ = 0;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;
};

}  // namespace engine
