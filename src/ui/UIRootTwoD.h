#pragma once
// The root of the game's UI: a canvas with four layer roots, one per WindowType, drawn
// from Normal (lowest) to System (highest). Within a layer, later windows draw on top.
// The app adds canvas() to its UiSystem; made on first use and kept for the process.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/WindowTypes.h"

namespace lapyard {

class UIRootTwoD : public engine::Component {
 public:
  // The root in the scene, or a new one named "UIRoot".
  static UIRootTwoD& Instance();
  ~UIRootTwoD() override;

  engine::GameObject* normalCanvas = nullptr;
  engine::GameObject* modalCanvas = nullptr;
  engine::GameObject* tipCanvas = nullptr;
  engine::GameObject* systemCanvas = nullptr;

  engine::Canvas& canvas();
  // Null for a value outside the four.
  engine::GameObject* LayerRoot(WindowType type) const;
  // Makes the window a child of its layer, keeping its local placement; a type outside the
  // four does nothing.
  void SortWindow(engine::GameObject* windowRoot, WindowType type);

 protected:
  void Awake() override;

 private:
  void BuildLayers();
  static inline UIRootTwoD* instance_ = nullptr;
};

}  // namespace lapyard
