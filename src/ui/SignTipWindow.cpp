/*
 * Shows one day's reward and closes on the confirm button. SetData writes straight into the
 * controls, so InitCtrl has to have found them first; it also notes whether the reward is
 * diamonds, which later decides the particle effect.
 */
#include "ui/SignTipWindow.h"

#include <cmath>
#include <string>

#include "boosters/SignInfo.h"
#include "core/settings/SettingsMgr.h"
#include "economy/ScreenLinks.h"
#include "engine/base/Log.h"

namespace lapyard {

void SignTipWindow::InitCtrl() {
  imgIcon_ = Child<engine::UiImage>("Root/img/imgIcon");
  txtGold_ = Child<engine::Label>("Root/img/txtGold");
  imgGold_ = Child<engine::UiImage>("Root/img/txtGold/imgGold");
  btnSure_ = Child<engine::Button>("Root/btnSure");
}

bool SignTipWindow::SetData(const SignInfo* info, double rewardNum) {
  if (!info) {
    engine::Log::Error("SignInfo is null!");
    return false;
  }
  diamond_ = info->Type() == SignType::Diamond;
  // Rounds to the nearest whole number instead of cutting, so a computed 4.9999 reads 5, not 4.
  const std::string amount = std::to_string(static_cast<int64_t>(std::llround(rewardNum)));
  if (txtGold_) {
    // The skin icon is wider: its text starts further in.
    std::string text = diamond_ ? "+" : "  +";
    text += amount;
    txtGold_->SetText(text);
  }
  if (imgGold_) {
    imgGold_->SetSprite("UI", diamond_ ? "diamond" : "icon_skin");
    // Has to follow SetSprite, because the native size is that of the sprite just set.
    if (!diamond_) imgGold_->SetNativeSize();
  }
  if (imgIcon_) imgIcon_->SetSprite("UI", info->Row().IconName);
  return true;
}

void SignTipWindow::InitMsg() {
  if (btnSure_) btnSure_->onClick.Add<&SignTipWindow::OnBtnSure>(this);
}

void SignTipWindow::ClearMsg() {
  if (btnSure_) btnSure_->onClick.Remove<&SignTipWindow::OnBtnSure>(this);
}

void SignTipWindow::OnBtnSure() {
  // Tied to this button: closing the window in another way gives no effect.
  if (diamond_) ScreenLinks::Get().CreateParticle("CollectSuper", glm::vec3(0.0f, 0.0f, 100.0f));
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

}  // namespace lapyard
