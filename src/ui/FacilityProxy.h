#pragma once
// A page of the facilities window. The window calls the hooks: Init once when it is made,
// OnOpen and OnClose with every open and close of the window (the pages connect their
// buttons and messages there), and OnEndOpen each time the page becomes the chosen one.

#include "engine/scene/Component.h"

namespace lapyard {

class FacilityProxy : public engine::Component {
 public:
  virtual void Init() = 0;
  virtual void OnOpen() = 0;
  virtual void OnClose() = 0;
  virtual void OnEndOpen() {}
};

}  // namespace lapyard
