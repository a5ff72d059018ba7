/*
 * Scales a button about a base size in answer to pointer events. Each event makes sure the base is
 * taken, picks a multiple of it and passes that to TweenTo, which starts nothing once OwnsScale
 * finds the scale in other hands. The two functions at the end attach the component from template
 * entries.
 */
#include "ui/ButtonScale.h"

#include <cmath>

#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace lapyard {

// Runs once, from Start or the first pointer event, whichever comes first. Taking the base again
// in mid-press would make the shrunken size the new base, and the button would drift smaller.
void ButtonScale::TakeBase() {
  if (_mStarted) return;
  _mStarted = true;
  if (!tweenTarget && !tweenTargetPath.empty()) tweenTarget = gameObject().Find(tweenTargetPath);
  if (!tweenTarget) tweenTarget = &gameObject();
  _mScale = tweenTarget->LocalScale();
  lastTarget_ = _mScale;
  // Decided once and never cleared: a target that starts at zero width or height is left alone
  // even after it grows.
  const bool degenerate = std::abs(_mScale.x) < 1e-4f || std::abs(_mScale.y) < 1e-4f;
  standAside_ = degenerate || tweenTarget->GetComponent<engine::Animator>() != nullptr;
}

// A running tween counts as ours, since its halfway values match neither stored scale. At rest,
// each axis must lie within 1e-4 of the last target or the base.
bool ButtonScale::OwnsScale() const {
  if (standAside_) return false;
  if (tween_.IsActive()) return true;
  const glm::vec3 now = tweenTarget->LocalScale();
  const auto near = [&](const glm::vec3& v) { return glm::all(glm::lessThan(glm::abs(now - v), glm::vec3(1e-4f))); };
  return near(lastTarget_) || near(_mScale);
}

void ButtonScale::OnDestroy() { tween_.Kill(); }

// The selected object lives with the UI system of the canvas this button is drawn on.
bool ButtonScale::IsSelected() const {
  for (const engine::GameObject* o = &gameObject(); o; o = o->parent()) {
    if (const auto* canvas = o->GetComponent<engine::Canvas>(); canvas && canvas->system()) {
      return canvas->system()->selected() == &gameObject();
    }
  }
  return false;
}

void ButtonScale::TweenTo(const glm::vec3& scale, float duration) {
  if (!OwnsScale()) return;
  // Kill must follow the ownership check: stopped halfway from 1 to 0.97, the scale 0.985 would
  // look like someone else's.
  tween_.Kill();
  lastTarget_ = scale;
  tween_ = engine::Tweens::Main().Scale(tweenTarget, scale, duration).SetEase(engine::Ease::InOutQuad);
}

void ButtonScale::OnPress(bool isPressed) {
  TakeBase();
  // Recorded before the early return, so a release while disabled still clears the flag and
  // hovering works again.
  _isPressed = isPressed;
  if (!enabled() || !showPressed) return;
  // With a base of 2 and the default factors, a press goes to 1.94, and a release to 2.06 if
  // selected, otherwise to 2.
  const glm::vec3 to = isPressed ? _mScale * pressed : IsSelected() ? _mScale * hover : _mScale;
  TweenTo(to, pressedDuration);
}

void ButtonScale::OnHover(bool isOver) {
  TakeBase();
  if (!enabled() || !showHover || _isPressed) return;
  TweenTo(isOver ? _mScale * hover : _mScale, hoverDuration);
}

engine::Component* MakeButtonScale(engine::GameObject& object, const nlohmann::json& entry) {
  // The Button before it made one already; this entry tunes it.
  auto* s = object.GetOrAddComponent<ButtonScale>();
  s->showHover = engine::TemplateBool(entry, "showHover", s->showHover);
  s->showPressed = engine::TemplateBool(entry, "showPressed", s->showPressed);
  s->hover = engine::TemplateVec3(entry, "hover", s->hover);
  s->pressed = engine::TemplateVec3(entry, "pressed", s->pressed);
  s->hoverDuration = engine::TemplateFloat(entry, "hoverDuration", s->hoverDuration);
  s->pressedDuration = engine::TemplateFloat(entry, "pressedDuration", s->pressedDuration);
  s->tweenTargetPath = engine::TemplateString(entry, "tweenTarget", s->tweenTargetPath);
  return s;
}

void AddButtonScale(engine::GameObject& object, const nlohmann::json& entry) {
  if (engine::TemplateBool(entry, "scale", true)) object.GetOrAddComponent<ButtonScale>();
}

}  // namespace lapyard
