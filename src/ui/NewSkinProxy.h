#pragma once
// The new-skin button of the top panel ("btnNewCar"): the time until the free skin, or an
// invitation and a pulse once it is ready. A tap leaves the main window for the skin
// window. The top panel hands it its Init, OnOpen and OnClose.

#include "core/bus/MsgArgs.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class Label;
}  // namespace engine

namespace lapyard {

class NewSkinProxy : public engine::Component {
 public:
  void Init();
  void OnOpen();
  void OnClose();
  // The button has just come on screen: its pulse starts again when the skin is ready.
  void CheckAnim();
  void Refresh();

  bool pulsing() const { return isShowAnim; }

 protected:
  void OnDestroy() override;

 private:
  void OnBtnNewCar();
  void OnRefresh(const MsgArgs& args);

  engine::Button* btnNewCar = nullptr;
  engine::Animator* animSkin = nullptr;
  engine::Label* txtTime = nullptr;
  bool isShowAnim = false;
};

}  // namespace lapyard
