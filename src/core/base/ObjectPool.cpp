#include "core/base/ObjectPool.h"

#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"

namespace lapyard {

using engine::GameObject;

void ObjectPool::Init() { PoolTrans(); }

GameObject* ObjectPool::PoolTrans() {
  // Made again if someone destroyed it; its parked objects went with it.
  if (!poolTrans_) poolTrans_ = GameObject::Create("Pool")->Ref();
  return poolTrans_.get();
}

const nlohmann::json* ObjectPool::Template(std::string_view path, std::string_view name) {
  resource_.assign(path);
  resource_ += '/';
  resource_ += name;
  if (auto it = goDic_.find(resource_); it != goDic_.end()) return it->second;
  const nlohmann::json* t = engine::Resources::LoadTemplate(resource_);
  if (t) goDic_.emplace(resource_, t);
  return t;
}

GameObject* ObjectPool::GetGO(std::string_view path, std::string_view name, GameObject* parent, bool isReset) {
  if (parent && parent->destroyed()) {
    engine::Log::Error("ObjectPool: the parent for " + std::string(name) + " is destroyed");
    return nullptr;
  }
  instance_.assign(name);
  instance_ += "(Clone)";
  GameObject* o = nullptr;
  if (auto it = poolDic_.find(instance_); it != poolDic_.end()) {
    auto& parked = it->second;
    // An entry destroyed since it was parked gives null and is dropped.
    while (!o && !parked.empty()) o = parked.PopFront().get();
  }
  if (o) {
    o->SetParent(parent);
  } else {
    const nlohmann::json* t = Template(path, name);
    if (!t) {
      engine::Log::Error("ObjectPool: no template at " + resource_);
      return nullptr;
    }
    // Built inactive so its components wake up already named and placed.
    o = engine::InstantiateTemplate(*t, parent, resource_, /*leaveInactive=*/true);
    if (!o) return nullptr;  // the template's own error line says why
  }
  if (o->name() != instance_) o->SetName(instance_);
  if (isReset) o->ResetLocal();
  o->SetActive(true);
  return o;
}

GameObject* ObjectPool::Get(std::string_view path, std::string_view name, bool isReset) {
  return GetGO(path, name, PoolTrans(), isReset);
}

GameObject* ObjectPool::Recycle(GameObject* o, bool /*isResetParent*/) {
  if (!o) return nullptr;
  if (o->destroyed()) {
    engine::Log::Warning("ObjectPool: " + o->name() + " is destroyed and cannot be parked");
    return o;
  }
  // A parked object must not keep moving: whoever gets it next starts from rest.
  engine::Tweens::Main().KillTarget(o);
  auto it = poolDic_.find(o->name());
  if (it == poolDic_.end()) it = poolDic_.emplace(o->name(), ParkedQueue{}).first;
  ParkedQueue& parked = it->second;
  // Pruned here, where the list is walked anyway, so dead entries do not pile up.
  parked.DropDestroyed();
  if (!parked.Contains(o)) parked.PushBack(o->Ref());
  o->SetParent(PoolTrans());
  o->SetActive(false);
  return o;
}

size_t ObjectPool::ParkedCount(std::string_view instanceName) const {
  auto it = poolDic_.find(instanceName);
  if (it == poolDic_.end()) return 0;
  return it->second.LiveCount();
}

}  // namespace lapyard
