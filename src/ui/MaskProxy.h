#pragma once
// The dimming layer behind the tutorial's tap hand ("Root/Mask" of the main window): its
// image "mask" shows on ShowClickHand and hides on HideClickHand while the main window is
// open.

#include "core/bus/MsgArgs.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace lapyard {

class MaskProxy : public engine::Component {
 public:
  void Init();
  void OnOpen();
  void OnClose();

  bool shown() const;

 protected:
  void OnDestroy() override;

 private:
  void OnShowClickHand(const MsgArgs& args);
  void OnHideClickHand(const MsgArgs& args);
  void Show(bool on);

  engine::ObjectRef mask_;
};

}  // namespace lapyard
