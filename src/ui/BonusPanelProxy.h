#pragma once
// The bonus offer of the HUD ("Root/TopPanel/Bonus"): a round button that pops up when the
// bonus manager offers its speed, double-gold or double-experience bonus, in that bonus's
// colours, icon and caption ("Speed x2"), with a ring that empties as the offer's time runs
// out and an advertisement badge when taking it needs one. The first offer is free, and a
// hand points at it until it is taken.
//
// A tap on a free offer starts the bonus at once. Otherwise it asks for the advertisement,
// and the offer stays on screen until the bonus is granted (the grant hides it, as every
// granted bonus ends the offer): an advert that fails or is skipped leaves the offer as it
// was, for the rest of its time.
//
// The colours per offer are authored with the template:
//   {"type": "BonusPanelProxy", "bottomColor": [c0, c1, c2], "lightColor": [...],
//    "fillBottomColor": [...], "fillColor": [...]}   (each three colours, speed, gold, exp)

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include <glm/glm.hpp>

#include "core/bus/MsgArgs.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "services/AdType.h"
#include "ui/ChildNeeds.h"

namespace lapyard {

class BonusInfo;

class BonusPanelProxy : public engine::Component {
 public:
  static constexpr float ANIM_TIME = 0.3f;
  static constexpr float SHOW_SCALE = 1.4f;
  static constexpr int kLooks = 3;
  // The caption's anchored X: centred when free, beside the badge when not.
  static constexpr float kCaptionFreeX = 0.0f;
  static constexpr float kCaptionAdX = 14.0f;
  static constexpr std::array<std::string_view, kLooks> strDesList = {"Speed", "Coins", "Exp"};
  static constexpr std::array<std::string_view, kLooks> spIconList = {"BonusSpeed", "BonusGold", "BonusEXP"};

  // Below "Root/TopPanel/Bonus".
  static constexpr std::array<ChildNeed, 12> kNeeds = {{
      Need<BonusPanelProxy>("", "BonusPanelProxy"),
      Need<engine::Button>("itemView", "Button"),
      Need<engine::RectTransform>("itemView", "RectTransform"),
      Need<engine::UiImage>("itemView/imgBottom", "Image"),
      Need<engine::UiImage>("itemView/imgLight", "Image"),
      Need<engine::UiImage>("itemView/imgFillBottom", "Image"),
      Need<engine::UiImage>("itemView/imgFill", "Image"),
      Need<engine::UiImage>("itemView/imgIcon", "Image"),
      Need<engine::UiImage>("itemView/imgDes", "Image"),
      Need<engine::UiImage>("itemView/imgDes/Image", "Image"),
      Need<engine::Label>("itemView/imgDes/txtDes", "Label"),
      Need<engine::RectTransform>("itemView/hand", "RectTransform"),
  }};

  using Colours = std::array<glm::vec4, kLooks>;
  Colours bottomColor{glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f)};
  Colours lightColor{glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f)};
  Colours imgFillBottomColor{glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f)};
  Colours imgFillColor{glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f)};

  void Init();
  void OnOpen();
  void OnClose();

  // The look an offer of this type takes: 2 experience, 1 double gold, 0 anything else.
  static int DisplayIndex(AdType type);
  // The first, free offer has not been taken yet.
  static bool IsFree();

  // Shows the offer of this type.
  void SetData(AdType type);
  const BonusInfo* bonusInfo() const { return bonusInfo_; }
  bool isFree() const { return isFree_; }
  int tempIndex() const { return tempIndex_; }
  // The offer is on screen or popping up (not hidden, not shrinking away).
  bool showing() const { return showing_; }

 protected:
  void OnDestroy() override;

 private:
  void ShowBonus();
  void HideBonus();
  void SetCaption();
  void OnClick();
  void OnShowBonusView(const MsgArgs& args);
  void OnHideBonusView(const MsgArgs& args);
  void OnHideBtnBonus(const MsgArgs& args);
  void OnFreeStateChange(const MsgArgs& args);
  void OnRefreshBonusProgress(const MsgArgs& args);
  void OnLangChange(const MsgArgs& args);
  void Connect(bool on);

  engine::Button* btnBonus_ = nullptr;
  engine::RectTransform* bonusRT_ = nullptr;
  engine::UiImage* imgBottom_ = nullptr;
  engine::UiImage* imgLight_ = nullptr;
  engine::UiImage* imgFillBottom_ = nullptr;
  engine::UiImage* imgFill_ = nullptr;
  engine::UiImage* imgIcon_ = nullptr;
  engine::UiImage* imgAD_ = nullptr;
  engine::Label* txtDes_ = nullptr;
  engine::GameObject* teachGO_ = nullptr;

  BonusInfo* bonusInfo_ = nullptr;
  bool isFree_ = false;
  int tempIndex_ = 0;
  bool showing_ = false;
  bool connected_ = false;
  engine::Tween scaleTW_;
};

engine::Component* MakeBonusPanelProxy(engine::GameObject& object, const nlohmann::json& entry);

}  // namespace lapyard
