/*
 * A timer on the object periodically takes a pooled glint, parents it to a root made in Awake and
 * plays it; OnDestroy empties and destroys that root.
 */
#include "scene/CreateEffect.h"

#include <string>
#include <vector>

#include "core/base/ObjectPool.h"
#include "engine/base/FrameTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "scene/RecycleParticle.h"

namespace lapyard {

void CreateEffect::Register() {
  engine::ComponentRegistry::Register(std::string(kTypeName), [](engine::GameObject& go, const nlohmann::json& e) {
    auto* c = go.AddComponent<CreateEffect>();
    // A field missing from the template keeps its default, so time stays 2 seconds.
    c->time = engine::TemplateFloat(e, "time", c->time);
    c->pos = engine::TemplateVec3(e, "pos", c->pos);
    return static_cast<engine::Component*>(c);
  });
}

void CreateEffect::Awake() { effectRoot_ = engine::GameObject::Create("EffectRoot")->Ref(); }

void CreateEffect::OnDestroy() {
  // Glints still playing go back to the pool by themselves; only the empty root is ours.
  if (engine::GameObject* root = effectRoot_.get()) {
    // Loops over a copy, since recycling may change the root's own child list.
    for (engine::GameObject* child : std::vector<engine::GameObject*>(root->children())) {
      ObjectPool::Instance().Recycle(child);
    }
    engine::GameObject::Destroy(root);
  }
}

void CreateEffect::Update() {
  curTime_ += engine::Time().deltaTime;
  if (curTime_ < time) return;
  // The overshoot is dropped: at time 2 with 0.3 s frames, a glint comes every 2.1 s.
  curTime_ = 0.0f;
  Spawn();
}

void CreateEffect::Spawn() {
  engine::GameObject* root = effectRoot_.get();
  if (!root) return;
  engine::GameObject* light = ObjectPool::Instance().Get("Particles", kEffect, false);
  if (!light) return;  // the pool said why
  light->SetParent(root);
  const engine::GameObject& self = gameObject();
  // The offset runs along world axes: turning the object turns the glint but not its offset.
  light->SetWorldPosition(self.WorldPosition() + pos);
  light->SetWorldRotation(self.WorldRotation());
  light->GetOrAddComponent<RecycleParticle>()->Play();
}

}  // namespace lapyard
