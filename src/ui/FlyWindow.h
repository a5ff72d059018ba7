#pragma once
// The flying bonus's reward: "+" the gold it pays. Collecting posts
// CollectFlyBonus with the amount (the bonus manager pays it), with the collect sound and the
// coins flying into the balance. It pays when it closes, whichever way, once per opening.
//
//   if (FlyWindow* w = FlyWindow::Instance()) w->SetData(gold);
//   WindowMgr::Instance().OpenWindow<FlyWindow>();

#include <array>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class FlyWindow : public BaseWindowWrapper<FlyWindow> {
 public:
  static constexpr std::string_view kName = "FlyWindow";
  static constexpr std::array<ChildNeed, 4> kNeeds = {{
      Need<engine::Label>("Root/img/gold/txtGold", "Label"),
      Need<engine::Button>("Root/btnSure", "Button"),
      Need<engine::Label>("Root/btnSure/txtSure", "Label"),
      Need<engine::Label>("Root/BG/txtTitle", "Label"),
  }};

  void SetData(double num);
  double amount() const { return num_; }

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnPreClose() override;

 private:
  void OnBtnSure();
  void SetTexts();
  void OnLangChange(const MsgArgs& args);

  engine::Label* txtGold_ = nullptr;
  engine::Label* txtSure_ = nullptr;
  engine::Label* txtTitle_ = nullptr;
  engine::Button* btnSure_ = nullptr;
  double num_ = 0;
  bool paid_ = true;
};

}  // namespace lapyard
