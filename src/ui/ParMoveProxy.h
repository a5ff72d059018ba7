#pragma once
// Pulls a UI particle effect's particles into a target element: once played towards a
// target, the particles fly as their effect makes them for `waitTime` seconds of game time,
// then close in on the target's pivot over `moveTime` seconds, each frame a growing share
// of the way, and sit on it at the end. For a template to bind to an event, e.g. sparks
// that gather on a counter; {"type": "ParMoveProxy", "waitTime": 0.5, "moveTime": 1.5}
// beside the UiParticles.

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class RectTransform;
class UiParticles;
}

namespace lapyard {

class ParMoveProxy : public engine::Component {
 public:
  float waitTime = 0.5f;
  float moveTime = 1.5f;

  void Play(engine::GameObject* target);
  void SetTarget(engine::GameObject* target);
  // Bursts the effect when it has nothing flying, and starts the wait before the pull.
  void Play();
  // The wait is over and the pull has begun.
  bool IsPlayOver() const { return isMove; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::UiParticles* par = nullptr;
  engine::ObjectRef target_;
  bool isMove = false;
  bool waiting_ = false;
  float waitLeft_ = 0;
  float curTime = 0;
};

engine::Component* MakeParMoveProxy(engine::GameObject& object, const nlohmann::json& entry);

}  // namespace lapyard
