#pragma once
// The settings of one window, a component on the root of its template:
//   {"type": "WindowInfo", "windowType": "Normal" | "Modal" | "Tips" | "System",
//    "openAnimType": "None" | "Position" | "Scale" | "Alpha" | "ScaleAndAlpha" | "Custom",
//    "closeAnimType": (the same names), "animTime": 0.3, "closeOnEmpty": false, "mask": false,
//    "defaultPos": [x, y, z], "openPos": [x, y, z], "group": 0}
// Every field is optional; a missing one keeps the default below.

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "ui/WindowTypes.h"

namespace lapyard {

class WindowInfo : public engine::Component {
 public:
  WindowType windowType = WindowType::Normal;
  OpenAnimType openAnimType = OpenAnimType::None;
  CloseAnimType closeAnimType = CloseAnimType::None;
  float animTime = 0.3f;      // seconds of real time, for the open and for the close
  bool closeOnEmpty = false;  // a tap on an empty part of the window closes it
  bool mask = false;          // a shared dimming mask lies under the window while it is open
  glm::vec3 defaultPos{0.0f}; // off-screen place of Position animations
  glm::vec3 openPos{0.0f};    // resting place of Position animations
  int group = 0;              // opening a window closes the others of its group; 0: no group
};

// The template factory of "WindowInfo".
engine::Component* MakeWindowInfo(engine::GameObject& object, const nlohmann::json& entry);

}  // namespace lapyard
