#pragma once
// The controls over the skin showroom: the new-car button (the free skin once it is ready,
// otherwise an advert with the cool-down shown), the diamond button once the first world
// has nine cars, the back button to the station, and a catcher that passes presses and
// drags on to the showroom to turn its camera. While a new skin is being delivered the
// buttons wait for the delivery to end.

#include <array>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class SkinWindow : public BaseWindowWrapper<SkinWindow> {
 public:
  static constexpr std::string_view kName = "SkinWindow";
  static constexpr std::array<ChildNeed, 14> kNeeds = {{
      Need<engine::Button>("Root/btnBack", "Button"),
      Need<engine::Animator>("Root/btnBack", "Animator"),
      Need<engine::Button>("Root/btnRoot/btnNewCar", "Button"),
      Need<engine::UiImage>("Root/btnRoot/btnNewCar", "Image"),
      Need<engine::Label>("Root/btnRoot/btnNewCar/txtDes", "Label"),
      Need<engine::RectTransform>("Root/btnRoot/btnNewCar/Cold", "RectTransform"),
      Need<engine::Label>("Root/btnRoot/btnNewCar/Cold/txt", "Label"),
      Need<engine::UiImage>("Root/btnRoot/btnNewCar/Cold/imgAD", "Image"),
      Need<engine::Label>("Root/btnRoot/btnNewCar/Cold/txtTime", "Label"),
      Need<engine::RectTransform>("Root/btnRoot/btnNewCar/hand", "RectTransform"),
      Need<engine::Button>("Root/btnRoot/btnDiamond", "Button"),
      Need<engine::UiImage>("Root/btnRoot/btnDiamond", "Image"),
      Need<engine::Label>("Root/txtTip", "Label"),
      Need<engine::PointerArea>("imgCtrl", "PointerArea"),
  }};
  // The first world's cars from which skins are also sold for diamonds.
  static constexpr float DIAMOND_CAR_COUNT = 9;
  static constexpr glm::vec2 COLD_TEXT_POS{-40, 22};
  static constexpr glm::vec2 COLD_TIME_POS{-40, -16};

  // Presses on the buttons count (no delivery under way).
  bool canClick() const { return canClick_; }
  void Refresh(float seconds);

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnPreClose() override;

 private:
  void SetTexts();
  void ShowButtons();
  void SetDiamondSprite();
  void SetClicks(bool allowed);

  void OnBtnNewCar();
  void OnBtnDiamond();
  void OnBtnBack();
  void OnCtrlDown(const engine::PointerData& d);
  void OnCtrlUp(const engine::PointerData& d);
  void OnCtrlDrag(const engine::PointerData& d);

  void OnNewSkinChange(const MsgArgs& args);
  void OnShowNewCarAnimOver(const MsgArgs& args);
  void OnDiamondChange(const MsgArgs& args);
  void OnTimeChange(const MsgArgs& args);
  void OnPlusCountChange(const MsgArgs& args);
  void OnLangChange(const MsgArgs& args);

  engine::Button* btnBack_ = nullptr;
  engine::Animator* backAnim_ = nullptr;
  engine::Button* btnNewCar_ = nullptr;
  engine::UiImage* imgNewCar_ = nullptr;
  engine::Label* txtDes_ = nullptr;
  engine::RectTransform* cold_ = nullptr;
  engine::Label* coldTxt_ = nullptr;
  engine::UiImage* coldAD_ = nullptr;
  engine::Label* coldTime_ = nullptr;
  engine::RectTransform* hand_ = nullptr;
  engine::Button* btnDiamond_ = nullptr;
  engine::UiImage* imgDiamond_ = nullptr;
  engine::Label* txtTip_ = nullptr;
  engine::PointerArea* ctrl_ = nullptr;
  bool canClick_ = true;
};

}  // namespace lapyard
