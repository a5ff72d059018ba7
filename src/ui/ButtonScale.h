#pragma once
// The press and hover feedback of a button: pressed it shrinks a little, under the mouse it
// grows a little, each in a short eased tween about the button's pivot; released while it
// is still the UI's selected object it settles at the hover size, as the pointer is still
// over it. Every button of a template gets one; a template tunes it with an entry of its
// own ({"type": "ButtonScale", "showHover": false}) or leaves it out with
// {"type": "Button", "scale": false}. A button whose scale is someone else's (an animation,
// a show-and-hide of its own) is left alone: one hidden at zero size or with an animator
// when first used, or whose scale was moved by other code since this last touched it.

#include <nlohmann/json_fwd.hpp>

#include <string>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"
#include "engine/ui/PointerTarget.h"

namespace lapyard {

class ButtonScale : public engine::PointerTarget {
 public:
  ButtonScale() : PointerTarget(engine::kPointerDown | engine::kPointerUp | engine::kPointerEnter | engine::kPointerExit) {}

  engine::GameObject* tweenTarget = nullptr;  // own object when null
  std::string tweenTargetPath;                 // below the own object, found on first use
  bool showHover = true;
  glm::vec3 hover{1.03f, 1.03f, 1.03f};
  float hoverDuration = 0.2f;
  bool showPressed = true;
  glm::vec3 pressed{0.97f, 0.97f, 0.97f};
  float pressedDuration = 0.2f;

  void OnPress(bool isPressed);
  void OnHover(bool isOver);
  // The scale taken on first use: the base of every later target.
  const glm::vec3& baseScale() const { return _mScale; }

  void OnPointerDown(const engine::PointerData&) override { OnPress(true); }
  void OnPointerUp(const engine::PointerData&) override { OnPress(false); }
  void OnPointerEnter(const engine::PointerData&) override { OnHover(true); }
  void OnPointerExit(const engine::PointerData&) override { OnHover(false); }

 protected:
  void Start() override { TakeBase(); }
  void OnDestroy() override;

 private:
  void TakeBase();
  void TweenTo(const glm::vec3& scale, float duration);
  bool IsSelected() const;
  bool OwnsScale() const;

  glm::vec3 _mScale{1.0f};
  bool _mStarted = false;
  bool _isPressed = false;
  bool standAside_ = false;
  glm::vec3 lastTarget_{1.0f};
  engine::Tween tween_;
};

engine::Component* MakeButtonScale(engine::GameObject& object, const nlohmann::json& entry);
// What every Button of a template gets beside it, unless its entry says "scale": false.
void AddButtonScale(engine::GameObject& object, const nlohmann::json& entry);

}  // namespace lapyard
