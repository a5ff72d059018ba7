#pragma once
// One shared dimming mask ("WindowMask" template). Masks are made when no free one is left
// and never destroyed; an open masked window holds one, lying directly under it.

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "ui/WindowTypes.h"

namespace lapyard {

class MaskItemView {
 public:
  explicit MaskItemView(engine::GameObject* itemGO);

  engine::GameObject* ItemGO() const { return item_.get(); }
  UIMaskState State = UIMaskState::None;

  // Under the window: in its layer, just before it.
  void SetData(engine::GameObject* windowRoot);
  // Free again; the object stays where it is, hidden, until it is reused.
  void ClearData();

 private:
  engine::ObjectRef item_;
};

}  // namespace lapyard
