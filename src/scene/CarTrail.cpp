/*
 * Runs a pooled trail from being shown on a car to its return to the pool. ShowTrail wipes and
 * starts the ribbons, ClearTrail stops them and moves the object under the pool's root, and Update
 * counts down until Park recycles it. The renderer list is gathered on first need, so the public
 * calls also work before Awake.
 */
#include "scene/CarTrail.h"

#include <cmath>
#include <string>

#include "core/base/ObjectPool.h"
#include "engine/base/FrameTime.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace lapyard {

void CarTrail::Awake() {
  delayTime = waitTime = originTime;
  Collect();
}

void CarTrail::Collect() {
  if (collected_) return;
  // Set once, so a later call cannot list the same renderers twice.
  collected_ = true;
  for (engine::GameObject* child : gameObject().children()) {
    if (auto* t = child->GetComponent<engine::TrailRenderer>()) trailList.push_back(t);
  }
}

void CarTrail::ClearRenderers() {
  Collect();
  for (engine::TrailRenderer* t : trailList) t->Clear();
}

void CarTrail::ShowTrail() {
  fading_ = false;
  ClearRenderers();
  for (engine::TrailRenderer* t : trailList) t->emitting = true;
  gameObject().SetActive(true);
}

void CarTrail::SetTrailTime(float speedTime) {
  // Written as a negation so that NaN is refused too; an infinite speed would give ribbons of zero
  // length.
  if (!(speedTime > 0.0f) || !std::isfinite(speedTime)) return;
  Collect();
  // An originTime of 1.5 at speed 2 gives 0.75 seconds.
  delayTime = originTime / speedTime;
  for (engine::TrailRenderer* t : trailList) t->time = delayTime;
}

void CarTrail::ClearTrail(bool isStationChange) {
  Collect();
  // Stopped, not wiped: what the car left on the road fades out where it lies.
  for (engine::TrailRenderer* t : trailList) t->emitting = false;
  engine::GameObject& go = gameObject();
  go.SetParent(ObjectPool::Instance().PoolTrans(), /*keepWorld=*/true);
  // An inactive trail has nothing left to fade, and would otherwise never be parked again.
  if (isStationChange || !go.activeSelf()) {
    Park();
    return;
  }
  fading_ = true;
  remaining_ = isWait ? waitTime : delayTime;
}

void CarTrail::Update() {
  if (!fading_) return;
  remaining_ -= engine::Time().deltaTime;
  if (remaining_ <= 0.0f) Park();
}

void CarTrail::Park() {
  fading_ = false;
  // Wiped before recycling, so the next user does not inherit old ribbons.
  ClearRenderers();
  ObjectPool::Instance().Recycle(&gameObject());
}

void CarTrail::Register() {
  engine::ComponentRegistry::Register(std::string(kTypeName), [](engine::GameObject& go, const nlohmann::json& e) {
    auto* t = go.AddComponent<CarTrail>();
    t->originTime = engine::TemplateFloat(e, "originTime", DEFAULT_TIME);
    return static_cast<engine::Component*>(t);
  });
}

}  // namespace lapyard
