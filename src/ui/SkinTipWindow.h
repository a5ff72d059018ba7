#pragma once
// The hint that the player owns more skins than the world on screen has cars: a skin
// waits for a car, and more cars put it on the road.

#include <array>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class SkinTipWindow : public BaseWindowWrapper<SkinTipWindow> {
 public:
  static constexpr std::string_view kName = "SkinTipWindow";
  static constexpr std::array<ChildNeed, 2> kNeeds = {{
      Need<engine::Button>("Root/btnSure", "Button"),
      Need<engine::Label>("Root/txtDes", "Label"),
  }};

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  void OnBtnSure();
  void ShowText();
  void OnLangChange(const MsgArgs& args);

  engine::Button* btnSure_ = nullptr;
  engine::Label* txtDes_ = nullptr;
};

}  // namespace lapyard
