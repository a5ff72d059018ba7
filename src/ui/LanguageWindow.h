#pragma once
// The language list: one button per offered language, each named as its own speakers write
// it. Choosing one switches every shown text at once and keeps the choice for later runs.

#include <array>
#include <memory>
#include <vector>

#include "core/settings/Language.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class LanguageWindow;

// One language's button.
class LangBtnView {
 public:
  // Its listener lives on the button, which goes with the window and this view together.
  LangBtnView(LanguageWindow& window, engine::GameObject& item, Language language);
  LangBtnView(const LangBtnView&) = delete;
  LangBtnView& operator=(const LangBtnView&) = delete;

  Language language() const { return language_; }
  engine::GameObject& item() const { return item_; }

 private:
  void OnClick();

  LanguageWindow& window_;
  engine::GameObject& item_;
  engine::Button* button_ = nullptr;
  Language language_;
};

class LanguageWindow : public BaseWindowWrapper<LanguageWindow> {
 public:
  static constexpr std::string_view kName = "LanguageWindow";
  static constexpr std::string_view kButtonTemplate = "Root/BG/Bg/Layout/Button";
  static constexpr std::array<ChildNeed, 3> kNeeds = {
      Need<engine::Button>("Root/BG/btnClose", "Button"),
      Need<engine::Button>("Root/BG/Bg/Layout/Button", "Button"),
      Need<engine::Label>("Root/BG/Bg/Layout/Button/Text", "Label"),
  };

  void Choose(Language language);
  size_t ButtonCount() const { return views_.size(); }

 protected:
  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  void OnBtnClose();

  engine::Button* btnClose_ = nullptr;
  std::vector<std::unique_ptr<LangBtnView>> views_;
};

}  // namespace lapyard
