#pragma once
// The wheel's result: the prize's picture and caption. Its sure and close buttons both pay
// the prize (through RewardSpinResult) and close; any other way of closing pays it too, and
// the wheel's manager pays a spin once, whatever is posted after.

#include <array>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class SpinInfo;

class SpinTipWindow : public BaseWindowWrapper<SpinTipWindow> {
 public:
  static constexpr std::string_view kName = "SpinTipWindow";
  static constexpr std::array<ChildNeed, 4> kNeeds = {
      Need<engine::Label>("Root/content/txtDes", "Label"),
      Need<engine::UiImage>("Root/content/imgIcon", "Image"),
      Need<engine::Button>("Root/btnSure", "Button"),
      Need<engine::Button>("Root/btnClose", "Button"),
  };

  void SetData(const SpinInfo* info);
  const SpinInfo* info() const { return info_; }

 protected:
  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnPreClose() override;

 private:
  void OnBtnSure();
  void OnLangChange(const MsgArgs& args);

  engine::Label* txtDes_ = nullptr;
  engine::UiImage* imgIcon_ = nullptr;
  engine::Button* btnSure_ = nullptr;
  engine::Button* btnClose_ = nullptr;
  const SpinInfo* info_ = nullptr;
};

}  // namespace lapyard
