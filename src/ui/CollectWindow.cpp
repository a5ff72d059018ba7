#include "ui/CollectWindow.h"

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/ToolMgr.h"
#include "core/tuning/JsonMgr.h"
#include "boosters/UltraMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "services/VexaAdManager.h"
#include "ui/RewardBurst.h"

namespace lapyard {

void CollectWindow::InitCtrl() {
  openAnim_ = gameObject().GetComponent<OpenWinAnim>();
  txtGold_ = Child<engine::Label>("Root/img/gold/txtGold");
  txtTitle_ = Child<engine::Label>("Root/BG/txtTitle");
  btnCollect_ = Child<engine::Button>("Root/btnCollect");
  imgAD_ = Child<engine::UiImage>("Root/btnCollect/imgAD");
  txtCollect_ = Child<engine::RectTransform>("Root/btnCollect/txtCollect");
  txtCollect2_ = Child<engine::Label>("Root/btnCollect2/txtCollect");
  btnCollect2_ = Child<engine::Button>("Root/btnCollect2");
  btnClose_ = Child<engine::Button>("Root/btnClose");
  ad_.Bind(btnCollect_, std::string(kReadySprite));
}

void CollectWindow::SetData(CollectType type, double num) {
  ++offer_;
  type_ = type;
  num_ = num;
  ad_.ForceLocked();
  if (txtGold_) {
    // Appended to, not "+" + a temporary: GCC 12 at -O3 warns falsely (-Wrestrict) on a
    // literal put before a returned string.
    std::string text = "+";
    text += ToolMgr::ACNum(num, false, 3);
    txtGold_->SetText(text);
  }
  if (type == CollectType::LevelUp) {
    free_ = false;
    if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("Upgrade"));
  } else {
    free_ = UltraMgr::Instance().IsActiveUltra();
    if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("Welcome back"));
  }
  if (txtCollect_) txtCollect_->SetAnchoredX(free_ ? 0.0f : kCaptionShiftNotFree);
  if (imgAD_) imgAD_->gameObject().SetActive(!free_);
}

void CollectWindow::OnPreOpen() {
  mul_ = 1;
  // The first check comes as soon as the open animation is complete.
  checkTimer_ = kReadyCheckSeconds;
  ad_.ForceLocked();
  if (txtCollect2_) txtCollect2_->SetText(RefLanguage::GetValue("Collect"));
  // The fanfare of the new level comes with the reward that announces it.
  if (type_ == CollectType::LevelUp) SettingsMgr::Instance().PlaySound(SoundType::GradeUp, false);
}

void CollectWindow::InitMsg() {
  if (btnCollect_) btnCollect_->onClick.Add<&CollectWindow::OnBtnAd>(this);
  if (btnCollect2_) btnCollect2_->onClick.Add<&CollectWindow::OnBtnPlain>(this);
  if (btnClose_) btnClose_->onClick.Add<&CollectWindow::OnBtnPlain>(this);
}

void CollectWindow::ClearMsg() {
  if (btnCollect_) btnCollect_->onClick.Remove<&CollectWindow::OnBtnAd>(this);
  if (btnCollect2_) btnCollect2_->onClick.Remove<&CollectWindow::OnBtnPlain>(this);
  if (btnClose_) btnClose_->onClick.Remove<&CollectWindow::OnBtnPlain>(this);
}

void CollectWindow::Update() {
  if (!hasOpen) return;
  if (openAnim_ && !openAnim_->IsComplete()) {
    ad_.PulseOff();
    return;
  }
  checkTimer_ += engine::Time().deltaTime;
  if (checkTimer_ < kReadyCheckSeconds) return;
  checkTimer_ = 0;
  ad_.SetReady(free_ || VexaAdManager::Instance().IsRewardADReady());
}

void CollectWindow::OnBtnPlain() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  if (type_ == CollectType::LevelUp && JsonMgr::Instance().CurJsonInfo().interstitials_levelup) {
    ScreenLinks::Get().ShowInterstitial();
  }
  Collect(1);
}

void CollectWindow::OnBtnAd() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  if (free_) {
    Collect(3);
    return;
  }
  // The reward comes after the advert, when this window may have closed or been given
  // another reward: the action names the reward it was for and finds the window anew.
  const AdType ad = type_ == CollectType::LevelUp ? AdType::LevelUp : AdType::Offline;
  VexaAdManager::Instance().ShowRewardAD(ad, [type = type_, offer = offer_] { CollectAdReward(type, offer); });
}

void CollectWindow::CollectAdReward(CollectType type, uint32_t offer) {
  CollectWindow* w = WindowMgr::Instance().IsOpen(kName) ? Instance() : nullptr;
  if (!w || w->type_ != type || w->offer_ != offer) {
    // Closing it collected this reward already, once; a second payment would be a gift.
    engine::Log::Warning("CollectWindow: the advert's reward came after its offer closed");
    return;
  }
  w->Collect(3);
}

void CollectWindow::Collect(int mul) {
  mul_ = mul;
  CloseWindow();
}

// Every way of closing collects, with the multiplier a button chose (1 otherwise), once.
void CollectWindow::OnPreClose() {
  if (type_ == CollectType::Offline) {
    // The offline manager ends its wait for the reward when it hears this.
    Send::SendMsg(SendType::CollectOffline, mul_);
  } else {
    Send::SendMsg(SendType::GradeUpClick, mul_);
  }
  CelebrateReward(txtGold_ ? &txtGold_->gameObject() : nullptr);
  mul_ = 1;
}

}  // namespace lapyard
