#pragma once
// The two remove-ads offers: seven days without any advert, and for good. While a seven-day
// period runs its offer shows the time left (once a second) instead of the buy button; once
// the permanent kind is owned neither offer shows, and buying it closes the window.

#include <array>
#include <string>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class RemoveADWindow : public BaseWindowWrapper<RemoveADWindow> {
 public:
  static constexpr std::string_view kName = "RemoveADWindow";
  static constexpr std::array<ChildNeed, 10> kNeeds = {
      Need<engine::Label>("Root/BG/bg_7day/txtTip", "Label"),
      Need<engine::Label>("Root/BG/bg_7day/txtTime", "Label"),
      Need<engine::Button>("Root/BG/bg_7day/btnAD", "Button"),
      Need<engine::Label>("Root/BG/bg_7day/btnAD/txtPrice", "Label"),
      Need<engine::Label>("Root/BG/bg_forever/txtTip", "Label"),
      Need<engine::Label>("Root/BG/bg_forever/txtTime", "Label"),
      Need<engine::Button>("Root/BG/bg_forever/btnAD", "Button"),
      Need<engine::Label>("Root/BG/bg_forever/btnAD/txtPrice", "Label"),
      Need<engine::Button>("Root/BG/btnClose", "Button"),
      Need<engine::Label>("Root/BG/txtTitle", "Label"),
  };

  // One offer: its parts and the product it sells.
  struct Offer {
    engine::GameObject* root = nullptr;
    engine::Label* txtTip = nullptr;
    engine::Label* txtTime = nullptr;
    engine::Button* btnAD = nullptr;
    engine::Label* txtPrice = nullptr;
    std::string productId;
  };
  // "current valid time:{0}{1}" with a line break and hours:mm:ss; empty once ended.
  static std::string TimeText(int64_t seconds);

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void Update() override;

 private:
  void Refresh();
  void RefreshLimit();
  void RefreshTime();
  void OnRemoveAd(const MsgArgs& args);
  void OnLimitChange(const MsgArgs& args);
  void OnBtnLimit();
  void OnBtnForever();
  void OnBtnClose();
  void Bind(Offer& offer, std::string_view path);

  Offer limit_;
  Offer forever_;
  engine::Button* btnClose_ = nullptr;
  engine::Label* txtTitle_ = nullptr;
  float clock_ = 0;
};

}  // namespace lapyard
