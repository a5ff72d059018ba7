#pragma once
// A reference to a GameObject that can tell when the object is gone. Holders that keep an
// object across frames without owning it (the object pool, views, bus receivers) use it
// instead of a raw pointer: once the object is destroyed, get() is null, and it stays null
// after the memory is freed at the end of the frame.

#include <memory>

namespace engine {

class GameObject;

class ObjectRef {
 public:
  ObjectRef() = default;

  GameObject* get() const { return slot_ ? *slot_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  GameObject* operator->() const { return get(); }

 private:
  friend class GameObject;
  explicit ObjectRef(std::shared_ptr<GameObject* const> slot) : slot_(std::move(slot)) {}
  std::shared_ptr<GameObject* const> slot_;
};

}  // namespace engine
