#pragma once
// A behaviour attached to a GameObject. The scene drives the hooks:
//   Awake     once, when the component is first on an object that is active in the hierarchy
//   OnEnable  whenever it becomes enabled while its object is active in the hierarchy
//   OnDisable the reverse (also just before OnDestroy when it was enabled)
//   Start     once, before its first Update
//   Update    once per frame while enabled and active (reads engine::Time())
//   OnDestroy once, when it or its object is destroyed, if Awake ran

#include <type_traits>

namespace engine {

class GameObject;
class Scene;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Destroyed components stay allocated until the end of the frame and get no more hooks.
  bool destroyed() const { return destroyed_; }
  // Enabled, awake and on an object active in the hierarchy: the component gets Update.
  bool isActiveAndEnabled() const { return live_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  // Whether the class has an Update of its own: most components only react to hooks and
  // messages, and calling the empty one for each of them every frame was a third of the
  // scene's cost.
  bool updates_ = true;

  template <class T>
  static constexpr bool HasOwnUpdate() {
    // Named from here, an Update that only this base declares is reachable and keeps the
    // base's member type; a class that declares its own either changes the type or hides it.
    if constexpr (requires { &T::Update; }) {
      return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    } else {
      return true;
    }
  }
};

}  // namespace engine
