#pragma once
// The warning before the first saboteur: it is coming for the road, tap it to stop it.
// The saboteur sets off when the window goes, whichever way it goes.

#include <array>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class TipSaboteurWindow : public BaseWindowWrapper<TipSaboteurWindow> {
 public:
  static constexpr std::string_view kName = "TipSaboteurWindow";
  static constexpr std::array<ChildNeed, 2> kNeeds = {
      Need<engine::Label>("Root/img/txtDes", "Label"),
      Need<engine::Button>("Root/btnClose", "Button"),
  };

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnPreClose() override;

 private:
  void OnBtnClose();
  void OnLangChange(const MsgArgs& args);
  void Refresh();

  engine::Label* txtDes_ = nullptr;
  engine::Button* btnClose_ = nullptr;
};

}  // namespace lapyard
