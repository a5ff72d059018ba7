#pragma once
// The lucky wheel: six slices laid out from the wheel's segments, an advert button (six a
// day) and a diamond button (the first spin free). A spin turns the wheel three times round
// and on to its result in 3 s, then the result window shows the prize; closing that pays
// it. While the wheel turns the buttons and the close only show a short busy tip, so the
// turn always ends and the result window always opens.
//
//   WindowMgr::Instance().OpenWindow<SpinWindow>();

#include <array>
#include <memory>
#include <vector>

#include "core/bus/MsgArgs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class SpinInfo;

// One slice of the wheel: its count and icon.
class SpinView {
 public:
  void Bind(engine::GameObject& item);
  void SetData(const SpinInfo& info, double spinGold);
  engine::GameObject* item() const { return item_; }

 private:
  engine::GameObject* item_ = nullptr;
  engine::Label* txtCount_ = nullptr;
  engine::UiImage* imgIcon_ = nullptr;
};

class SpinWindow : public BaseWindowWrapper<SpinWindow> {
 public:
  static constexpr std::string_view kName = "SpinWindow";
  static constexpr std::string_view kSliceTemplate = "Root/imgSpin/reward/item";
  static constexpr std::array<ChildNeed, 16> kNeeds = {
      Need<engine::RectTransform>("Root/imgSpin", "RectTransform"),
      Need<engine::RectTransform>("Root/imgSpin/reward", "RectTransform"),
      Need<engine::Label>("Root/imgSpin/reward/item/txtCount", "Label"),
      Need<engine::UiImage>("Root/imgSpin/reward/item/imgIcon", "Image"),
      Need<engine::Button>("Root/btnClose", "Button"),
      Need<engine::Button>("Root/btnPay/btnAD", "Button"),
      Need<engine::UiImage>("Root/btnPay/btnAD", "Image"),
      Need<engine::Label>("Root/btnPay/btnAD/txtAD", "Label"),
      Need<engine::Label>("Root/btnPay/btnAD/txtFreeCount", "Label"),
      Need<engine::Button>("Root/btnPay/btnDiamond", "Button"),
      Need<engine::UiImage>("Root/btnPay/btnDiamond", "Image"),
      Need<engine::Label>("Root/btnPay/btnDiamond/txtDiamond", "Label"),
      Need<engine::RectTransform>("Root/btnPay/btnDiamond/imgDiamond", "RectTransform"),
      Need<engine::RectTransform>("Root/btnPay/btnDiamond/hand", "RectTransform"),
      Need<engine::RectTransform>("Root/tip", "RectTransform"),
      Need<engine::Label>("Root/tip/txtTip", "Label"),
  };
  static constexpr float kTurnSeconds = 3.0f;
  static constexpr float kFullTurns = 1080.0f;
  static constexpr float kBusyTipSeconds = 1.0f;

  bool isSpin() const { return isSpin_; }
  // The wheel's angle about its centre, degrees, counted on through the turns.
  float angle() const { return angle_; }
  int lastIndex() const { return lastIndex_; }
  size_t sliceCount() const { return views_.size(); }

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void BuildSlices();
  void RefreshBtn();
  void SpinTo(const SpinInfo* info);
  void SetAngle(float z);
  void ShowBusyTip();
  void OnBtnAD();
  void OnBtnDiamond();
  void OnBtnClose();
  void OnRefresh(const MsgArgs& args);
  void OnRewardSpin(const MsgArgs& args);
  void OnLangChange(const MsgArgs& args);

  engine::RectTransform* imgSpin_ = nullptr;
  engine::RectTransform* reward_ = nullptr;
  engine::Button* btnClose_ = nullptr;
  engine::Button* btnAD_ = nullptr;
  engine::UiImage* imgAD_ = nullptr;
  engine::Label* txtAD_ = nullptr;
  engine::Label* txtFreeCount_ = nullptr;
  engine::Button* btnDiamond_ = nullptr;
  engine::UiImage* imgBtnDiamond_ = nullptr;
  engine::Label* txtDiamond_ = nullptr;
  engine::GameObject* imgDiamond_ = nullptr;
  engine::GameObject* hand_ = nullptr;
  engine::GameObject* tip_ = nullptr;
  engine::Label* txtTip_ = nullptr;
  std::vector<std::unique_ptr<SpinView>> views_;
  engine::Tween turn_;
  float angle_ = 0;
  int lastIndex_ = 0;
  bool isSpin_ = false;
  float secondTimer_ = 0;
  float tipTimer_ = 0;
};

}  // namespace lapyard
