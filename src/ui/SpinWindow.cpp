/*
 * Carries a spin from the press that pays for it to the opening of the result window, and keeps
 * the two pay buttons in step with SpinMgr. The diamond button gets its result at once; an
 * advert's comes later through the RewardSpin message, and a spin still waiting is picked up on
 * opening. All three go through SpinTo, which turns the wheel by a tween and hands the prize over
 * at the end. isSpin_ marks a turn under way and makes presses show the busy tip; angle_ and
 * lastIndex_ tell the next turn where to start.
 */
#include "ui/SpinWindow.h"

#include <string>

#include "boosters/SpinMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/ToolMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/tween/Tweens.h"
#include "services/VexaAdManager.h"
#include "ui/SpinTipWindow.h"
#include "ui/TemplateChild.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

// RefreshBtn runs every second while the window is open, so an object is switched only when its
// state differs.
void Show(engine::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

void SetText(engine::Label* label, std::string_view text) {
  if (label && label->text() != text) label->SetText(text);
}

void SetSprite(engine::UiImage* image, std::string_view name) {
  if (image && image->spriteName() != name) image->SetSprite("UI", name);
}

}  // namespace

void SpinView::Bind(engine::GameObject& item) {
  item_ = &item;
  txtCount_ = item.FindComponent<engine::Label>("txtCount");
  imgIcon_ = item.FindComponent<engine::UiImage>("imgIcon");
}

// A gold slice shows the amount passed in, which SpinMgr works out; any other prize shows the
// number in its own row.
void SpinView::SetData(const SpinInfo& info, double spinGold) {
  const RefSpin& row = info.Row();
  const bool gold = row.RewardType == RewardType::Gold;
  if (txtCount_) {
    std::string count = "x";
    count += gold ? ToolMgr::ACNum(spinGold, false, 3) : std::to_string(row.RewardNum);
    txtCount_->SetText(count);
  }
  if (imgIcon_) {
    imgIcon_->SetSprite("UI", info.GetRewardData(spinGold).iconName);
    imgIcon_->SetNativeSize();
    // The bonus and diamond pictures are drawn big for the result window.
    imgIcon_->gameObject().SetLocalScale(glm::vec3(gold ? 1.0f : 0.3f));
  }
}

void SpinWindow::InitCtrl() {
  imgSpin_ = Child<engine::RectTransform>("Root/imgSpin");
  reward_ = Child<engine::RectTransform>("Root/imgSpin/reward");
  btnClose_ = Child<engine::Button>("Root/btnClose");
  btnAD_ = Child<engine::Button>("Root/btnPay/btnAD");
  imgAD_ = Child<engine::UiImage>("Root/btnPay/btnAD");
  txtAD_ = Child<engine::Label>("Root/btnPay/btnAD/txtAD");
  txtFreeCount_ = Child<engine::Label>("Root/btnPay/btnAD/txtFreeCount");
  btnDiamond_ = Child<engine::Button>("Root/btnPay/btnDiamond");
  imgBtnDiamond_ = Child<engine::UiImage>("Root/btnPay/btnDiamond");
  txtDiamond_ = Child<engine::Label>("Root/btnPay/btnDiamond/txtDiamond");
  imgDiamond_ = gameObject().Find("Root/btnPay/btnDiamond/imgDiamond");
  hand_ = gameObject().Find("Root/btnPay/btnDiamond/hand");
  tip_ = gameObject().Find("Root/tip");
  txtTip_ = Child<engine::Label>("Root/tip/txtTip");
  if (engine::GameObject* item = gameObject().Find(kSliceTemplate)) item->SetActive(false);
  Show(tip_, false);
}

// Makes only the slices still missing, so a later opening with the same segments creates nothing.
// If one can't be made, the loop ends and the layout below covers the slices there are; spare ones
// are hidden, not destroyed.
void SpinWindow::BuildSlices() {
  const std::vector<SpinInfo>& segments = SpinMgr::Instance().SpinInfoList();
  while (views_.size() < segments.size() && reward_) {
    engine::GameObject* item = InstantiateTemplateChild("Win_" + std::string(kName), kSliceTemplate, &reward_->gameObject());
    if (!item) break;
    item->SetName("item" + std::to_string(views_.size()));
    auto view = std::make_unique<SpinView>();
    view->Bind(*item);
    views_.push_back(std::move(view));
  }
  const double gold = SpinMgr::Instance().GetSpinGoldNum();
  for (size_t i = 0; i < views_.size(); ++i) {
    engine::GameObject* item = views_[i]->item();
    const bool used = i < segments.size();
    Show(item, used);
    if (!used) continue;
    views_[i]->SetData(segments[i], gold);
    // Slice i is turned back by i steps, so turning the wheel forward by i steps sets it upright:
    // at 60 degrees a step, slice 2 sits at -120 and a wheel angle of 120 cancels that.
    item->SetLocalEulerAngles({0.0f, 0.0f, -static_cast<float>(SpinMgr::SINGLE_AREAR_ANGLE) * static_cast<float>(i)});
  }
}

void SpinWindow::OnPreOpen() {
  // A turn left over from the last opening has paid already; its result window is open.
  turn_.Kill();
  // Index and angle go back to zero together, because SpinTo counts from both. isSpin_ is
  // otherwise cleared only when a turn completes, so a turn cut short would leave the buttons
  // answering with nothing but the busy tip.
  lastIndex_ = 0;
  isSpin_ = false;
  SetAngle(0);
  secondTimer_ = 0;
  tipTimer_ = 0;
  Show(tip_, false);
  BuildSlices();
  RefreshBtn();
  // A spin paid for while the window was closed (an advert that ended after it) turns now.
  if (const SpinInfo* waiting = SpinMgr::Instance().PendingSpin();
      waiting && !WindowMgr::Instance().IsOpen(SpinTipWindow::kName)) {
    // This comes last, since SpinTo needs the slices built and sets isSpin_, which the resets
    // above would clear again.
    SpinTo(waiting);
  }
}

void SpinWindow::InitMsg() {
  if (btnAD_) btnAD_->onClick.Add<&SpinWindow::OnBtnAD>(this);
  if (btnDiamond_) btnDiamond_->onClick.Add<&SpinWindow::OnBtnDiamond>(this);
  if (btnClose_) btnClose_->onClick.Add<&SpinWindow::OnBtnClose>(this);
  Send::RegisterMsg<&SpinWindow::OnRefresh>(SendType::DiamondChange, this);
  Send::RegisterMsg<&SpinWindow::OnRefresh>(SendType::DailyFreeCountChange, this);
  Send::RegisterMsg<&SpinWindow::OnRewardSpin>(SendType::RewardSpin, this);
  Send::RegisterMsg<&SpinWindow::OnLangChange>(SendType::LangChange, this);
}

void SpinWindow::ClearMsg() {
  if (btnAD_) btnAD_->onClick.Remove<&SpinWindow::OnBtnAD>(this);
  if (btnDiamond_) btnDiamond_->onClick.Remove<&SpinWindow::OnBtnDiamond>(this);
  if (btnClose_) btnClose_->onClick.Remove<&SpinWindow::OnBtnClose>(this);
  Send::UnregisterMsg<&SpinWindow::OnRefresh>(SendType::DiamondChange, this);
  Send::UnregisterMsg<&SpinWindow::OnRefresh>(SendType::DailyFreeCountChange, this);
  Send::UnregisterMsg<&SpinWindow::OnRewardSpin>(SendType::RewardSpin, this);
  Send::UnregisterMsg<&SpinWindow::OnLangChange>(SendType::LangChange, this);
}

// The slices keep their angles (a turn may be under way); only their texts are written again.
void SpinWindow::OnLangChange(const MsgArgs&) {
  const std::vector<SpinInfo>& segments = SpinMgr::Instance().SpinInfoList();
  const double gold = SpinMgr::Instance().GetSpinGoldNum();
  for (size_t i = 0; i < views_.size() && i < segments.size(); ++i) views_[i]->SetData(segments[i], gold);
  RefreshBtn();
}

void SpinWindow::Update() {
  if (!hasOpen) return;
  // Unscaled time keeps the tip and the refresh at real speed whatever the game's time scale.
  const float dt = engine::Time().unscaledDeltaTime;
  if (tipTimer_ > 0) {
    tipTimer_ -= dt;
    if (tipTimer_ <= 0) Show(tip_, false);
  }
  secondTimer_ += dt;
  if (secondTimer_ < 1.0f) return;
  secondTimer_ = 0;
  // None of the messages registered here tells that an advert has become ready or that the next
  // free spin is nearer, so the buttons are read afresh each second.
  RefreshBtn();
}

// The turn's end calls back into this window.
void SpinWindow::OnDestroy() {
  turn_.Kill();
  Send::UnregisterReceiver(this);
  BaseWindow::OnDestroy();
}

void SpinWindow::RefreshBtn() {
  const SpinMgr& spin = SpinMgr::Instance();
  const bool first = spin.FirstSpin();
  Show(btnAD_ ? &btnAD_->gameObject() : nullptr, !first);
  Show(imgDiamond_, !first);
  Show(hand_, first);
  if (first) {
    SetText(txtDiamond_, RefLanguage::GetValue("Free"));
    if (btnDiamond_) btnDiamond_->SetInteractable(true);
    SetSprite(imgBtnDiamond_, "btnSure");
    return;
  }
  SetText(txtFreeCount_, spin.ProgressDailyFree());
  SetText(txtDiamond_, std::to_string(SpinMgr::DIAMOND_COST));
  // A press needs both a free spin and a loaded advert, but the caption below goes by the free
  // spin alone, so the button can read "Free" and still be locked.
  const bool adOn = spin.IsDailyFree() && VexaAdManager::Instance().IsRewardADReady();
  if (btnAD_) btnAD_->SetInteractable(adOn);
  SetSprite(imgAD_, adOn ? "btnCollect" : "btnCollectLock");
  const bool diamondOn = spin.IsDiamondEnough();
  if (btnDiamond_) btnDiamond_->SetInteractable(diamondOn);
  SetSprite(imgBtnDiamond_, diamondOn ? "btnSure" : "btnCollectLock");
  if (spin.IsDailyFree()) {
    SetText(txtAD_, RefLanguage::GetValue("Free"));
  } else {
    std::string caption = RefLanguage::GetValue("Free next time");
    caption += '\n';
    caption += spin.GetNextFreeDes();
    SetText(txtAD_, caption);
  }
}

void SpinWindow::ShowBusyTip() {
  Show(tip_, true);
  tipTimer_ = kBusyTipSeconds;
}

void SpinWindow::OnBtnAD() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  if (isSpin_) {
    ShowBusyTip();
    return;
  }
  // The result comes through RewardSpin once the advert has been watched.
  SpinMgr::Instance().TryFreeUnLcok();
}

void SpinWindow::OnBtnDiamond() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  if (isSpin_) {
    ShowBusyTip();
    return;
  }
  SpinTo(SpinMgr::Instance().TryDiamondUnLock());
}

void SpinWindow::OnBtnClose() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  if (isSpin_) {
    ShowBusyTip();
    return;
  }
  CloseWindow();
}

void SpinWindow::SetAngle(float z) {
  angle_ = z;
  if (imgSpin_) imgSpin_->gameObject().SetLocalEulerAngles({0.0f, 0.0f, z});
}

void SpinWindow::SpinTo(const SpinInfo* info) {
  if (!info) return;
  RefreshBtn();
  const int index = SpinMgr::Instance().IndexOf(info);
  if (index < 0) return;
  isSpin_ = true;
  const int count = static_cast<int>(SpinMgr::Instance().SpinInfoList().size());
  // Adding count keeps the number of steps positive when the new slice comes before the last one,
  // so the wheel never turns backwards. With six slices 60 degrees apart, going from slice 5 to
  // slice 2 takes 2 + 6 - 5 = 3 steps, or 1080 + 180 = 1260 degrees: from 300 the wheel stops at
  // 1560, which is 120 past four full rounds, just where slice 2 is upright.
  const float to = angle_ + kFullTurns +
                   static_cast<float>(SpinMgr::SINGLE_AREAR_ANGLE) * static_cast<float>(index + count - lastIndex_);
  lastIndex_ = index;
  // A value tween turns the wheel through the whole angle, and keeps running whatever
  // happens to the window, so the result window always opens.
  turn_ = engine::Tweens::Main()
              .Value(angle_, to, kTurnSeconds, [this](const float& z) { SetAngle(z); })
              .SetEase(engine::Ease::InOutQuad)
              .SetTarget(this)
              .OnComplete([this, info] {
                isSpin_ = false;
                // The prize is handed over before the window opens, so that its opening steps can
                // already use it.
                if (SpinTipWindow* tip = SpinTipWindow::Instance()) tip->SetData(info);
                WindowMgr::Instance().OpenWindow<SpinTipWindow>();
              });
}

void SpinWindow::OnRefresh(const MsgArgs&) { RefreshBtn(); }

void SpinWindow::OnRewardSpin(const MsgArgs& args) {
  // SpinTo does not check for a turn under way, so each caller has to; a second tween would fight
  // the first over the angle.
  if (isSpin_) return;
  SpinTo(args.Ptr<const SpinInfo>(0));
}

}  // namespace lapyard
