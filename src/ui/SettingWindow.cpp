/*
 * Runs the settings window: finds its controls, chooses between the tabbed and the single-page
 * layout, and passes button clicks on to the settings or to other windows. OnPreOpen starts the
 * sign-in page, writes the texts and calls Refresh, which sets the layout and the first page;
 * Choose then shows that page. Tab clicks change page_ and call Choose again. InitMsg and ClearMsg
 * pair the handlers, and OnClose ends what OnPreOpen began on the sign-in page.
 */
#include "ui/SettingWindow.h"

#include "core/settings/SettingsMgr.h"
#include "core/tool/ToolMgr.h"
#include "core/tuning/JsonMgr.h"
#include "core/bus/Send.h"
#include "economy/TeachMgr.h"
#include "ui/LanguageWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

// Sets the state only on a change, and accepts null so that callers need not test optional nodes.
void Show(engine::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

engine::GameObject* ObjectOf(engine::Component* c) { return c ? &c->gameObject() : nullptr; }

}  // namespace

// A lookup may leave a pointer null, so later uses test it first. The tab nodes carry both a
// button and an image, hence two lookups on the same path.
void SettingWindow::InitCtrl() {
  mulPage_ = gameObject().Find("Root/mulPage");
  signTab_ = Child<engine::Button>("Root/mulPage/signPage");
  signTabImg_ = Child<engine::UiImage>("Root/mulPage/signPage");
  signTabTitle_ = Child<engine::Label>("Root/mulPage/signPage/txtTitle");
  settingTab_ = Child<engine::Button>("Root/mulPage/settingPage");
  settingTabImg_ = Child<engine::UiImage>("Root/mulPage/settingPage");
  settingTabTitle_ = Child<engine::Label>("Root/mulPage/settingPage/txtTitle");
  singlePage_ = gameObject().Find("Root/singlePage");
  settingRoot_ = gameObject().Find("Root/proxyRoot/SettingRoot");
  signRoot_ = gameObject().Find("Root/proxyRoot/SignRoot");
  signProxy_ = Child<SignProxy>("Root/proxyRoot/SignRoot");
  btnClose_ = Child<engine::Button>("Root/CloseRoot/btnClose");
  btnSingleClose_ = Child<engine::Button>("Root/CloseRoot/btnSingleClose");
  btnLanguage_ = Child<engine::Button>(kLanguageButton);
  txtLanguage_ = Child<engine::Label>("Root/proxyRoot/SettingRoot/Language/Button/Text");
  btnNotation_ = Child<engine::Button>(kNotationButton);
  txtNotation_ = Child<engine::Label>("Root/proxyRoot/SettingRoot/Notation/Button/Text");
  btnBackup_ = Child<engine::Button>("Root/proxyRoot/SettingRoot/Save/btnBackup");
  btnRestore_ = Child<engine::Button>("Root/proxyRoot/SettingRoot/Save/btnRestore");
  // Keeps the address of the tutorial entry, so Refresh can ask for its current state at a later
  // opening without another lookup.
  teachSkin_ = &TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_SKIN);
  // Init belongs to the one-time setup here, while OnOpen and OnClose of the proxy follow the
  // window's openings.
  if (signProxy_) signProxy_->Init();
  Show(signRoot_, false);
}

void SettingWindow::OnPreOpen() {
  if (signProxy_) {
    signProxy_->OnOpen();
    // Remembers that OnOpen was called, so OnClose sends the matching call.
    signOpen_ = true;
  }
  ShowSettingTexts();
  Refresh();
}

void SettingWindow::InitMsg() {
  if (signTab_) signTab_->onClick.Add<&SettingWindow::OnSignTab>(this);
  if (settingTab_) settingTab_->onClick.Add<&SettingWindow::OnSettingTab>(this);
  if (btnClose_) btnClose_->onClick.Add<&SettingWindow::OnBtnClose>(this);
  // Both close buttons share one handler, as Refresh shows one of them at a time.
  if (btnSingleClose_) btnSingleClose_->onClick.Add<&SettingWindow::OnBtnClose>(this);
  if (btnLanguage_) btnLanguage_->onClick.Add<&SettingWindow::OnBtnLanguage>(this);
  if (btnNotation_) btnNotation_->onClick.Add<&SettingWindow::OnBtnNotation>(this);
  if (btnBackup_) btnBackup_->onClick.Add<&SettingWindow::OnBtnBackup>(this);
  if (btnRestore_) btnRestore_->onClick.Add<&SettingWindow::OnBtnRestore>(this);
  Send::RegisterMsg<&SettingWindow::OnLangChange>(SendType::LangChange, this);
}

// Has to list the same pairs as InitMsg; a handler added there needs its removal here.
void SettingWindow::ClearMsg() {
  if (signTab_) signTab_->onClick.Remove<&SettingWindow::OnSignTab>(this);
  if (settingTab_) settingTab_->onClick.Remove<&SettingWindow::OnSettingTab>(this);
  if (btnClose_) btnClose_->onClick.Remove<&SettingWindow::OnBtnClose>(this);
  if (btnSingleClose_) btnSingleClose_->onClick.Remove<&SettingWindow::OnBtnClose>(this);
  if (btnLanguage_) btnLanguage_->onClick.Remove<&SettingWindow::OnBtnLanguage>(this);
  if (btnNotation_) btnNotation_->onClick.Remove<&SettingWindow::OnBtnNotation>(this);
  if (btnBackup_) btnBackup_->onClick.Remove<&SettingWindow::OnBtnBackup>(this);
  if (btnRestore_) btnRestore_->onClick.Remove<&SettingWindow::OnBtnRestore>(this);
  Send::UnregisterMsg<&SettingWindow::OnLangChange>(SendType::LangChange, this);
}

void SettingWindow::OnClose() {
  BaseWindow::OnClose();
  // The flag keeps the proxy's OnClose from running without an OnOpen before it, or twice for one
  // opening.
  if (signProxy_ && signOpen_) signProxy_->OnClose();
  signOpen_ = false;
}

void SettingWindow::Update() {
  // The sign-in page gets its update from this window, and none while hasOpen is false.
  if (hasOpen && signProxy_) signProxy_->OnUpdate();
}

void SettingWindow::Refresh() {
  // The sign-in comes with the skin step of the tutorial, as the settings button's look.
  const bool stepDone = teachSkin_ && teachSkin_->HasTeach();
  // Both conditions are needed: with the sign-in enabled but the tutorial step not reached, tabs_
  // is false and the single page shows. A null teachSkin_ counts as not reached.
  tabs_ = JsonMgr::Instance().CurJsonInfo().sign_enable && stepDone;
  Show(mulPage_, tabs_);
  Show(ObjectOf(btnClose_), tabs_);
  Show(singlePage_, !tabs_);
  Show(ObjectOf(btnSingleClose_), !tabs_);
  // An opening starts on the sign-in page when there are tabs, whatever page was left last time.
  // Without tabs it must be Setting, since no tab could lead away from Sign.
  page_ = tabs_ ? Page::Sign : Page::Setting;
  Choose();
}

// Applies page_ to the tabs and the two page roots without changing it, so callers set page_
// first.
void SettingWindow::Choose() {
  if (tabs_) {
    const bool sign = page_ == Page::Sign;
    // The chosen tab has the first colour on its image and the second on its title; the other tab
    // has them swapped. On page Sign, signTabImg_ gets FFFFFFFF and signTabTitle_ EF636AFF, while
    // the setting tab gets the reverse. Without tabs this is skipped, as mulPage_ is hidden.
    const glm::vec4 on = ToolMgr::HexToColor("FFFFFFFF");
    const glm::vec4 onTitle = ToolMgr::HexToColor("EF636AFF");
    if (signTabImg_) signTabImg_->SetColour(sign ? on : onTitle);
    if (signTabTitle_) signTabTitle_->SetColour(sign ? onTitle : on);
    if (settingTabImg_) settingTabImg_->SetColour(sign ? onTitle : on);
    if (settingTabTitle_) settingTabTitle_->SetColour(sign ? on : onTitle);
  }
  Show(settingRoot_, page_ == Page::Setting);
  Show(signRoot_, page_ == Page::Sign);
}

void SettingWindow::OnSignTab() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  page_ = Page::Sign;
  Choose();
}

void SettingWindow::OnSettingTab() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  page_ = Page::Setting;
  Choose();
}

void SettingWindow::OnBtnClose() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

void SettingWindow::ShowSettingTexts() {
  SettingsMgr& settings = SettingsMgr::Instance();
  if (txtLanguage_) txtLanguage_->SetText(settings.GetLanguageDesc(SettingsMgr::CurLang()));
  // The sample is formatted anew on each call, so the text follows the notation in force.
  if (txtNotation_) txtNotation_->SetText(ToolMgr::ACNum(kNotationSample, false, 3));
}

void SettingWindow::RefreshSwitches() {
  // A closed window can skip this: OnPreOpen writes the texts again.
  if (!hasOpen) return;
  for (std::string_view path : {kSoundPath, kVibratePath}) {
    // The switches are looked up at each call because the window keeps no pointers to them.
    if (auto* s = Child<SwitchProxy>(path)) s->Refresh(true);
  }
  ShowSettingTexts();
}

void SettingWindow::OnLangChange(const MsgArgs&) { ShowSettingTexts(); }

void SettingWindow::OnBtnLanguage() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  WindowMgr::Instance().OpenWindow<LanguageWindow>();
}

void SettingWindow::OnBtnNotation() {
  SettingsMgr& settings = SettingsMgr::Instance();
  settings.PlaySound(SoundType::Click, false);
  // Any notation other than Suffix goes back to Suffix, so the button toggles between two values.
  settings.SetNotation(settings.Notation() == NumberNotation::Suffix ? NumberNotation::Scientific
                                                                     : NumberNotation::Suffix);
}

// The save tools' windows; until they are in the game the open logs that they are missing.
void SettingWindow::OnBtnBackup() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  WindowMgr::Instance().OpenWindow("BackupWindow");
}

void SettingWindow::OnBtnRestore() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  WindowMgr::Instance().OpenWindow("RestoreWindow");
}

}  // namespace lapyard
