#pragma once
// Scene objects made from templates by name and reused: cars, customers, trails, effects
// and floating texts are parked on Recycle and handed out again by the next Get of the same
// name instead of being built anew.

#include <charconv>
#include <concepts>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "core/base/ParkedQueue.h"
#include "core/base/Singleton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace lapyard {

class ObjectPool : public Singleton<ObjectPool> {
 public:
  // Creates the "Pool" root that parked objects wait under.
  void Init();

  // An active object made from the template `name` in the resource folder `path`, placed
  // under parent (null: a scene root) and named name + "(Clone)". A parked one of that name
  // is handed out first. With isReset its local position and rotation are zeroed. Null
  // when the template is missing or the parent is destroyed (one error line).
  engine::GameObject* GetGO(std::string_view path, std::string_view name, engine::GameObject* parent, bool isReset);
  engine::GameObject* Get(std::string_view path, std::string_view name, engine::GameObject* parent, bool isReset) {
    return GetGO(path, name, parent, isReset);
  }
  // The same under the pool root.
  engine::GameObject* Get(std::string_view path, std::string_view name, bool isReset);
  // A parent pointer must never turn silently into isReset.
  engine::GameObject* Get(std::string_view path, std::string_view name, engine::GameObject* parent) = delete;

  // Template names that are numbers ("View_" folders use plain indices).
  template <std::integral I>
  engine::GameObject* GetGO(std::string_view path, I name, engine::GameObject* parent, bool isReset) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, name);
    return GetGO(path, std::string_view(buf, static_cast<size_t>(r.ptr - buf)), parent, isReset);
  }
  template <std::integral I>
  engine::GameObject* Get(std::string_view path, I name, engine::GameObject* parent, bool isReset) {
    return GetGO(path, name, parent, isReset);
  }
  template <std::integral I>
  engine::GameObject* Get(std::string_view path, I name, bool isReset) {
    return GetGO(path, name, PoolTrans(), isReset);
  }
  template <std::integral I>
  engine::GameObject* Get(std::string_view path, I name, engine::GameObject* parent) = delete;

  // Parks o for reuse: deactivated, under the pool root, listed under its current name.
  // Always under the pool root, whatever isResetParent says, so that destroying o's old
  // parent cannot take a parked object with it. Parking an object twice lists it once.
  engine::GameObject* Recycle(engine::GameObject* o, bool isResetParent = true);

  engine::GameObject* PoolTrans();
  engine::GameObject* GetTrans() { return PoolTrans(); }

  // Parked objects listed under an instance name (destroyed ones not counted).
  size_t ParkedCount(std::string_view instanceName) const;

 private:
  friend class Singleton<ObjectPool>;
  ObjectPool() = default;

  const nlohmann::json* Template(std::string_view path, std::string_view name);

  std::map<std::string, ParkedQueue, std::less<>> poolDic_;
  // Keyed by the full resource name: two folders may hold templates of the same name.
  std::map<std::string, const nlohmann::json*, std::less<>> goDic_;
  engine::ObjectRef poolTrans_;
  // Scratch names, kept for their capacity.
  std::string instance_;
  std::string resource_;
};

}  // namespace lapyard
