#pragma once
// Press feedback for a button whose face is drawn by its children (a statistic button's
// background swaps with its state, a round button carries its icon): while a finger holds
// the button it shrinks a little about its pivot, and it comes back when released.
//   {"type": "PressScale"}  beside the Button; "scale" overrides the pressed size (0.92).

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Button;
}

namespace lapyard {

class PressScale : public engine::Component {
 public:
  float pressedScale = 0.92f;

  bool shrunk() const { return shrunk_; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Show(bool pressed);

  engine::Button* button_ = nullptr;
  bool shrunk_ = false;
};

engine::Component* MakePressScale(engine::GameObject& object, const nlohmann::json& entry);

}  // namespace lapyard
