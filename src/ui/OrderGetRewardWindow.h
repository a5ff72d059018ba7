#pragma once
// A finished order's reward: its diamonds, collected once by the plain button or the
// close button, or twice over after an advert.

#include <array>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/AdButton.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class OrderGetRewardWindow : public BaseWindowWrapper<OrderGetRewardWindow> {
 public:
  static constexpr std::string_view kName = "OrderGetRewardWindow";
  static constexpr std::string_view kReadySprite = "btnSure";
  static constexpr std::array<ChildNeed, 6> kNeeds = {
      Need<engine::Label>("Root/img/gold/txtGold", "Label"),
      Need<engine::UiImage>("Root/img/imgChest", "Image"),
      Need<engine::Button>("Root/btnCollect", "Button"),
      Need<engine::Button>("Root/btnNormal", "Button"),
      Need<engine::Button>("Root/btnClose", "Button"),
      Need<engine::Label>("Root/BG/txtTitle", "Label"),
  };

  bool adReady() const { return ad_.ready(); }

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void Update() override;

 private:
  // Posts CollectOrderReward [mul] and closes.
  static void Collect(int mul);
  void OnBtnAd();
  void OnBtnPlain();
  void OnLangChange(const MsgArgs& args);
  // The order moved on elsewhere (collected, extended, cancelled): nothing left to offer.
  void OnRefreshOrder(const MsgArgs& args);

  engine::Label* txtGold_ = nullptr;
  engine::Label* txtTitle_ = nullptr;
  engine::Label* txtNormal_ = nullptr;
  engine::UiImage* imgChest_ = nullptr;
  engine::Button* btnCollect_ = nullptr;
  engine::Button* btnNormal_ = nullptr;
  engine::Button* btnClose_ = nullptr;
  AdButton ad_;
};

}  // namespace lapyard
