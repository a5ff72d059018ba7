/*
 * Runs the flyer on tweens and two timers. ShowFlyBonus leads through Appear to Reset, which flies
 * it in; the end of that entry calls RepeMove, and Update calls it again whenever roamWait_ runs
 * out. Once REWARD_DISAPPEAR_TIME has passed, Update hands over to Recycle, whose flight ends in
 * StopAnim. Taps, a missing advert and a closing window go to StopAnim as well, which hides the
 * flyer and posts ResetFlyBonus. Init has to run before OnOpen, because Connect listens to the
 * button that Init finds.
 */
#include "ui/FlyBonusProxy.h"

#include <cmath>

#include "boosters/BonusMgr.h"
#include "core/bus/Send.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/NumberText.h"
#include "core/tool/ToolMgr.h"
#include "core/tuning/JsonMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "services/VexaAdManager.h"
#include "ui/BaseWindow.h"
#include "ui/FlyConfirmWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

// The sprites of the four looks.
constexpr std::array<std::string_view, FlyBonusProxy::SKIN_COUNT> kSkinSprites = {"flyBonus_00", "flyBonus_01",
                                                                                 "flyBonus_02", "flyBonus_03"};

}  // namespace

// Rounds down, so 0.3 gives 3.33 and "X3".
std::string FlyBonusProxy::BadgeText(float freeMultiplier) {
  std::string text = "X";
  const float times = std::floor(1.0f / freeMultiplier);
  // Zero and NaN fail the first test, a share so small that its inverse overflows fails the
  // second, and a share above 1 the third: 2.0 gives 0.5, floored to 0.
  if (!(freeMultiplier > 0.0f) || !std::isfinite(times) || times < 1.0f) {
    text += '1';
    return text;
  }
  text += IntText(static_cast<int64_t>(times));
  return text;
}

// From (2, 3) to (-2, -1) the height is 3.6 and the step -0.8, so x runs 2, 1.2, 0.4, -0.4 and
// then jumps to -2. The fifth point is worked out and then overwritten by end, which makes the
// last hop two steps wide. A start below zero is pushed lower, not higher: -2.5 becomes -3.
FlyBonusProxy::Path FlyBonusProxy::GetMovePath(glm::vec2 start, glm::vec2 end, engine::Random& random) {
  Path path{};
  const float height = PATH_LIFT * start.y;
  path[0] = {start.x, height};
  const float step = (end.x - start.x) / static_cast<float>(PATH_POINTS);
  for (size_t i = 1; i < path.size(); ++i) {
    const float wiggle = i % 2 == 1 ? random.Range(WIGGLE_MIN, WIGGLE_MAX) : random.Range(-WIGGLE_MAX, -WIGGLE_MIN);
    path[i] = {path[i - 1].x + step, height + wiggle};
  }
  path.back() = end;
  return path;
}

void FlyBonusProxy::Init() {
  engine::GameObject& self = gameObject();
  btnReward_ = self.GetComponent<engine::Button>();
  rt_ = engine::RectTransform::Of(self);
  parentRT_ = self.parent() ? engine::RectTransform::Of(*self.parent()) : nullptr;
  txtGold_ = self.FindComponent<engine::Label>("txtGold");
  txtAD_ = self.FindComponent<engine::Label>("imgIcon/imgAD/txt");
  imgIcon_ = self.FindComponent<engine::UiImage>("imgIcon/imgIcon");
  adRT_ = self.FindComponent<engine::RectTransform>("imgIcon/imgAD");
  // The band it roams in: above the upgrade buttons (beside it in the bottom panel), below
  // the head of the top panel, across the window's whole width.
  if (engine::GameObject* panel = self.parent()) bandBottomRT_ = panel->FindComponent<engine::RectTransform>("content");
  for (engine::GameObject* o = self.parent(); o; o = o->parent()) {
    if (!o->GetComponent<BaseWindow>()) continue;
    canvasRT_ = engine::RectTransform::Of(*o);
    bandTopRT_ = o->FindComponent<engine::RectTransform>("Root/TopPanel/Head");
    break;
  }
  // Starts hidden, so a stop before the first flyer finds shown() false and posts nothing.
  self.SetActive(false);
  if (txtAD_) txtAD_->SetText(BadgeText(JsonMgr::Instance().CurJsonInfo().free_fly_multiplier));
}

void FlyBonusProxy::OnOpen() { Connect(true); }

void FlyBonusProxy::OnClose() {
  Connect(false);
  // Left on screen behind a closed window, it would keep the manager from ever sending
  // another one.
  StopAnim();
}

// The tweens' callbacks capture this, so they must not outlive the component.
void FlyBonusProxy::OnDestroy() {
  Send::UnregisterReceiver(this);
  KillTweens();
}

// connected_ makes a repeated open or close harmless: without it a second OnOpen would add the
// listeners twice.
void FlyBonusProxy::Connect(bool on) {
  if (on == connected_) return;
  connected_ = on;
  if (on) {
    if (btnReward_) btnReward_->onClick.Add<&FlyBonusProxy::OnClick>(this);
    Send::RegisterMsg<&FlyBonusProxy::OnShowFlyBonus>(SendType::ShowFlyBonus, this);
    Send::RegisterMsg<&FlyBonusProxy::OnCheckADReady>(SendType::CheckADReady, this);
    Send::RegisterMsg<&FlyBonusProxy::OnSuperMgrClickFly>(SendType::SuperMgrClickFly, this);
    return;
  }
  if (btnReward_) btnReward_->onClick.Remove<&FlyBonusProxy::OnClick>(this);
  Send::UnregisterReceiver(this);
}

bool FlyBonusProxy::shown() const { return gameObject().activeSelf(); }

// --- where it is ---

UiWorldFrame FlyBonusProxy::Frame() const {
  if (!canvasRT_ || !rt_) return {};
  const glm::vec2 canvas = canvasRT_->size();
  // Without the band's rects the flyer gets the canvas's full height, 0 to canvas.y.
  const float bottom = bandBottomRT_ ? bandBottomRT_->CanvasBounds().max.y : 0.0f;
  const float top = bandTopRT_ ? bandTopRT_->CanvasBounds().min.y : canvas.y;
  // However it is tilted, the flyer reaches no farther than half its diagonal.
  const float scale = parentRT_ ? glm::length(parentRT_->canvasTransform().x) : 1.0f;
  // A 60 by 80 flyer has a diagonal of 100, so the radius is 50, or 100 under a parent scaled by
  // 2.
  const float radius = 0.5f * glm::length(rt_->sizeDelta()) * scale;
  return UiWorldFrame::Fit(canvas.x, bottom, top, radius);
}

// Frame point to canvas to the parent's space, which is what the local tweens move in. The
// object's own z is kept, so flights change only x and y.
glm::vec3 FlyBonusProxy::ToLocal(const UiWorldFrame& frame, glm::vec2 point) const {
  glm::vec2 local = frame.ToCanvas(point);
  if (parentRT_) parentRT_->CanvasToLocal(frame.ToCanvas(point), local);
  return {local, gameObject().LocalPosition().z};
}

// The way back from ToLocal. RepeMove and Recycle start their paths here, so a flight cut short
// goes on from where the flyer is.
glm::vec2 FlyBonusProxy::FramePosition() const {
  const glm::vec2 local(gameObject().LocalPosition());
  const glm::vec2 canvas = parentRT_ ? parentRT_->LocalToCanvas(local) : local;
  return Frame().FromCanvas(canvas);
}

// --- appearing, roaming, leaving ---

void FlyBonusProxy::OnShowFlyBonus(const MsgArgs& args) { Appear(args.Bool(0)); }

void FlyBonusProxy::Appear(bool free) {
  isFree_ = free;
  skinIndex_ = engine::Random::Global().Range(0, SKIN_COUNT);
  if (imgIcon_) imgIcon_->SetSprite("UI", kSkinSprites[static_cast<size_t>(skinIndex_)]);
  if (adRT_) adRT_->gameObject().SetActive(!free);
  if (txtAD_) txtAD_->SetText(BadgeText(JsonMgr::Instance().CurJsonInfo().free_fly_multiplier));
  Reset();
}

// Also restarts a flyer that is already on screen. The old tweens are killed before it is placed,
// or they would pull it away from the spawn point.
void FlyBonusProxy::Reset() {
  if (txtGold_) {
    std::string text = "+";
    text += ToolMgr::ACNum(BonusMgr::Instance().GetShowFlyNum(), false, 3);
    txtGold_->SetText(text);
  }
  RandomPos();
  isRecycle_ = false;
  KillTweens();
  const UiWorldFrame frame = Frame();
  gameObject().SetLocalPosition(ToLocal(frame, spawnPos));
  startTime_ = engine::Time().time;
  dir_ = 1;
  // No roaming move may fall due during the entry; RepeMove sets the wait when the entry has
  // ended.
  roamWait_ = 0.0f;
  gameObject().SetActive(true);
  SetRotation(1);
  // The entry goes straight to the target as listed, unmirrored, since dir_ is 1 here.
  moveTW_ = engine::Tweens::Main()
                .Move(&gameObject(), ToLocal(frame, repePos()), ENTER_TIME, engine::Space::Local)
                .SetEase(engine::Ease::InOutQuad)
                .OnComplete([this] { RepeMove(); });
}

void FlyBonusProxy::RandomPos() {
  // One of the other targets, each as likely: the same draw as drawing until one differs.
  const int others = static_cast<int>(posList.size()) - 1;
  // From target 3 a draw of 2 gives (3 + 1 + 2) % 5 = 1. The draw must stay below others: a 4
  // would land on the same target again.
  target_ = (target_ + 1 + engine::Random::Global().Range(0, others)) % static_cast<int>(posList.size());
}

// Direction 1 tilts to TILT_DEGREES, -1 turns upright. The running tilt is killed first so that
// two tweens never fight over the rotation.
void FlyBonusProxy::SetRotation(int d) {
  tiltTW_.Kill();
  tiltTW_ = engine::Tweens::Main()
                .Rotate(&gameObject(), glm::vec3(0.0f, 0.0f, d == 1 ? TILT_DEGREES : 0.0f), TILT_TIME,
                        engine::RotateMode::Shortest, engine::Space::Local)
                .SetEase(engine::Ease::InOutQuart);
}

// Converts the whole path with one frame, so a layout change during a flight takes effect only at
// the next one. Callers kill repeTW_ before they store the new tween in it.
engine::Tween FlyBonusProxy::Fly(const Path& path, float seconds) {
  const UiWorldFrame frame = Frame();
  std::array<glm::vec3, PATH_POINTS> local{};
  for (size_t i = 0; i < path.size(); ++i) local[i] = ToLocal(frame, path[i]);
  return engine::Tweens::Main()
      .MovePath(&gameObject(), local, seconds, engine::PathType::CatmullRom, 10, engine::Space::Local)
      .SetEase(engine::Ease::InOutQuad);
}

// The direction flips at each move and mirrors the target's x: (2, 3) with dir_ -1 becomes (-2,
// 3). The first move after the entry therefore has dir_ -1.
void FlyBonusProxy::RepeMove() {
  RandomPos();
  dir_ = -dir_;
  SetRotation(dir_);
  repeTW_.Kill();
  const glm::vec2 target = repePos();
  repeTW_ = Fly(GetMovePath(FramePosition(), {target.x * static_cast<float>(dir_), target.y},
                            engine::Random::Global()),
                ANIM_TIME);
  // Counted from the start of the flight: 4 s flying and 3 s resting make 7. An inactive flyer
  // gets no new wait, so its roaming ends here.
  if (gameObject().activeInHierarchy()) roamWait_ = ANIM_TIME + WAIT_TIME;
}

// Leaves towards the side dir_ points to, at x 4 or -4, without flipping it. It may cut a roaming
// flight short.
void FlyBonusProxy::Recycle() {
  repeTW_.Kill();
  // Leaving ends the roaming: a move due now would turn it back on its way out.
  roamWait_ = 0.0f;
  repeTW_ = Fly(GetMovePath(FramePosition(), {spawnPos.x * static_cast<float>(dir_), spawnPos.y},
                            engine::Random::Global()),
                LEAVE_TIME)
                .OnComplete([this] { StopAnim(); });
}

void FlyBonusProxy::KillTweens() {
  moveTW_.Kill();
  repeTW_.Kill();
  tiltTW_.Kill();
}

void FlyBonusProxy::StopAnim() {
  // Only a flyer on screen stops: a stop without one must not restart the manager's wait.
  if (!shown()) return;
  KillTweens();
  roamWait_ = 0.0f;
  // Hidden before the message goes out, so a receiver that answers with a new flyer does not get
  // it switched off again.
  gameObject().SetActive(false);
  Send::SendMsg(SendType::ResetFlyBonus);
}

void FlyBonusProxy::Update() {
  // isRecycle_ lets the leaving flight start once; otherwise each later frame would restart it.
  // Reset clears it for the next flyer.
  if (!isRecycle_ && engine::Time().time - startTime_ >= REWARD_DISAPPEAR_TIME) {
    isRecycle_ = true;
    Recycle();
    return;
  }
  if (roamWait_ <= 0.0f) return;
  roamWait_ -= engine::Time().deltaTime;
  if (roamWait_ <= 0.0f) {
    // Cleared before the move, so the countdown stays off if RepeMove does not set it again.
    roamWait_ = 0.0f;
    RepeMove();
  }
}

// --- what stops it ---

void FlyBonusProxy::OnCheckADReady(const MsgArgs&) {
  if (!VexaAdManager::Instance().IsRewardADReady()) StopAnim();
}

// Without a flyer on screen there is no effect either. Stopping hides the flyer but does not move
// it, so rt_ still tells where it was.
void FlyBonusProxy::OnSuperMgrClickFly(const MsgArgs&) {
  if (!shown()) return;
  StopAnim();
  Send::SendMsg(SendType::CreateAutoClickEffect, rt_);
}

// Both branches finish before StopAnim, whose message may bring on the next flyer with another
// skinIndex_. The free use is recorded before FreeFlyClick is sent, so its receivers already see
// it.
void FlyBonusProxy::OnClick() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  if (isFree_) {
    BonusMgr::Instance().SetHasFree(BonusMgr::FREE_FLY_KEY, true);
    Send::SendMsg(SendType::FreeFlyClick);
  } else {
    WindowMgr::Instance().OpenWindow<FlyConfirmWindow>();
    if (FlyConfirmWindow* w = FlyConfirmWindow::Instance()) w->SetData(skinIndex_);
  }
  StopAnim();
}

}  // namespace lapyard
