/*
 * Declares the window's child paths, its page state and the handlers behind its buttons. The state
 * is small: tabs_ says which layout is up, page_ which page shows, and signOpen_ whether the
 * sign-in page still needs its closing call. Refresh sets the first two at opening, the tab
 * handlers change page_, and Choose brings the nodes in line. The control pointers are filled once
 * by InitCtrl and may be null.
 */
#pragma once
// The settings window: a Setting tab and, while the sign-in is switched on and its step of
// the tutorial has come, a Sign tab with the seven-day sign-in page. Without the sign-in
// it shows the settings page alone, with its own close button.

#include <array>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/SignProxy.h"
#include "ui/SwitchProxy.h"

namespace lapyard {

// A forward declaration is enough here, as the class holds just a pointer to it.
class TeachInfo;

class SettingWindow : public BaseWindowWrapper<SettingWindow> {
 public:
  static constexpr std::string_view kName = "SettingWindow";
  // The two switch paths serve RefreshSwitches, which finds the switches by path when it needs
  // them.
  static constexpr std::string_view kSoundPath = "Root/proxyRoot/SettingRoot/Sound";
  static constexpr std::string_view kVibratePath = "Root/proxyRoot/SettingRoot/Vibrate";
  // This path and the notation one are spelled out again in kNeeds, so a change has to be made in
  // both places.
  static constexpr std::string_view kLanguageButton = "Root/proxyRoot/SettingRoot/Language/Button";
  static constexpr std::string_view kNotationButton = "Root/proxyRoot/SettingRoot/Notation/Button";
  // The size must match the list: an extra entry does not compile, but a missing one leaves an
  // empty ChildNeed at the end without an error. InitCtrl repeats most of these paths as its own
  // literals, so a renamed node has to be changed there too.
  static constexpr std::array<ChildNeed, 20> kNeeds = {
      Need<engine::Button>("Root/mulPage/signPage", "Button"),
      Need<engine::UiImage>("Root/mulPage/signPage", "Image"),
      Need<engine::Label>("Root/mulPage/signPage/txtTitle", "Label"),
      Need<engine::Button>("Root/mulPage/settingPage", "Button"),
      Need<engine::UiImage>("Root/mulPage/settingPage", "Image"),
      Need<engine::Label>("Root/mulPage/settingPage/txtTitle", "Label"),
      Need<engine::RectTransform>("Root/singlePage", "RectTransform"),
      Need<engine::RectTransform>("Root/proxyRoot/SettingRoot", "RectTransform"),
      Need<SignProxy>("Root/proxyRoot/SignRoot", "SignProxy"),
      Need<engine::Button>("Root/CloseRoot/btnClose", "Button"),
      Need<engine::Button>("Root/CloseRoot/btnSingleClose", "Button"),
      Need<SoundProxy>("Root/proxyRoot/SettingRoot/Sound", "SoundProxy"),
      Need<VibrateProxy>("Root/proxyRoot/SettingRoot/Vibrate", "VibrateProxy"),
      Need<engine::Button>("Root/proxyRoot/SettingRoot/Language/Button", "Button"),
      Need<engine::Label>("Root/proxyRoot/SettingRoot/Language/Button/Text", "Label"),
      Need<engine::Button>("Root/proxyRoot/SettingRoot/Notation/Button", "Button"),
      Need<engine::Label>("Root/proxyRoot/SettingRoot/Notation/Button/Text", "Label"),
      Need<engine::Button>("Root/proxyRoot/SettingRoot/Save/btnBackup", "Button"),
      Need<engine::Button>("Root/proxyRoot/SettingRoot/Save/btnRestore", "Button"),
      Need<engine::Label>("Root/proxyRoot/SettingRoot/Save/btnBackup/Text", "Label"),
  };
  // The notation button shows a sample amount in the notation it switches from.
  static constexpr double kNotationSample = 1500;

  enum class Page { Setting, Sign };
  // Setting before the first opening, and whenever the tabs are not shown.
  Page page() const { return page_; }
  // Null when the SignRoot node has no SignProxy.
  SignProxy* signProxy() const { return signProxy_; }
  // After a setting changed elsewhere (the console): the switches and texts show it.
  void RefreshSwitches();

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnClose() override;
  void Update() override;

 private:
  // Decides the layout and resets the page, so calling it while the player is on the Setting tab
  // would move them back to Sign if tabs are shown.
  void Refresh();
  void Choose();
  void OnSignTab();
  void OnSettingTab();
  void OnBtnClose();
  void OnBtnLanguage();
  void OnBtnNotation();
  void OnBtnBackup();
  void OnBtnRestore();
  void OnLangChange(const MsgArgs& args);
  // Writes the two button texts that depend on settings, the language name and the sample amount;
  // opening, a language change and RefreshSwitches all use it.
  void ShowSettingTexts();

  // Borrowed pointers to nodes and components below this window; the class never deletes them.
  engine::GameObject* mulPage_ = nullptr;
  engine::Button* signTab_ = nullptr;
  engine::UiImage* signTabImg_ = nullptr;
  engine::Label* signTabTitle_ = nullptr;
  engine::Button* settingTab_ = nullptr;
  engine::UiImage* settingTabImg_ = nullptr;
  engine::Label* settingTabTitle_ = nullptr;
  engine::GameObject* singlePage_ = nullptr;
  engine::GameObject* settingRoot_ = nullptr;
  engine::GameObject* signRoot_ = nullptr;
  SignProxy* signProxy_ = nullptr;
  engine::Button* btnClose_ = nullptr;
  engine::Button* btnSingleClose_ = nullptr;
  engine::Button* btnLanguage_ = nullptr;
  engine::Label* txtLanguage_ = nullptr;
  engine::Button* btnNotation_ = nullptr;
  engine::Label* txtNotation_ = nullptr;
  engine::Button* btnBackup_ = nullptr;
  engine::Button* btnRestore_ = nullptr;
  // Points to the entry obtained from TeachMgr, not to a copy, and is not owned.
  TeachInfo* teachSkin_ = nullptr;
  Page page_ = Page::Setting;
  // While false, page_ stays on Setting and Choose leaves the tab colours alone.
  bool tabs_ = false;
  bool signOpen_ = false;
};

}  // namespace lapyard
