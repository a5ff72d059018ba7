#pragma once
// The flying bonus that needs an advertisement, asked about when it is tapped: its gift, the
// gold it pays and "Collect" with the advertisement badge. Collect posts FlyBonusClick (with
// true in ultra mode, which needs no advert) and the bonus manager does the rest; closing
// without collecting may show an interstitial, as the tuning says.
//
//   WindowMgr::Instance().OpenWindow<FlyConfirmWindow>();
//   if (FlyConfirmWindow* w = FlyConfirmWindow::Instance()) w->SetData(skinIndex);

#include <array>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class FlyConfirmWindow : public BaseWindowWrapper<FlyConfirmWindow> {
 public:
  static constexpr std::string_view kName = "FlyConfirmWindow";
  static constexpr std::array<ChildNeed, 7> kNeeds = {{
      Need<engine::Label>("Root/img/gold/txtGold", "Label"),
      Need<engine::UiImage>("Root/img/imgIcon", "Image"),
      Need<engine::Button>("Root/btnCollect", "Button"),
      Need<engine::Label>("Root/btnCollect/txtCollect", "Label"),
      Need<engine::UiImage>("Root/btnCollect/imgAD", "Image"),
      Need<engine::Button>("Root/btnClose", "Button"),
      Need<engine::Label>("Root/BG/txtTitle", "Label"),
  }};
  // The caption's anchored X beside the badge, and alone.
  static constexpr float kCaptionAdX = -30.0f;
  static constexpr float kCaptionFreeX = 0.0f;

  // The look of the flyer that was tapped (0..3; another value shows the first look).
  void SetData(int skinIndex);
  bool isUltra() const { return isUltra_; }

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  void SetBadge();
  void SetTexts();
  void OnBtnCollect();
  void OnBtnClose();
  void OnLangChange(const MsgArgs& args);

  engine::Label* txtGold_ = nullptr;
  engine::UiImage* imgIcon_ = nullptr;
  engine::Button* btnCollect_ = nullptr;
  engine::Label* txtCollect_ = nullptr;
  engine::UiImage* imgAD_ = nullptr;
  engine::Button* btnClose_ = nullptr;
  engine::Label* txtTitle_ = nullptr;
  bool isUltra_ = false;
  bool needsAd_ = true;
};

}  // namespace lapyard
