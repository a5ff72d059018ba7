#pragma once
// Shown once, after the first new skin: how much more a car with a new skin earns. Its
// close, whichever way, lets the cars take up their skins.

#include <array>
#include <string>
#include <string_view>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class NewCarWindow : public BaseWindowWrapper<NewCarWindow> {
 public:
  static constexpr std::string_view kName = "NewCarWindow";
  static constexpr std::array<ChildNeed, 2> kNeeds = {{
      Need<engine::Label>("Root/img/gold/txtDes", "Label"),
      Need<engine::Button>("Root/btnSure", "Button"),
  }};

  // The percentage, as text ("10").
  void SetData(std::string_view str);

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnPreClose() override;

 private:
  void ShowText();
  void OnBtnSure();
  void OnLangChange(const MsgArgs& args);

  engine::Label* txtDes_ = nullptr;
  engine::Button* btnSure_ = nullptr;
  std::string percent_;
};

}  // namespace lapyard
