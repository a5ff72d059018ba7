/*
 * Shows the boost's time and series count and passes button presses on. InitCtrl finds the
 * controls, OnPreOpen fills them from BonusMgr, and the handlers connected in InitMsg keep them
 * current until ClearMsg removes them. Update separately feeds the advert button's readiness on
 * each frame while the window is open.
 */
#include "ui/BonusWindow.h"

#include <string>

#include "boosters/BonusInfo.h"
#include "boosters/BonusMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/NumberText.h"
#include "core/tool/ToolMgr.h"
#include "engine/base/Log.h"
#include "services/VexaAdManager.h"

namespace lapyard {

void BonusWindow::InitCtrl() {
  imgFill_ = Child<engine::UiImage>("Root/Des/fill/imgFill");
  txtTime_ = Child<engine::Label>("Root/Des/fill/txtTime");
  txtTitle_ = Child<engine::Label>("Root/BG/txtTitle");
  txtLeft_ = Child<engine::Label>("Root/Des/txtLeft");
  txtAD_ = Child<engine::Label>("Root/btnAD/txtAD");
  // The number completes the child's name: i = 3 looks up "Root/Des/Point/point3". The names run
  // from point0 to point5, as in kNeeds.
  for (int i = 0; i < kPointCount; ++i) {
    std::string path = "Root/Des/Point/point";
    path += IntText(i);
    points_[static_cast<size_t>(i)] = Child<engine::UiImage>(path);
  }
  btnAD_ = Child<engine::Button>("Root/btnAD");
  btnClose_ = Child<engine::Button>("Root/btnClose");
  ad_.Bind(btnAD_, std::string(kReadySprite));
  // What a full series pays.
  const std::string diamonds = IntText(BonusMgr::BOOST_SUPER_COUNT);
  if (auto* tip = Child<engine::Label>("Root/Des/txtTip/txtTip")) tip->SetText(diamonds);
  if (auto* get = Child<engine::Label>("Root/Des/imgGet/txtGet")) get->SetText(diamonds);
  if (txtAD_) {
    std::string more = "+";
    more += ToolMgr::FormatTime(BoostInfo::REWARD_BOOST_TIME);
    txtAD_->SetText(more);
  }
}

void BonusWindow::OnPreOpen() {
  // Each opening starts with the button locked; Update decides its real state once hasOpen is set.
  ad_.ForceLocked();
  SetTexts();
  const BonusInfo* boost = BonusMgr::Instance().GetBonusInfo(AdType::Boost);
  // Without a record the bar and countdown keep what they showed before, but the points are still
  // refreshed.
  if (!boost) {
    engine::Log::Error("Boost is null!");
  } else {
    SetTime(*boost);
  }
  SetPoints();
}

void BonusWindow::InitMsg() {
  if (btnAD_) btnAD_->onClick.Add<&BonusWindow::OnBtnAD>(this);
  if (btnClose_) btnClose_->onClick.Add<&BonusWindow::OnBtnClose>(this);
  Send::RegisterMsg<&BonusWindow::OnBonusTimeChange>(SendType::BonusTimeChange, this);
  Send::RegisterMsg<&BonusWindow::OnBoostCountChange>(SendType::BoostCountChange, this);
  Send::RegisterMsg<&BonusWindow::OnLangChange>(SendType::LangChange, this);
}

void BonusWindow::ClearMsg() {
  if (btnAD_) btnAD_->onClick.Remove<&BonusWindow::OnBtnAD>(this);
  if (btnClose_) btnClose_->onClick.Remove<&BonusWindow::OnBtnClose>(this);
  // One call drops the message registrations by receiver, so a new message in InitMsg needs no
  // line here, while a new click handler needs its own Remove.
  Send::UnregisterReceiver(this);
}

void BonusWindow::Update() {
  if (!hasOpen) return;
  // Two flags, read every frame; the button changes only when the answer does.
  const VexaAdManager& ads = VexaAdManager::Instance();
  ad_.SetReady(ads.IsRewardADReady() && !ads.IsMaxRewardPlusCount(AdType::DoubleIncome));
}

void BonusWindow::SetTexts() {
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("Double coins"));
  if (txtLeft_) txtLeft_->SetText(RefLanguage::GetValue("Time left"));
}

void BonusWindow::SetTime(const BonusInfo& boost) {
  if (imgFill_) imgFill_->SetFillAmount(boost.GetProgress());
  if (txtTime_) txtTime_->SetText(ToolMgr::FormatTime(boost.BonusTime()));
}

glm::vec4 BonusWindow::PointColour(int i) const {
  // A bad index or a missing image gives all zeros, which cannot be confused with kPointOn or
  // kPointOff, as both have alpha 1.
  const engine::UiImage* p = i >= 0 && i < kPointCount ? points_[static_cast<size_t>(i)] : nullptr;
  return p ? p->colour() : glm::vec4(0.0f);
}

void BonusWindow::SetPoints() {
  const int count = BonusMgr::Instance().BoostCount();
  for (int i = 0; i < kPointCount; ++i) {
    // A count of 2 lights points 0 and 1 and greys 2 to 5; a count of 6 or more lights them all.
    if (engine::UiImage* p = points_[static_cast<size_t>(i)]) p->SetColour(i < count ? kPointOn : kPointOff);
  }
}

void BonusWindow::OnBtnAD() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  Send::SendMsg(SendType::ShowBoostAD);
}

void BonusWindow::OnBtnClose() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

void BonusWindow::OnBonusTimeChange(const MsgArgs& args) {
  const BonusInfo* info = args.Ptr<BonusInfo>(0);
  // The same message reports other bonuses too, and without the type test their time would
  // overwrite the boost's.
  if (info && info->BonusType() == AdType::Boost) SetTime(*info);
}

void BonusWindow::OnBoostCountChange(const MsgArgs&) { SetPoints(); }
void BonusWindow::OnLangChange(const MsgArgs&) { SetTexts(); }

}  // namespace lapyard
