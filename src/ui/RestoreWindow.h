#pragma once
// The Setting tab's "Restore": takes a save code from the clipboard or from the backup file
// in the profile, shows what it holds, and replaces the save only on the player's confirm.
// A code that is refused says why and leaves the confirm hidden; the save is untouched.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/bus/MsgArgs.h"
#include "economy/SaveTransfer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class RestoreWindow : public BaseWindowWrapper<RestoreWindow> {
 public:
  static constexpr std::string_view kName = "RestoreWindow";
  static constexpr std::array<ChildNeed, 10> kNeeds = {
      Need<engine::Label>("Root/BG/txtTitle", "Label"),
      Need<engine::Label>("Root/txtDes", "Label"),
      Need<engine::Button>("Root/btnPaste", "Button"),
      Need<engine::Label>("Root/btnPaste/txtPaste", "Label"),
      Need<engine::Button>("Root/btnFile", "Button"),
      Need<engine::Label>("Root/btnFile/txtFile", "Label"),
      Need<engine::Button>("Root/btnConfirm", "Button"),
      Need<engine::Label>("Root/btnConfirm/txtConfirm", "Label"),
      Need<engine::Button>("Root/btnClose", "Button"),
      Need<engine::Label>("Root/btnClose/txtClose", "Label"),
  };

  // A code from elsewhere (what the two buttons read), checked and shown.
  void Take(std::string_view code);
  bool HasGoodCode() const { return pending_.has_value(); }

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnClose() override;

 private:
  void OnBtnPaste();
  void OnBtnFile();
  void OnBtnConfirm();
  void OnBtnClose();
  void SetTexts();
  void Show(std::string_view key, std::string detail = {}, std::string_view tail = {});
  void ShowAgain();
  void OnLangChange(const MsgArgs& args);

  std::string_view shownKey_;
  std::string shownDetail_;
  std::string_view shownTail_;

  engine::Label* txtTitle_ = nullptr;
  engine::Label* txtDes_ = nullptr;
  engine::Label* txtPaste_ = nullptr;
  engine::Label* txtFile_ = nullptr;
  engine::Label* txtConfirm_ = nullptr;
  engine::Label* txtClose_ = nullptr;
  engine::Button* btnPaste_ = nullptr;
  engine::Button* btnFile_ = nullptr;
  engine::Button* btnConfirm_ = nullptr;
  engine::Button* btnClose_ = nullptr;
  std::optional<SaveImage> pending_;
};

}  // namespace lapyard
