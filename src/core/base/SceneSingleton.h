#pragma once
// The base of the few components that must sit on a scene object and be reachable from
// anywhere (Launch, CoDelegator, the sound player, the skin showroom). Each T declares
//   static constexpr std::string_view kTypeName = "CoDelegator";
// which names the object made for it when none exists.

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace lapyard {

template <class T>
class SceneSingleton : public engine::Component {
 public:
  // The stored instance; else one found in the scene; else a new object named kTypeName
  // carrying a new T.
  static T& Instance() {
    if (!HasInstance()) {
      instance_ = engine::Scene::Get().FindObjectOfType<T>();
      if (!instance_) {
        engine::GameObject* object = engine::GameObject::Create(std::string(T::kTypeName));
        // Its Awake claims the slot already; the assignment covers a T that overrides Awake.
        instance_ = object->AddComponent<T>();
      }
    }
    return *instance_;
  }
  static bool HasInstance() { return instance_ && !instance_->destroyed(); }

  ~SceneSingleton() override {
    if (instance_ == this) instance_ = nullptr;
  }

 protected:
  void Awake() override { ClaimInstance(); }

  // Takes the slot when it is free. A second instance gives way: only the duplicate
  // component goes, never its object, which may be the start-up object carrying others.
  bool ClaimInstance() {
    if (!HasInstance()) instance_ = static_cast<T*>(this);
    if (instance_ == this) return true;
    engine::Log::Warning("has instance destory " + std::string(T::kTypeName));
    gameObject().DestroyComponent(this);
    return false;
  }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace lapyard
