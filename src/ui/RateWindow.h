#pragma once
// The rating prompt: "Do you like our game?" with a rate button, which hands the player to
// the store's rating flow and remembers that they rated, and a close button that only
// closes (the prompt does not come back either way).

#include <array>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class RateWindow : public BaseWindowWrapper<RateWindow> {
 public:
  static constexpr std::string_view kName = "RateWindow";
  static constexpr std::array<ChildNeed, 3> kNeeds = {{
      Need<engine::Label>("Root/txtDes", "Label"),
      Need<engine::Button>("Root/btnSure", "Button"),
      Need<engine::Button>("Root/btnClose", "Button"),
  }};

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  void Refresh();
  void OnBtnSure();
  void OnBtnClose();
  void OnLangChange(const MsgArgs& args);

  engine::Label* txtDes_ = nullptr;
  engine::Button* btnSure_ = nullptr;
  engine::Button* btnClose_ = nullptr;
};

}  // namespace lapyard
