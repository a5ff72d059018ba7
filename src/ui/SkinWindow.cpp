/*
 * Runs the buttons over the showroom and turns presses into bus messages; it neither grants skins
 * nor takes diamonds itself. OnPreOpen brings the window to a known state, after which messages
 * keep it current: Refresh switches the new-car button between free and advert, and
 * SetDiamondSprite follows the balance. A new skin locks the buttons through canClick_ until
 * ShowNewCarAnimOver arrives. InitMsg and ClearMsg have to list the same handlers.
 */
#include "ui/SkinWindow.h"

#include <string>

#include "boosters/SkinLinks.h"
#include "boosters/SkinMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/NumberText.h"
#include "core/tool/ToolMgr.h"
#include "economy/BottomDataMgr.h"
#include "services/VexaAdManager.h"
#include "ui/MainWindow.h"
#include "ui/ShowCarWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

// Switches the component's whole game object, so hiding cold_ also hides the text, badge and time
// below it.
void Show(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}

// Without car data the diamond button stays hidden. The limit itself counts: eight cars hide it,
// nine show it.
bool DiamondShown() {
  const BottomDataInfo* cars = BottomDataMgr::Instance().GetDatas(0).carData;
  return cars && cars->GetAttribute() >= SkinWindow::DIAMOND_CAR_COUNT;
}

// The name the showroom gives a skin's car when it delivers it.
std::string ShowroomName(const SkinInfo& skin) {
  // SkinIndex 3, for example, gives "CarPos_3(Clone)".
  std::string name = "CarPos_";
  name += IntText(skin.SkinIndex());
  name += "(Clone)";
  return name;
}

}  // namespace

void SkinWindow::InitCtrl() {
  btnBack_ = Child<engine::Button>("Root/btnBack");
  backAnim_ = Child<engine::Animator>("Root/btnBack");
  btnNewCar_ = Child<engine::Button>("Root/btnRoot/btnNewCar");
  imgNewCar_ = Child<engine::UiImage>("Root/btnRoot/btnNewCar");
  txtDes_ = Child<engine::Label>("Root/btnRoot/btnNewCar/txtDes");
  cold_ = Child<engine::RectTransform>("Root/btnRoot/btnNewCar/Cold");
  coldTxt_ = Child<engine::Label>("Root/btnRoot/btnNewCar/Cold/txt");
  coldAD_ = Child<engine::UiImage>("Root/btnRoot/btnNewCar/Cold/imgAD");
  coldTime_ = Child<engine::Label>("Root/btnRoot/btnNewCar/Cold/txtTime");
  hand_ = Child<engine::RectTransform>("Root/btnRoot/btnNewCar/hand");
  btnDiamond_ = Child<engine::Button>("Root/btnRoot/btnDiamond");
  imgDiamond_ = Child<engine::UiImage>("Root/btnRoot/btnDiamond");
  txtTip_ = Child<engine::Label>("Root/txtTip");
  ctrl_ = Child<engine::PointerArea>("imgCtrl");
}

void SkinWindow::OnPreOpen() {
  // Lifts a lock left over from a window closed during a delivery, when the message ending it
  // could no longer reach this window.
  SetClicks(true);
  ShowButtons();
  Show(hand_, !SkinMgr::Instance().HasClickSkin());
  SetTexts();
  Refresh(SkinMgr::Instance().GetNewTime());
  SetDiamondSprite();
}

void SkinWindow::SetTexts() {
  const std::string newCar = RefLanguage::GetValue("Get a new car");
  if (txtDes_) txtDes_->SetText(newCar);
  if (coldTxt_) coldTxt_->SetText(newCar);
  if (txtTip_) txtTip_->SetText(RefLanguage::GetValue("Free next time"));
}

// Asks for the car count anew each time, so the diamond button can appear at the next opening or
// after a delivery.
void SkinWindow::ShowButtons() {
  Show(btnNewCar_, true);
  Show(btnDiamond_, DiamondShown());
}

// Two kinds of lock: the new-car and diamond handlers test canClick_, while the back button is
// disabled directly because OnBtnBack makes no test.
void SkinWindow::SetClicks(bool allowed) {
  canClick_ = allowed;
  if (btnBack_) btnBack_->SetInteractable(allowed);
}

void SkinWindow::SetDiamondSprite() {
  // Only the picture changes. The button can still be pressed, and OnBtnDiamond sends its request
  // without looking at the balance.
  if (imgDiamond_) imgDiamond_->SetSprite("UI", SkinMgr::Instance().IsEnoughDiamond() ? "btnSure" : "btnCollectLock");
}

// Takes the seconds left until the free skin. At zero or below the button is free and adverts
// don't matter; above zero it works only through an advert, and the remaining time is shown.
void SkinWindow::Refresh(float t) {
  if (t <= 0) {
    if (btnNewCar_) btnNewCar_->SetInteractable(true);
    if (imgNewCar_) imgNewCar_->SetSprite("UI", "btnCollect");
    Show(txtTip_, false);
    Show(cold_, false);
    Show(txtDes_, true);
    return;
  }
  VexaAdManager& ads = VexaAdManager::Instance();
  // Both are needed: an advert ready to play and a NewSkin count still below its maximum.
  // Otherwise the button is disabled and gets the locked picture.
  const bool adReady = ads.IsRewardADReady() && !ads.IsMaxRewardPlusCount(AdType::NewSkin);
  if (btnNewCar_) btnNewCar_->SetInteractable(adReady);
  if (imgNewCar_) imgNewCar_->SetSprite("UI", adReady ? "btnCollect" : "btnCollectLock");
  if (coldTime_) coldTime_->SetText(ToolMgr::Format3LengthTime(t));
  Show(txtTip_, true);
  Show(cold_, true);
  Show(txtDes_, false);
  // With adverts removed the badge goes and both texts move from x -40 to 0, keeping their heights
  // of 22 and -16. The other branch puts them back, so the layout follows a change in either
  // direction.
  const bool noBadge = ads.IsRemoveAllAD();
  Show(coldAD_, !noBadge);
  if (coldTxt_) {
    if (auto* rt = engine::RectTransform::Of(coldTxt_->gameObject())) {
      rt->SetAnchoredPosition(noBadge ? glm::vec2(0, COLD_TEXT_POS.y) : COLD_TEXT_POS);
    }
  }
  if (coldTime_) {
    if (auto* rt = engine::RectTransform::Of(coldTime_->gameObject())) {
      rt->SetAnchoredPosition(noBadge ? glm::vec2(0, COLD_TIME_POS.y) : COLD_TIME_POS);
    }
  }
}

// Every handler added here needs its counterpart in ClearMsg, since buttons and bus alike hold a
// pointer to this window.
void SkinWindow::InitMsg() {
  if (btnNewCar_) btnNewCar_->onClick.Add<&SkinWindow::OnBtnNewCar>(this);
  if (btnDiamond_) btnDiamond_->onClick.Add<&SkinWindow::OnBtnDiamond>(this);
  if (btnBack_) btnBack_->onClick.Add<&SkinWindow::OnBtnBack>(this);
  if (ctrl_) {
    ctrl_->onDown.Add<&SkinWindow::OnCtrlDown>(this);
    ctrl_->onUp.Add<&SkinWindow::OnCtrlUp>(this);
    ctrl_->onDrag.Add<&SkinWindow::OnCtrlDrag>(this);
  }
  Send::RegisterMsg<&SkinWindow::OnNewSkinChange>(SendType::NewSkinChange, this);
  Send::RegisterMsg<&SkinWindow::OnShowNewCarAnimOver>(SendType::ShowNewCarAnimOver, this);
  Send::RegisterMsg<&SkinWindow::OnDiamondChange>(SendType::DiamondChange, this);
  Send::RegisterMsg<&SkinWindow::OnTimeChange>(SendType::GetNewSkinTimeChange, this);
  Send::RegisterMsg<&SkinWindow::OnPlusCountChange>(SendType::RewadPlusCountChange, this);
  Send::RegisterMsg<&SkinWindow::OnLangChange>(SendType::LangChange, this);
}

void SkinWindow::ClearMsg() {
  if (btnNewCar_) btnNewCar_->onClick.Remove<&SkinWindow::OnBtnNewCar>(this);
  if (btnDiamond_) btnDiamond_->onClick.Remove<&SkinWindow::OnBtnDiamond>(this);
  if (btnBack_) btnBack_->onClick.Remove<&SkinWindow::OnBtnBack>(this);
  if (ctrl_) {
    ctrl_->onDown.Remove<&SkinWindow::OnCtrlDown>(this);
    ctrl_->onUp.Remove<&SkinWindow::OnCtrlUp>(this);
    ctrl_->onDrag.Remove<&SkinWindow::OnCtrlDrag>(this);
  }
  Send::UnregisterMsg<&SkinWindow::OnNewSkinChange>(SendType::NewSkinChange, this);
  Send::UnregisterMsg<&SkinWindow::OnShowNewCarAnimOver>(SendType::ShowNewCarAnimOver, this);
  Send::UnregisterMsg<&SkinWindow::OnDiamondChange>(SendType::DiamondChange, this);
  Send::UnregisterMsg<&SkinWindow::OnTimeChange>(SendType::GetNewSkinTimeChange, this);
  Send::UnregisterMsg<&SkinWindow::OnPlusCountChange>(SendType::RewadPlusCountChange, this);
  Send::UnregisterMsg<&SkinWindow::OnLangChange>(SendType::LangChange, this);
}

// However the window goes (its back button, a change of game state), the station comes
// back: the showroom must not stay on screen under the main window.
void SkinWindow::OnPreClose() {
  Send::SendMsg(SendType::CloseNewSkin);
  Send::SendMsg(SendType::EnterSkin, false);
}

void SkinWindow::OnBtnNewCar() {
  // Comes before the lock test, so even a refused press puts the pointing hand away.
  Show(hand_, false);
  if (!canClick_) return;
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  // Asked again at the press instead of trusting the picture: if the wait ended since the last
  // Refresh, the player gets the free skin and no advert.
  if (SkinMgr::Instance().IsNewSkinReady()) {
    Send::SendMsg(SendType::AddNewSkin, static_cast<int32_t>(CatchType::Free));
  } else {
    Send::SendMsg(SendType::WatchNewSkinAD);
  }
}

void SkinWindow::OnBtnDiamond() {
  if (!canClick_) return;
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  Send::SendMsg(SendType::AddNewSkin, static_cast<int32_t>(CatchType::Diamond));
}

void SkinWindow::OnBtnBack() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
  WindowMgr::Instance().OpenWindow<MainWindow>();
}

// The three handlers pass on the address of the caller's data, so a receiver should read it during
// the message and not keep the pointer.
void SkinWindow::OnCtrlDown(const engine::PointerData& d) { Send::SendMsg(SendType::CtrlDown, &d); }
void SkinWindow::OnCtrlUp(const engine::PointerData& d) { Send::SendMsg(SendType::CtrlUp, &d); }
void SkinWindow::OnCtrlDrag(const engine::PointerData& d) { Send::SendMsg(SendType::CtrlDrag, &d); }

void SkinWindow::OnNewSkinChange(const MsgArgs& args) {
  // Without a showroom nothing would ever end the delivery: the new car is presented at
  // once and the buttons stay as they are.
  if (!SkinLinks::Get().ShowroomPresent()) {
    const SkinInfo* skin = args.Ptr<SkinInfo>(0);
    // The car is presented only if the message carries a skin and a true second argument;
    // otherwise nothing happens here.
    if (skin && args.Bool(1)) {
      if (ShowCarWindow* w = ShowCarWindow::Instance()) {
        // The name is set before the window opens, so it is already there when the opening code
        // runs.
        w->SetData(ShowroomName(*skin));
        WindowMgr::Instance().OpenWindow<ShowCarWindow>();
      }
    }
    return;
  }
  // Only OnShowNewCarAnimOver or the next opening lifts this lock, so whoever runs the delivery
  // has to send ShowNewCarAnimOver at its end.
  SetClicks(false);
  Show(btnNewCar_, false);
  Show(btnDiamond_, false);
  if (backAnim_) backAnim_->SetTrigger("Hide");
}

void SkinWindow::OnShowNewCarAnimOver(const MsgArgs&) {
  SetClicks(true);
  // Goes through ShowButtons instead of simply showing both, as the diamond button still depends
  // on the car count.
  ShowButtons();
  if (backAnim_) backAnim_->SetTrigger("Show");
}

void SkinWindow::OnDiamondChange(const MsgArgs&) { SetDiamondSprite(); }

// The time sent with the message is used; the manager is the fallback when the argument is
// missing.
void SkinWindow::OnTimeChange(const MsgArgs& args) { Refresh(args.Float(0, SkinMgr::Instance().GetNewTime())); }

// The count is part of the advert test in Refresh, so reaching the maximum has to lock the button
// at once, without waiting for the next time message.
void SkinWindow::OnPlusCountChange(const MsgArgs&) { Refresh(SkinMgr::Instance().GetNewTime()); }

void SkinWindow::OnLangChange(const MsgArgs&) { SetTexts(); }

}  // namespace lapyard
