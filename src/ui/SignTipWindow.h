#pragma once
// The sign-in reward just collected: the day's picture and the amount, diamonds or skin
// levels. Only shows what was paid; the sign-in paid it already.

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class SignInfo;

class SignTipWindow : public BaseWindowWrapper<SignTipWindow> {
 public:
  static constexpr std::string_view kName = "SignTipWindow";
  static constexpr std::array<ChildNeed, 4> kNeeds = {
      Need<engine::UiImage>("Root/img/imgIcon", "Image"),
      Need<engine::Label>("Root/img/txtGold", "Label"),
      Need<engine::UiImage>("Root/img/txtGold/imgGold", "Image"),
      Need<engine::Button>("Root/btnSure", "Button"),
  };

  // False (logged "SignInfo is null!") without a day: the window is not to be opened.
  bool SetData(const SignInfo* info, double rewardNum);
  bool diamond() const { return diamond_; }

 protected:
  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  void OnBtnSure();

  engine::UiImage* imgIcon_ = nullptr;
  engine::Label* txtGold_ = nullptr;
  engine::UiImage* imgGold_ = nullptr;
  engine::Button* btnSure_ = nullptr;
  bool diamond_ = false;
};

}  // namespace lapyard
