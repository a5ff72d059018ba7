/*
 * Shows one picture and one translated text until the button closes the window. SetData fills both
 * and keeps the language key, from which OnLangChange writes the text again. InitMsg and ClearMsg
 * connect and disconnect the button and the language message.
 */
#include "ui/RewardTipWindow.h"

#include <cmath>

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/tool/NumberText.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace lapyard {

void RewardTipWindow::InitCtrl() {
  imgIcon_ = Child<engine::UiImage>("Root/content/imgIcon");
  txtDes_ = Child<engine::Label>("Root/content/txtDes");
  btnSure_ = Child<engine::Button>("Root/btnSure");
}

void RewardTipWindow::SetData(std::string_view spName, std::string_view des, float scale) {
  // Zero, negative, infinite, NaN or above 3 falls back to 1; exactly 3 is accepted.
  if (!std::isfinite(scale) || scale <= 0.0f || scale > kMaxScale) {
    NumberBuffer buf;
    std::string line = "RewardTipWindow: scale ";
    line += std::isfinite(scale) ? FormatFixed(buf, scale, 2) : std::string_view("not a number");
    line += " is outside (0, 3]; the picture shows at its own size";
    engine::Log::Warning(line);
    scale = 1.0f;
  }
  if (imgIcon_) {
    imgIcon_->SetSprite("UI", spName);
    // Comes after SetSprite, because the native size is that of the sprite just set.
    imgIcon_->SetNativeSize();
    imgIcon_->gameObject().SetLocalScale(glm::vec3(scale));
  }
  des_ = std::string(des);
  if (txtDes_) txtDes_->SetText(RefLanguage::GetValue(des_));
}

void RewardTipWindow::InitMsg() {
  if (btnSure_) btnSure_->onClick.Add<&RewardTipWindow::OnBtnSure>(this);
  Send::RegisterMsg<&RewardTipWindow::OnLangChange>(SendType::LangChange, this);
}

void RewardTipWindow::ClearMsg() {
  if (btnSure_) btnSure_->onClick.Remove<&RewardTipWindow::OnBtnSure>(this);
  Send::UnregisterReceiver(this);
}

void RewardTipWindow::OnBtnSure() { CloseWindow(); }

void RewardTipWindow::OnLangChange(const MsgArgs&) {
  // The key is empty until SetData has run, and there is nothing to translate then.
  if (txtDes_ && !des_.empty()) txtDes_->SetText(RefLanguage::GetValue(des_));
}

}  // namespace lapyard
