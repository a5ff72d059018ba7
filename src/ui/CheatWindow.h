#pragma once
// The developer window: five quick taps on the level caption or F12 in the window open it.
// Its buttons are the console's cheats (more gold and diamonds, levels, every world), the
// order shortcuts, a close, and clearing the save (the game then quits without saving, so
// nothing of the cleared progress is written back).

#include <array>
#include <functional>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class CheatWindow : public BaseWindowWrapper<CheatWindow> {
 public:
  static constexpr std::string_view kName = "CheatWindow";
  static constexpr std::array<ChildNeed, 12> kNeeds = {{
      Need<engine::Button>("Root/btnClose", "Button"),
      Need<engine::Button>("Root/btn/btnLog", "Button"),
      Need<engine::Button>("Root/btn/btnClear", "Button"),
      Need<engine::Button>("Root/btn/btnGold", "Button"),
      Need<engine::Button>("Root/btn/btnDiamond", "Button"),
      Need<engine::Button>("Root/btn/btnLevel", "Button"),
      Need<engine::Button>("Root/btn/btnLevel10", "Button"),
      Need<engine::Button>("Root/btn/btnUnlock", "Button"),
      Need<engine::Button>("Root/btn/btnOrderSuccess", "Button"),
      Need<engine::Button>("Root/btn/btnOrderFail", "Button"),
      Need<engine::Label>("Root/txtInfo", "Label"),
      Need<engine::Label>("Root/BG/txtTitle", "Label"),
  }};
  // The gold button adds 10 to this power.
  static constexpr int GOLD_POWER = 6;

  // Clears the save and quits without the quit's save; set by the program, which owns the
  // loop. Without it the button only logs.
  static inline std::function<void()> clearAndQuit;

  static void Open();

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  void Refresh();
  void OnBtnClose();
  void OnBtnClear();
  void OnBtnGold();
  void OnBtnDiamond();
  void OnBtnLevel();
  void OnBtnLevel10();
  void OnBtnUnlock();
  void OnBtnOrderSuccess();
  void OnBtnOrderFail();
  void OnBalanceChange(const MsgArgs& args);

  engine::Button* btnClose_ = nullptr;
  engine::Button* btnLog_ = nullptr;
  engine::Button* btnClear_ = nullptr;
  engine::Button* btnGold_ = nullptr;
  engine::Button* btnDiamond_ = nullptr;
  engine::Button* btnLevel_ = nullptr;
  engine::Button* btnLevel10_ = nullptr;
  engine::Button* btnUnlock_ = nullptr;
  engine::Button* btnOrderSuccess_ = nullptr;
  engine::Button* btnOrderFail_ = nullptr;
  engine::Label* txtInfo_ = nullptr;
};

}  // namespace lapyard
