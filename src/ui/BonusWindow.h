#pragma once
// The boost offer, opened by the boost button: the boost's time left as a bar and a
// countdown, six points for the boosts of the current series (the ones taken orange), the
// hundred diamonds a full series pays, and the advertisement button that buys another
// boost. The button is ready while an advert is ready and today's allowance of boosts is not
// used up. The window grants nothing: its button posts ShowBoostAD and the bonus manager
// shows the advert and grants the boost, which this window then shows.

#include <array>

#include <glm/glm.hpp>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/AdButton.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class BonusInfo;

class BonusWindow : public BaseWindowWrapper<BonusWindow> {
 public:
  static constexpr std::string_view kName = "BonusWindow";
  static constexpr int kPointCount = 6;
  static constexpr std::array<ChildNeed, 17> kNeeds = {{
      Need<engine::UiImage>("Root/Des/fill/imgFill", "Image"),
      Need<engine::Label>("Root/Des/fill/txtTime", "Label"),
      Need<engine::Label>("Root/Des/txtTip/txtTip", "Label"),
      Need<engine::Label>("Root/Des/imgGet/txtGet", "Label"),
      Need<engine::UiImage>("Root/Des/Point/point0", "Image"),
      Need<engine::UiImage>("Root/Des/Point/point1", "Image"),
      Need<engine::UiImage>("Root/Des/Point/point2", "Image"),
      Need<engine::UiImage>("Root/Des/Point/point3", "Image"),
      Need<engine::UiImage>("Root/Des/Point/point4", "Image"),
      Need<engine::UiImage>("Root/Des/Point/point5", "Image"),
      Need<engine::Button>("Root/btnAD", "Button"),
      Need<engine::UiImage>("Root/btnAD", "Image"),
      Need<engine::Animator>("Root/btnAD", "Animator"),
      Need<engine::Label>("Root/btnAD/txtAD", "Label"),
      Need<engine::Button>("Root/btnClose", "Button"),
      Need<engine::Label>("Root/BG/txtTitle", "Label"),
      Need<engine::Label>("Root/Des/txtLeft", "Label"),
  }};
  static constexpr std::string_view kReadySprite = "btnCollect";
  // A boost taken in the series, and one still to take.
  static constexpr glm::vec4 kPointOn{0xFA / 255.0f, 0x93 / 255.0f, 0x37 / 255.0f, 1.0f};
  static constexpr glm::vec4 kPointOff{0xA6 / 255.0f, 0xA6 / 255.0f, 0xA6 / 255.0f, 1.0f};

  bool adReady() const { return ad_.ready(); }
  // The colour of point i, as shown.
  glm::vec4 PointColour(int i) const;

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void Update() override;

 private:
  void SetTime(const BonusInfo& boost);
  void SetPoints();
  void SetTexts();
  void OnBtnAD();
  void OnBtnClose();
  void OnBonusTimeChange(const MsgArgs& args);
  void OnBoostCountChange(const MsgArgs& args);
  void OnLangChange(const MsgArgs& args);

  engine::UiImage* imgFill_ = nullptr;
  engine::Label* txtTime_ = nullptr;
  engine::Label* txtTitle_ = nullptr;
  engine::Label* txtLeft_ = nullptr;
  engine::Label* txtAD_ = nullptr;
  std::array<engine::UiImage*, kPointCount> points_{};
  engine::Button* btnAD_ = nullptr;
  engine::Button* btnClose_ = nullptr;
  AdButton ad_;
};

}  // namespace lapyard
