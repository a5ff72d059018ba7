#pragma once
// The boost button of the HUD ("Root/TopPanel/Boost"): it slides in from the left edge once
// the boost's tutorial step is reached and stays; while a boost runs it shows the time left
// under its caption. It moves down out of the bonus offer's way while an offer shows. A tap
// opens the boost offer (BonusWindow).

#include <array>

#include "core/bus/MsgArgs.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/ChildNeeds.h"

namespace lapyard {

class BonusInfo;
class TeachInfo;

class BoostPanelProxy : public engine::Component {
 public:
  // Anchored X of the button, shown and hidden; anchored Y of the widget, up and down.
  static constexpr float showX = -288.5f;
  static constexpr float hideX = -431.0f;
  static constexpr float boostUpPos = -10.0f;
  static constexpr float boostDownPos = -210.0f;
  static constexpr float SLIDE_TIME = 0.35f;
  static constexpr float MOVE_TIME = 0.25f;
  // The caption's anchored Y with the time under it, and alone.
  static constexpr float kCaptionWithTimeY = 13.5f;
  static constexpr float kCaptionAloneY = 5.2f;

  // Below "Root/TopPanel/Boost".
  static constexpr std::array<ChildNeed, 6> kNeeds = {{
      Need<BoostPanelProxy>("", "BoostPanelProxy"),
      Need<engine::RectTransform>("", "RectTransform"),
      Need<engine::Button>("btnBoost", "Button"),
      Need<engine::RectTransform>("btnBoost", "RectTransform"),
      Need<engine::Label>("btnBoost/txtTime", "Label"),
      Need<engine::RectTransform>("btnBoost/txtDes", "RectTransform"),
  }};

  void Init();
  void OnOpen();
  void OnClose();

  bool isShowBoost() const { return isShowBoost_; }
  bool sliding() const { return moveTW_.IsActive(); }
  bool moving() const { return upgradeTW_.IsActive(); }

 protected:
  void OnDestroy() override;

 private:
  void RefreshBoost();
  void ShowBoost();
  void HideBoost();
  void Refresh(const BonusInfo* info);
  void Slide(float to, bool enableAtEnd);
  void OnClick();
  void OnShowBoost(const MsgArgs& args);
  void OnMoveBoostRoot(const MsgArgs& args);
  void OnBonusTimeChange(const MsgArgs& args);
  void OnTeachChange(const MsgArgs& args);
  void OnCanShowTeach(const MsgArgs& args);
  void Connect(bool on);

  engine::RectTransform* rootRT_ = nullptr;
  engine::Button* btnBoost_ = nullptr;
  engine::RectTransform* boostRT_ = nullptr;
  engine::Label* txtTime_ = nullptr;
  engine::RectTransform* txtDesRT_ = nullptr;
  TeachInfo* teachBoost_ = nullptr;
  bool isShowBoost_ = false;
  bool connected_ = false;
  engine::Tween moveTW_, upgradeTW_;
};

}  // namespace lapyard
