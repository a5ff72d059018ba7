#pragma once
// The Setting tab's "Back up": opening it puts the whole save, as one text code, on the
// clipboard and in a file in the profile, and says where it went.

#include <array>

#include "core/bus/MsgArgs.h"
#include "economy/SaveTransfer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class BackupWindow : public BaseWindowWrapper<BackupWindow> {
 public:
  static constexpr std::string_view kName = "BackupWindow";
  static constexpr std::array<ChildNeed, 5> kNeeds = {
      Need<engine::Label>("Root/BG/txtTitle", "Label"),
      Need<engine::Label>("Root/txtDes", "Label"),
      Need<engine::Label>("Root/txtCode", "Label"),
      Need<engine::Button>("Root/btnSure", "Button"),
      Need<engine::Label>("Root/btnSure/txtSure", "Label"),
  };
  // The start of the code the window shows, enough to tell two codes apart.
  static constexpr size_t kShownCode = 48;

  const BackupResult& result() const { return result_; }

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  void OnBtnSure();
  void SetTexts();
  void OnLangChange(const MsgArgs& args);

  engine::Label* txtTitle_ = nullptr;
  engine::Label* txtDes_ = nullptr;
  engine::Label* txtCode_ = nullptr;
  engine::Label* txtSure_ = nullptr;
  engine::Button* btnSure_ = nullptr;
  BackupResult result_;
};

}  // namespace lapyard
