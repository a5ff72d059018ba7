/*
 * Keeps the main window's top panel in step with the game: balances, level, experience bar, the
 * buttons and two tutorial steps. Init finds the parts and fills the pools, and must run before
 * OnOpen, which redraws the panel and then subscribes to messages. Change messages mostly carry no
 * value; their handlers read the current one from the managers. The two TeachInfo records are the
 * shared state that decides which buttons show, so the tutorial code writes them and the display
 * code reads them. OnClose unsubscribes, and OnDestroy ends the tweens.
 */
#include "ui/TopPanelProxy.h"

#include <algorithm>
#include <cmath>

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/NumberText.h"
#include "core/tool/ToolMgr.h"
#include "engine/base/FrameTime.h"
#include "ui/CheatWindow.h"
#include "core/tuning/JsonMgr.h"
#include "station/EffectLinks.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/TeachInfo.h"
#include "boosters/SignMgr.h"
#include "economy/TeachMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/BaseWindow.h"
#include "ui/OrderProxy.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

bool HasCanSign() { return SignMgr::Instance().HasCanSign(); }

// A part may be absent from the template, so the pointers this yields are tested before use.
template <class T>
T* At(engine::GameObject& root, std::string_view path) {
  return root.FindComponent<T>(path);
}

void Show(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}

// A label keeps its lines when the text it is given is the one it shows.
void SetText(engine::Label* label, std::string_view text) {
  if (label) label->SetText(text);
}

}  // namespace

void TopPanelProxy::Init() {
  engine::GameObject& root = gameObject();
  CheckNeeds("Win_MainWindow/Root/TopPanel", root, kNeeds);
  rt = engine::RectTransform::Of(root);
  newSignAnim = At<engine::Animator>(root, "Head/btnSetting");
  imgSetting = At<engine::UiImage>(root, "Head/btnSetting");
  btnSetting = At<engine::Button>(root, "Head/btnSetting");
  btnLevel = At<engine::Button>(root, "Head/btnLevel");
  txtUp = At<engine::Label>(root, "Head/btnLevel/txtUp");
  btnGold = At<engine::Button>(root, "Head/bottomGold/txtGold");
  btnCaption = At<engine::Button>(root, "Head/levelProgress");
  btnSpin = At<engine::Button>(root, "btnSpin");
  txtGold = At<engine::Label>(root, "Head/bottomGold/txtGold");
  txtSuper = At<engine::Label>(root, "Head/bottomDiamond/txtSuper");
  spinRT = At<engine::RectTransform>(root, "btnSpin");
  curGoldRT_ = At<engine::RectTransform>(root, "Head/bottomGold/txtGold");
  fingerSpinRT = At<engine::RectTransform>(root, "btnSpin/hand");
  fingerSkinRT = At<engine::RectTransform>(root, "btnNewCar/hand");
  levelRT = At<engine::RectTransform>(root, "Head/levelProgress");
  txtLevel = At<engine::Label>(root, "Head/levelProgress/txtLevel");
  imgFill = At<engine::UiImage>(root, "Head/levelProgress/imgBG/imgFill");
  expAnim = At<engine::Animator>(root, "Head/levelProgress/imgBG");
  expSliderRT = At<engine::RectTransform>(root, "Head/levelProgress/imgBG");
  skinRT = At<engine::RectTransform>(root, "btnNewCar");
  newSkin_ = At<NewSkinProxy>(root, "btnNewCar");
  // The sparks fly in the layer of the tap effects, which lies over both panels.
  for (engine::GameObject* o = root.parent(); o; o = o->parent()) {
    // Climbs to the nearest ancestor that carries a BaseWindow and searches only that one. Without
    // it, or without a ClickRoot inside, clickRoot is left unset, and the spark and coin flights
    // give up early.
    if (!o->GetComponent<BaseWindow>()) continue;
    if (engine::GameObject* layer = o->Find("ClickRoot")) clickRoot = engine::RectTransform::Of(*layer);
    break;
  }
  // Addresses of the records that TeachMgr hands out by reference, so a HasTeach set through them
  // lands in the record and not in a copy.
  teachSkin = &TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_SKIN);
  teachSpin = &TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_SPIN);
  Show(fingerSpinRT, false);
  Show(fingerSkinRT, false);
  if (spinRT) spinRT->SetAnchoredY(spinUpPos);
  // The booster widgets take their Init, OnOpen and OnClose from here.
  orderProxy_ = At<OrderProxy>(root, "Order");
  if (orderProxy_) orderProxy_->Init();
  if (newSkin_) newSkin_->Init();
  bonusPanel = At<BonusPanelProxy>(root, "Bonus");
  boostPanel = At<BoostPanelProxy>(root, "Boost");
  bonusTimes = At<BonusTimeProxy>(root, "BonusTime");
  if (bonusPanel) bonusPanel->Init();
  if (boostPanel) boostPanel->Init();
  if (bonusTimes) bonusTimes->Init();
  // Stays off until CheckSignAnim finds a reason to pulse.
  if (newSignAnim) newSignAnim->SetEnabled(false);
  // The level-up button first shows in the middle of play: its rectangles and its
  // caption's lines are laid out now, so that moment costs no allocation.
  if (btnLevel) engine::RectTransform::Of(btnLevel->gameObject())->Children();
  if (txtUp) txtUp->Lines();
  // Room for the usual number of flights, so that starting one in play need not grow the list; a
  // longer list still works.
  tips_.reserve(32);
  sparks_.reserve(16);
  coins_.reserve(16);
  // FillPool takes its objects out together before giving them back, so the pool ends up with that
  // many different ones, at most eight per call.
  FillPool("Env", "imgDrive", MAX_DRIVE_TIPS);
  FillPool("Env", "imgCoin", MAX_COINS_IN_FLIGHT);
  // The link is a plain function pointer that carries no object, so OnLapCoins finds the panel
  // through lapCoins_. The panel initialised last receives the coins.
  lapCoins_ = this;
  EffectLinks::Get().flyCoinsFrom = &TopPanelProxy::OnLapCoins;
  if (clickRoot) FillPool("Particles", "Exp", SPARKS_READY);
}

void TopPanelProxy::OnOpen() {
  // Visibility is first set from the steps already done; ShowPendingSteps can then reveal a
  // further button with its slide.
  RefreshBtn();
  ShowPendingSteps();
  // A closed panel hears no messages, so the amounts, the level and the bar are all read again.
  Refresh();
  CheckSignAnim();
  Connect(true);
  if (orderProxy_) orderProxy_->OnOpen();
  if (newSkin_) newSkin_->OnOpen();
  if (bonusPanel) bonusPanel->OnOpen();
  if (boostPanel) boostPanel->OnOpen();
  if (bonusTimes) bonusTimes->OnOpen();
}

void TopPanelProxy::OnClose() {
  // Flights under way are not ended here; OnDestroy kills those that are left.
  Connect(false);
  if (orderProxy_) orderProxy_->OnClose();
  if (newSkin_) newSkin_->OnClose();
  if (bonusPanel) bonusPanel->OnClose();
  if (boostPanel) boostPanel->OnClose();
  if (bonusTimes) bonusTimes->OnClose();
}

void TopPanelProxy::OnDestroy() {
  // Covers a panel that is destroyed without an OnClose before it.
  Send::UnregisterReceiver(this);
  // Another panel may have taken the link over since; clearing it then would cut off that panel's
  // coins.
  if (lapCoins_ == this) {
    lapCoins_ = nullptr;
    EffectLinks::Get().flyCoinsFrom = nullptr;
  }
  for (Tip& t : coins_) t.seq.Kill();
  coins_.clear();
  // Their completions point at this panel.
  for (Tip& t : tips_) t.seq.Kill();
  for (Tip& t : sparks_) t.seq.Kill();
  tips_.clear();
  sparks_.clear();
  // These tweens hold raw pointers to parts of the panel, so they must not outlive it.
  expTW.Kill();
  spinMoveTW.Kill();
  skinSlideTW.Kill();
  spinSlideTW.Kill();
}

// Buttons are released one by one but messages all at once through UnregisterReceiver. A new
// button therefore needs a line in both halves, a new message only in the first.
void TopPanelProxy::Connect(bool on) {
  if (on) {
    if (btnLevel) btnLevel->onClick.Add<&TopPanelProxy::OnBtnLevelClick>(this);
    if (btnSetting) btnSetting->onClick.Add<&TopPanelProxy::OnBtnSetClick>(this);
    if (btnGold) btnGold->onClick.Add<&TopPanelProxy::OnBtnGoldClick>(this);
    if (btnCaption) btnCaption->onClick.Add<&TopPanelProxy::OnBtnCaptionClick>(this);
    if (btnSpin) btnSpin->onClick.Add<&TopPanelProxy::OnBtnSpinClick>(this);
    Send::RegisterMsg<&TopPanelProxy::OnGradeChange>(SendType::GradeChange, this);
    Send::RegisterMsg<&TopPanelProxy::OnDiamondChange>(SendType::DiamondChange, this);
    Send::RegisterMsg<&TopPanelProxy::OnGoldChange>(SendType::GoldChange, this);
    Send::RegisterMsg<&TopPanelProxy::OnCanGradeUp>(SendType::CanGradeUp, this);
    Send::RegisterMsg<&TopPanelProxy::OnExpChange>(SendType::ExpChange, this);
    Send::RegisterMsg<&TopPanelProxy::OnWorldChange>(SendType::WorldChange, this);
    Send::RegisterMsg<&TopPanelProxy::OnCanShowTeach>(SendType::CanShowTeach, this);
    Send::RegisterMsg<&TopPanelProxy::OnMoveBoostRoot>(SendType::MoveBoostRoot, this);
    Send::RegisterMsg<&TopPanelProxy::OnCreateRefitTip>(SendType::CreateRefitTip, this);
    Send::RegisterMsg<&TopPanelProxy::OnCreateDriveTip>(SendType::CreateDriveTip, this);
    Send::RegisterMsg<&TopPanelProxy::OnCreateExpEffect>(SendType::CreateExpEffect, this);
    Send::RegisterMsg<&TopPanelProxy::OnBtnNewCarClick>(SendType::OnBtnNewCarClick, this);
    // One handler serves three messages, because CheckSignAnim judges its conditions anew
    // whichever of them came.
    Send::RegisterMsg<&TopPanelProxy::OnSignChange>(SendType::RefreshDaily, this);
    Send::RegisterMsg<&TopPanelProxy::OnSignChange>(SendType::SignDayChange, this);
    Send::RegisterMsg<&TopPanelProxy::OnSignChange>(SendType::JsonFinish, this);
    Send::RegisterMsg<&TopPanelProxy::OnLangChange>(SendType::LangChange, this);
    return;
  }
  if (btnLevel) btnLevel->onClick.Remove<&TopPanelProxy::OnBtnLevelClick>(this);
  if (btnSetting) btnSetting->onClick.Remove<&TopPanelProxy::OnBtnSetClick>(this);
  if (btnGold) btnGold->onClick.Remove<&TopPanelProxy::OnBtnGoldClick>(this);
  if (btnCaption) btnCaption->onClick.Remove<&TopPanelProxy::OnBtnCaptionClick>(this);
  if (btnSpin) btnSpin->onClick.Remove<&TopPanelProxy::OnBtnSpinClick>(this);
  Send::UnregisterReceiver(this);
}

// --- displays ---

void TopPanelProxy::Refresh() {
  SetSettingIcon();
  SetExp();
  SetGold();
  SetSuper();
  SetLevel();
  SetLevelActive(GradeMgr::Instance().CanGradeUp());
}

// Tied to the skin step: the sign-in icon and its pulse become possible under the same condition
// that shows the new-car button.
bool TopPanelProxy::SignStepDone() const { return teachSkin && teachSkin->HasTeach(); }

bool TopPanelProxy::SkinShown() const { return teachSkin && teachSkin->HasTeach(); }

// Needs both the finished step and the current configuration. RefreshBtn applies it in OnOpen, so
// a changed spin_enabled hides or shows the button at the next opening.
bool TopPanelProxy::SpinShown() const {
  return teachSpin && teachSpin->HasTeach() && JsonMgr::Instance().CurJsonInfo().spin_enabled;
}

void TopPanelProxy::RefreshBtn() {
  Show(skinRT, SkinShown());
  Show(spinRT, SpinShown());
}

void TopPanelProxy::SetGold() {
  // Every lap changes the balance; the caption is formatted then, and set only when its
  // text differs.
  SetText(txtGold, ToolMgr::ACNum(CurrencyMgr::Instance().Gold(), false, 3));
}

void TopPanelProxy::SetSuper() {
  SetText(txtSuper, ToolMgr::ACNum(CurrencyMgr::Instance().Diamond(), false, 3));
}

void TopPanelProxy::SetLevel() {
  std::string caption = RefLanguage::GetValue("Level");
  caption += ' ';
  caption += IntText(GradeMgr::Instance().CurGrade());
  // Both captions shrink to fit their boxes (long translations such as "Subida de nivel").
  SetText(txtLevel, caption);
  // Written along with the level so that OnLangChange, which calls SetLevel, translates this
  // caption too.
  SetText(txtUp, RefLanguage::GetValue("Upgrade"));
}

void TopPanelProxy::SetExp() {
  // Killed first, since a fill still running would overwrite an amount set directly below.
  expTW.Kill();
  if (!imgFill) return;
  float p = GradeMgr::Instance().GradeProgress();
  // Experience beyond the maximum waits for the level-up: the bar is full, not past it.
  p = std::isfinite(p) ? std::clamp(p, 0.0f, 1.0f) : 0.0f;
  // The flag serves a single call: that fill jumps to its amount, and later ones run there from
  // the amount on show.
  if (isSkipFillAnim) {
    imgFill->SetFillAmount(p);
    isSkipFillAnim = false;
    return;
  }
  engine::UiImage* fill = imgFill;
  expTW = engine::Tweens::Main()
              .To([fill] { return fill->fillAmount(); }, [fill](float v) { fill->SetFillAmount(v); }, p, FILL_TIME)
              .SetTarget(fill)
              .LinkTo(&fill->gameObject());
}

// Shows one of the two and hides the other. While the level-up button is up, the experience bar
// inside levelRT is inactive, so CreateExpEffect sends no sparks.
void TopPanelProxy::SetLevelActive(bool isCanUpgrade) {
  Show(btnLevel, isCanUpgrade);
  Show(levelRT, !isCanUpgrade);
}

void TopPanelProxy::SetSettingIcon() {
  if (JsonMgr::Instance().CurJsonInfo().sign_enable && imgSetting) {
    const std::string_view sprite = SignStepDone() ? "btnSign" : "btnSet";
    imgSetting->SetSprite("UI", sprite);
  }
  CheckSignAnim();
}

void TopPanelProxy::CheckSignAnim() {
  if (!newSignAnim) return;
  const bool on = JsonMgr::Instance().CurJsonInfo().sign_enable && HasCanSign() && SignStepDone();
  // Refresh and several messages lead here, often with nothing changed; leaving early keeps a
  // running pulse undisturbed.
  if (newSignAnim->enabled() == on) return;
  // A pulse cut off half-way would leave the button swollen.
  if (!on) newSignAnim->Stop();
  newSignAnim->SetEnabled(on);
}

// Opening the window also resets the count, so the next opening takes a full series of taps again.
void TopPanelProxy::SetClickCount(int count) {
  m_clickCount = count;
  if (m_clickCount >= CHEAT_COUNT) {
    CheatWindow::Open();
    m_clickCount = 0;
  }
}

// --- buttons ---

void TopPanelProxy::OnBtnLevelClick() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  Send::SendMsg(SendType::OpenLevelCollect);
}

void TopPanelProxy::OnBtnSetClick() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  WindowMgr::Instance().OpenWindow("SettingWindow");
}

// The gold balance is a button only so that taps on it stay in the panel.
void TopPanelProxy::OnBtnGoldClick() {}

// The developer's way in: taps in quick succession on the level caption; a pause starts
// the count again, so a player's odd tap now and then never opens it.
void TopPanelProxy::OnBtnCaptionClick() {
  // Unscaled time keeps the allowed gap the same when the game's time scale changes.
  const double now = engine::Time().unscaledTime;
  // Within the gap a count of 2 goes on to 3; after a longer pause it falls to 0 and the late tap
  // becomes the first of a new series. At a count of 0 the time of the last tap does not matter.
  const int count = m_clickCount > 0 && now - lastCaptionTap_ <= CHEAT_TAP_GAP ? m_clickCount : 0;
  lastCaptionTap_ = now;
  SetClickCount(count + 1);
}

void TopPanelProxy::OnBtnSpinClick() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  WindowMgr::Instance().OpenWindow("SpinWindow");
  // Opening the wheel by hand completes the step even if ShowTeach never marked it.
  if (teachSpin && !teachSpin->HasTeach()) teachSpin->SetHasTeach(true);
  Show(fingerSpinRT, false);
}

// --- the tutorial ---

bool TopPanelProxy::ShowBtn(const TeachInfo& step, TeachInfo* teach, engine::RectTransform* button, float from,
                            float to) {
  // Returns with nothing touched when the step belongs to another button, which lets ShowTeach
  // offer one step to both buttons in turn.
  if (!teach || step.Teach_Index() != teach->Teach_Index() || !button) return false;
  // Marked before NexTeach goes out, so a receiver of that message already finds this step done.
  teach->SetHasTeach(true);
  Show(button, true);
  button->SetAnchoredX(from);
  // Each button has its own tween, so restarting one slide leaves the other running.
  engine::Tween& slide = button == skinRT ? skinSlideTW : spinSlideTW;
  slide.Kill();
  slide = engine::Tweens::Main()
              .To([button] { return button->anchoredPosition().x; }, [button](float x) { button->SetAnchoredX(x); },
                  to, SLIDE_TIME)
              .SetTarget(&button->gameObject())
              .LinkTo(&button->gameObject());
  Send::SendMsg(SendType::NexTeach);
  return true;
}

void TopPanelProxy::ShowTeach(const TeachInfo& step) {
  if (teachSkin) {
    ShowBtn(step, teachSkin, skinRT, hidePos, showPos);
    // Not limited to the skin step: any step that arrives while the new-car button is active has
    // its animation checked again.
    if (newSkin_ && skinRT && skinRT->gameObject().activeSelf()) newSkin_->CheckAnim();
    Show(fingerSkinRT, teachSkin->IsEqualLevel());
  }
  // With spin_enabled off the step is not marked as done, so ShowPendingSteps can still take it up
  // at an opening after the setting is turned on.
  if (teachSpin && JsonMgr::Instance().CurJsonInfo().spin_enabled) {
    ShowBtn(step, teachSpin, spinRT, hideSpinPos, showSpinPos);
    Show(fingerSpinRT, teachSpin->IsEqualLevel());
  }
  // The skin step may just have been completed, and SignStepDone depends on it, so the icon and
  // the pulse are decided again.
  SetSettingIcon();
}

// The notice that a step may show comes once in the whole game. One that came while the
// main window was closed (the skin showroom replaces it for a while) is taken up here, as
// if it had come now; otherwise its button would stay hidden for good.
void TopPanelProxy::ShowPendingSteps() {
  for (TeachInfo* step : {teachSkin, teachSpin}) {
    // HasTeach keeps a finished step from sliding its button in again at every opening.
    if (step && step->CanShow() && !step->HasTeach()) ShowTeach(*step);
  }
}

// --- messages ---

void TopPanelProxy::OnGradeChange(const MsgArgs&) { Refresh(); }
void TopPanelProxy::OnDiamondChange(const MsgArgs&) { SetSuper(); }
void TopPanelProxy::OnGoldChange(const MsgArgs&) { SetGold(); }

// Heard on every lap once the experience is full.
void TopPanelProxy::OnCanGradeUp(const MsgArgs&) { SetLevelActive(true); }

void TopPanelProxy::OnExpChange(const MsgArgs&) { SetExp(); }
// Tips head for end points worked out in the old world, so they are dropped. Sparks and coins end
// at the panel's own displays and fly on.
void TopPanelProxy::OnWorldChange(const MsgArgs&) { ClearTip(); }

void TopPanelProxy::OnCanShowTeach(const MsgArgs& args) {
  if (const TeachInfo* step = args.Ptr<const TeachInfo>(0)) ShowTeach(*step);
}

void TopPanelProxy::OnMoveBoostRoot(const MsgArgs& args) {
  if (!spinRT) return;
  engine::RectTransform* button = spinRT;
  // A second message in mid-move replaces the first and starts from the present height. Only y is
  // written here, so the move can overlap the slide in ShowBtn, which writes x.
  spinMoveTW.Kill();
  spinMoveTW = engine::Tweens::Main()
                   .To([button] { return button->anchoredPosition().y; },
                       [button](float y) { button->SetAnchoredY(y); }, args.Bool(0) ? spinDownPos : spinUpPos,
                       SPIN_MOVE_TIME)
                   .SetTarget(&button->gameObject())
                   .LinkTo(&button->gameObject());
}

// Connect adds no click handler for the new-car button; its tap arrives as this message. As with
// the spin button, the tap completes the step and removes the finger.
void TopPanelProxy::OnBtnNewCarClick(const MsgArgs&) {
  if (teachSkin && !teachSkin->HasTeach()) teachSkin->SetHasTeach(true);
  Show(fingerSkinRT, false);
}

void TopPanelProxy::OnSignChange(const MsgArgs&) { CheckSignAnim(); }
// A change of language or of number notation: the amounts are written again too.
void TopPanelProxy::OnLangChange(const MsgArgs&) {
  SetLevel();
  SetGold();
  SetSuper();
}

}  // namespace lapyard
