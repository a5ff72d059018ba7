#pragma once
// The one-time gift after the first look at the world map: gold towards the next world,
// with how far the player's level has come towards it. It pays when it closes, whichever
// way, once per opening.

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class WorldTipWindow : public BaseWindowWrapper<WorldTipWindow> {
 public:
  static constexpr std::string_view kName = "WorldTipWindow";
  static constexpr std::array<ChildNeed, 5> kNeeds = {
      Need<engine::Label>("Root/img/gold/txtGold", "Label"),
      Need<engine::Label>("Root/img/txtDes", "Label"),
      Need<engine::Button>("Root/btnSure", "Button"),
      Need<engine::Label>("Root/btnSure/txtSure", "Label"),
      Need<engine::Label>("Root/BG/txtTitle", "Label"),
  };
  // The world whose unlock progress the text shows.
  static constexpr int kNextWorld = 1;

  double reward() const { return reward_; }

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnPreClose() override;

 private:
  void OnBtnSure();

  engine::Label* txtGold_ = nullptr;
  engine::Label* txtDes_ = nullptr;
  engine::Label* txtSure_ = nullptr;
  engine::Label* txtTitle_ = nullptr;
  engine::Button* btnSure_ = nullptr;
  double reward_ = 0;
};

}  // namespace lapyard
