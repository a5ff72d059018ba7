/*
 * Fills the language list from the settings' languageDic. InitCtrl copies the template button once
 * per entry and binds each copy to a LangBtnView, whose tap comes back to Choose, which sets the
 * language and closes the window.
 */
#include "ui/LanguageWindow.h"

#include <string>

#include "core/settings/SettingsMgr.h"
#include "ui/TemplateChild.h"

namespace lapyard {

LangBtnView::LangBtnView(LanguageWindow& window, engine::GameObject& item, Language language)
    : window_(window), item_(item), language_(language) {
  button_ = item.GetComponent<engine::Button>();
  if (auto* text = item.FindComponent<engine::Label>("Text")) {
    text->SetText(SettingsMgr::Instance().GetLanguageDesc(language));
  }
  if (button_) button_->onClick.Add<&LangBtnView::OnClick>(this);
  // Shown last, with caption and listener in place.
  item.SetActive(true);
}

void LangBtnView::OnClick() { window_.Choose(language_); }

void LanguageWindow::InitCtrl() {
  btnClose_ = Child<engine::Button>("Root/BG/btnClose");
  engine::GameObject* tmpl = gameObject().Find(kButtonTemplate);
  if (!tmpl || !tmpl->parent()) return;
  // The template only marks the place and parent for the copies, so it must not show as a button
  // itself.
  tmpl->SetActive(false);
  const std::string windowTemplate = "Win_" + std::string(kName);
  for (const LanguageInfo& info : SettingsMgr::Instance().languageDic()) {
    engine::GameObject* item = InstantiateTemplateChild(windowTemplate, kButtonTemplate, tmpl->parent());
    // Each copy comes from the same template, so after one failure the rest are not tried.
    if (!item) break;
    std::string name = "Button_";
    name += LanguageCode(info);
    item->SetName(name);
    // The button's listener holds the view's address; the unique_ptr keeps it fixed while the
    // vector grows.
    views_.push_back(std::make_unique<LangBtnView>(*this, *item, info.language));
  }
}

void LanguageWindow::InitMsg() {
  if (btnClose_) btnClose_->onClick.Add<&LanguageWindow::OnBtnClose>(this);
}

void LanguageWindow::ClearMsg() {
  if (btnClose_) btnClose_->onClick.Remove<&LanguageWindow::OnBtnClose>(this);
}

void LanguageWindow::Choose(Language language) {
  SettingsMgr& settings = SettingsMgr::Instance();
  settings.PlaySound(SoundType::Click, false);
  settings.SetCurLang(language);
  // Closing comes last, because the call arrives through a view that this window owns.
  CloseWindow();
}

void LanguageWindow::OnBtnClose() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

}  // namespace lapyard
