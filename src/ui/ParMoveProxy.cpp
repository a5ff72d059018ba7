/*
 * Play bursts the particles if needed and starts a countdown; Update runs it down, then draws each
 * live particle towards the target on every frame. The target is held as an ObjectRef and looked
 * up again each frame, so the pull stops if it is gone.
 */
#include "ui/ParMoveProxy.h"

#include <algorithm>

#include "engine/base/FrameTime.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticles.h"

namespace lapyard {

void ParMoveProxy::Awake() { par = gameObject().GetComponent<engine::UiParticles>(); }

void ParMoveProxy::OnEnable() {
  isMove = false;
  curTime = 0;
}

void ParMoveProxy::Play(engine::GameObject* target) {
  SetTarget(target);
  Play();
}

void ParMoveProxy::SetTarget(engine::GameObject* target) {
  target_ = target ? target->Ref() : engine::ObjectRef();
}

void ParMoveProxy::Play() {
  // Particles still in flight are kept and pulled again rather than joined by a second burst.
  if (par && par->alive() == 0) par->Burst(glm::vec2(0.0f));
  isMove = false;
  curTime = 0;
  waiting_ = true;
  waitLeft_ = waitTime;
}

void ParMoveProxy::Update() {
  const float dt = engine::Time().deltaTime;
  if (waiting_) {
    waitLeft_ -= dt;
    // The frame that ends the wait goes on to move the particles, so the pull starts without an
    // idle frame.
    if (waitLeft_ > 0) return;
    waiting_ = false;
    isMove = true;
  }
  engine::GameObject* target = target_.get();
  if (!isMove || !target || !par || par->alive() == 0) return;
  const engine::RectTransform* from = engine::RectTransform::Of(gameObject());
  const engine::RectTransform* to = engine::RectTransform::Of(*target);
  if (!from || !to) return;
  curTime += dt;
  // With moveTime 1.5 and curTime 0.75, a is 0.5. A moveTime of zero or less gives 1, which puts
  // the particles on the pivot at once.
  const float a = moveTime > 0 ? std::clamp(curTime / moveTime, 0.0f, 1.0f) : 1.0f;
  // Each particle's place in the target's own space shrinks towards its pivot.
  for (int i = 0; i < par->alive(); ++i) {
    glm::vec2 q;
    if (!to->CanvasToLocal(from->LocalToCanvas(par->ParticlePosition(i)), q)) continue;
    glm::vec2 back;
    // The result is written back, so the next frame shrinks the offset already shortened by this
    // one.
    if (from->CanvasToLocal(to->LocalToCanvas(q * (1.0f - a)), back)) par->SetParticlePosition(i, back);
  }
}

engine::Component* MakeParMoveProxy(engine::GameObject& object, const nlohmann::json& entry) {
  auto* p = object.AddComponent<ParMoveProxy>();
  p->waitTime = engine::TemplateFloat(entry, "waitTime", p->waitTime);
  p->moveTime = engine::TemplateFloat(entry, "moveTime", p->moveTime);
  return p;
}

}  // namespace lapyard
