#pragma once
// Shown at the start of play when the save was found damaged and the newest sound snapshot
// took its place: says from when the game goes on, and offers a fresh start instead.

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class SnapshotWindow : public BaseWindowWrapper<SnapshotWindow> {
 public:
  static constexpr std::string_view kName = "SnapshotWindow";
  static constexpr std::array<ChildNeed, 6> kNeeds = {
      Need<engine::Label>("Root/BG/txtTitle", "Label"),
      Need<engine::Label>("Root/txtDes", "Label"),
      Need<engine::Button>("Root/btnSure", "Button"),
      Need<engine::Label>("Root/btnSure/txtSure", "Label"),
      Need<engine::Button>("Root/btnFresh", "Button"),
      Need<engine::Label>("Root/btnFresh/txtFresh", "Label"),
  };

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  void OnBtnSure();
  void OnBtnFresh();

  engine::Label* txtTitle_ = nullptr;
  engine::Label* txtDes_ = nullptr;
  engine::Label* txtSure_ = nullptr;
  engine::Label* txtFresh_ = nullptr;
  engine::Button* btnSure_ = nullptr;
  engine::Button* btnFresh_ = nullptr;
};

}  // namespace lapyard
