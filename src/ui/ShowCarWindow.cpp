/*
 * Shows one car model out of those in the box and hides the others. InitCtrl indexes the models by
 * name, SetData picks one by exact match, and shown_ keeps the result for callers.
 */
#include "ui/ShowCarWindow.h"

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "services/VexaAdManager.h"

namespace lapyard {

void ShowCarWindow::InitCtrl() {
  txtTitle_ = Child<engine::Label>("Root/BG/txtTitle");
  btnSure_ = Child<engine::Button>("Root/btnSure");
  if (engine::GameObject* box = gameObject().Find("Root/car/carbox")) {
    for (engine::GameObject* car : box->children()) {
      std::string key = car->name();
      // The caller passes the name of an instantiated car, so the suffix is added here: child
      // CarPos_14 is stored as "CarPos_14(Clone)".
      key += "(Clone)";
      cars_.emplace(std::move(key), car->Ref());
    }
  }
  ShowTitle();
}

void ShowCarWindow::ShowTitle() {
  if (!txtTitle_) return;
  std::string title = RefLanguage::GetValue("UNLOCK");
  title += '!';
  txtTitle_->SetText(title);
}

void ShowCarWindow::SetData(std::string_view skinName) {
  // Cleared first, so an unknown name does not leave the previous car's name behind.
  shown_.clear();
  for (auto& [key, car] : cars_) {
    // The loop runs on after a match, since the remaining models must still be hidden.
    const bool on = key == skinName;
    if (engine::GameObject* o = car.get()) o->SetActive(on);
    if (on) shown_ = key;
  }
  if (shown_.empty()) engine::Log::Warning("ShowCarWindow: no car model for " + std::string(skinName));
}

void ShowCarWindow::InitMsg() {
  if (btnSure_) btnSure_->onClick.Add<&ShowCarWindow::OnBtnSure>(this);
  Send::RegisterMsg<&ShowCarWindow::OnLangChange>(SendType::LangChange, this);
}

void ShowCarWindow::ClearMsg() {
  if (btnSure_) btnSure_->onClick.Remove<&ShowCarWindow::OnBtnSure>(this);
  Send::UnregisterMsg<&ShowCarWindow::OnLangChange>(SendType::LangChange, this);
}

void ShowCarWindow::OnBtnSure() {
  // The window is told to close before the advert is requested.
  CloseWindow();
  VexaAdManager::Instance().ShowInterstitialAD();
}

void ShowCarWindow::OnLangChange(const MsgArgs&) { ShowTitle(); }

}  // namespace lapyard
