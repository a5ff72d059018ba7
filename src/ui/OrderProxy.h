#pragma once
// The order button of the HUD ("Order" in the top panel): while an order runs it shows the
// task of the world on screen (its flag, how much of it is driven, the time left); once the
// order is done it calls for the reward, once out of time for more time. With no order
// taken it is away. It slides down into place when it comes, and a tap opens the order
// window of the state. The top panel calls Init, OnOpen and OnClose.
//
// The button hangs below its pivot, so its anchored Y (HIDE_POS, SHOW_POS) moves it from
// just above the screen's top edge to just below the head.

#include <array>
#include <string_view>

#include "core/bus/MsgArgs.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/ChildNeeds.h"

namespace lapyard {

class OrderTaskInfo;

class OrderProxy : public engine::Component {
 public:
  static constexpr float SHOW_POS = 658.5f;
  static constexpr float HIDE_POS = 800.0f;
  static constexpr float MOVE_TIME = 0.35f;

  static constexpr std::array<ChildNeed, 10> kNeeds = {{
      Need<engine::Button>("", "Button"),
      Need<engine::RectTransform>("", "RectTransform"),
      Need<engine::RectTransform>("orderBG", "RectTransform"),
      Need<engine::Label>("orderBG/txtTime", "Label"),
      Need<engine::Label>("orderBG/txtProgress", "Label"),
      Need<engine::UiImage>("orderBG/imgFill", "Image"),
      Need<engine::UiImage>("orderBG/icon/imgWorld", "Image"),
      Need<engine::RectTransform>("getReward", "RectTransform"),
      Need<engine::RectTransform>("addTime", "RectTransform"),
      Need<engine::Label>("getReward/txtDes", "Label"),
  }};

  void Init();
  void OnOpen();
  void OnClose();

  bool sliding() const { return moveTW.IsActive(); }

 protected:
  void OnDestroy() override;

 private:
  void Refresh();
  void ShowOrder();
  void HideOrder();
  void SetData();
  void ShowTask(const OrderTaskInfo& task);
  void ShowTime(float seconds);
  void ShowGroup(const engine::ObjectRef& group);
  void Connect(bool on);

  void OnBtnOrder();
  void OnRefreshOrder(const MsgArgs& args);
  void OnOrderTimeChange(const MsgArgs& args);
  void OnOrderTaskCountChange(const MsgArgs& args);
  void OnLangChange(const MsgArgs& args);

  engine::Button* btnOrder = nullptr;
  engine::RectTransform* rt = nullptr;
  engine::Label* txtTime = nullptr;
  engine::Label* txtCount = nullptr;
  engine::Label* txtReward = nullptr;
  engine::Label* txtAddTime = nullptr;
  engine::UiImage* imgFill = nullptr;
  engine::UiImage* imgWorld = nullptr;
  engine::ObjectRef doingGO, doneGO, outTimeGO;
  engine::Tween moveTW;
  // The whole seconds the time text shows: it is rewritten when they change, not per frame.
  int64_t shownSeconds_ = -1;
  bool connected_ = false;
};

}  // namespace lapyard
