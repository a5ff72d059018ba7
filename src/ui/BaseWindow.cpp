/*
 * Drives a window through opening and closing: its state flags, message hooks, animation and the
 * mask beneath it. DoOpen and DoClose switch hasOpen before they run the early hooks, then the
 * play methods either start a tween or call the final hook at once. A tween's completion arrives
 * in FinishOpen or FinishClose, and closing_ marks the time in which a close still waits for it. A
 * new animation, a reopening and destruction all kill the running tweens first, so an old one
 * cannot finish the wrong step.
 */
#include "ui/BaseWindow.h"

#include <string>

#include "core/bus/Send.h"
#include "core/refdata/LocalAssetMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/RectTransform.h"
#include "ui/MaskItemView.h"
#include "ui/WindowInfo.h"
#include "ui/WindowMgr.h"

namespace lapyard {

WindowInfo& BaseWindow::windowInfo() {
  if (!windowInfo_ || windowInfo_->destroyed()) {
    windowInfo_ = gameObject().GetComponent<WindowInfo>();
    if (!windowInfo_) {
      engine::Log::Error("window " + std::string(WindowName()) + " has no WindowInfo; the defaults are used");
      windowInfo_ = gameObject().AddComponent<WindowInfo>();
    }
  }
  return *windowInfo_;
}

engine::Group& BaseWindow::canvasGroup() {
  if (!canvasGroup_ || canvasGroup_->destroyed()) canvasGroup_ = gameObject().GetOrAddComponent<engine::Group>();
  return *canvasGroup_;
}

void BaseWindow::CloseWindow() { WindowMgr::Instance().CloseWindow(WindowName()); }

void BaseWindow::Create() {
  AddClose();
  InitCtrl();
  // Called for its effect: the group exists before the first open has to set its alpha.
  canvasGroup();
}

void BaseWindow::AddClose() {
  if (!windowInfo().closeOnEmpty || emptyClose_) return;
  const nlohmann::json* tmpl = LocalAssetMgr::Load_UITemplate("WindowClose");
  if (!tmpl) return;
  engine::GameObject* close = engine::InstantiateTemplate(*tmpl, &gameObject(), "WindowClose");
  if (!close) return;
  close->SetName("EmptyClose");
  // First among the children, it lies under all content and gets only the taps on the
  // window's empty space.
  close->SetAsFirstSibling();
  // Kept before the Button is looked for, so a template without one is neither instantiated nor
  // reported a second time.
  emptyClose_ = close->Ref();
  auto* button = close->GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Error("ui template WindowClose has no Button: window " + std::string(WindowName()) +
                       " cannot close on an empty tap");
    return;
  }
  button->onClick.RemoveAll();
  button->onClick.Add<&BaseWindow::CloseWindow>(this);
}

void BaseWindow::DoOpen() {
  if (hasOpen) return;
  if (closing_) {
    // Reopened during its close animation: that close ends now, with its OnClose.
    KillTweens();
    closing_ = false;
    OnClose();
  }
  hasOpen = true;
  WindowInfo& info = windowInfo();
  engine::GameObject& root = gameObject();
  // From here the values left by the last close are undone, such as scale 0 and alpha 0 after
  // ScaleAndAlpha; PlayOpenAnim then sets its own starting values.
  SetLocalPlace(info.openAnimType == OpenAnimType::Position ? info.openPos : glm::vec3(0.0f));
  root.SetLocalScale(glm::vec3(1.0f));
  canvasGroup().SetAlpha(1.0f);
  SetIgnoreInput(false);
  OnPreOpen();
  InitMsg();
  root.SetActive(true);
  PlayOpenAnim();
  // hasOpen is asked again because a hook run above, such as OnOpen when there is no animation,
  // may have closed the window; a mask taken now would have no close left to release it.
  if (info.mask && hasOpen) {
    // A hook that closed and reopened the window has already taken a mask.
    if (mask) {
      mask->ClearData();
      mask = nullptr;
    }
    mask = WindowMgr::Instance().GetMaskView(&root);
  }
}

void BaseWindow::DoClose(bool needPlay) {
  if (!hasOpen) return;
  // Cleared before the hooks, so a close requested from inside them returns at the top and
  // OnPreClose does not run twice.
  hasOpen = false;
  SetIgnoreInput(true);
  ClearMsg();
  OnPreClose();
  if (needPlay) {
    PlayCloseAnim();
  } else {
    // An open animation may still be playing, and its completion would call OnOpen on a closed
    // window.
    KillTweens();
    OnClose();
  }
}

void BaseWindow::OnClose() {
  if (mask) {
    mask->ClearData();
    mask = nullptr;
  }
  gameObject().SetActive(false);
}

void BaseWindow::OnDestroy() {
  // The completion callbacks hold this pointer, so they must not outlive the window. Message
  // handlers go as well, since ClearMsg runs only in DoClose and the window may be destroyed while
  // open.
  KillTweens();
  Send::UnregisterReceiver(this);
}

void BaseWindow::PlayOpenAnim() {
  KillTweens();
  const WindowInfo& info = windowInfo();
  engine::GameObject* root = &gameObject();
  engine::Tweens& tw = engine::Tweens::Main();
  const float t = info.animTime > 0.0f ? info.animTime : 0.0f;
  switch (info.openAnimType) {
    case OpenAnimType::Position:
      SetLocalPlace(info.defaultPos);
      tweener_ = tw.Move(root, info.openPos, t, engine::Space::Local);
      break;
    case OpenAnimType::Scale:
      root->SetLocalScale(glm::vec3(0.0f));
      tweener_ = tw.Scale(root, 1.0f, t);
      break;
    case OpenAnimType::Alpha:
      canvasGroup().SetAlpha(0.0f);
      tweener_ = FadeTo(1.0f, t);
      break;
    case OpenAnimType::ScaleAndAlpha:
      canvasGroup().SetAlpha(0.0f);
      root->SetLocalScale(glm::vec3(0.0f));
      tweener_ = tw.Scale(root, 1.0f, t);
      // Made unscaled here because the shared call after the switch reaches only tweener_.
      fader_ = FadeTo(1.0f, t).SetUnscaled();
      break;
    case OpenAnimType::Custom:
      OnOpen();
      engine::Log::Error("未实现");
      return;
    case OpenAnimType::None:
    default:
      OnOpen();
      return;
  }
  tweener_.SetUnscaled().OnComplete([this] { FinishOpen(); });
  // A tween that could not be made must not leave the open unfinished.
  if (!tweener_.IsActive()) FinishOpen();
}

void BaseWindow::PlayCloseAnim() {
  KillTweens();
  const WindowInfo& info = windowInfo();
  engine::GameObject* root = &gameObject();
  engine::Tweens& tw = engine::Tweens::Main();
  const float t = info.animTime > 0.0f ? info.animTime : 0.0f;
  switch (info.closeAnimType) {
    case CloseAnimType::Position:
      SetLocalPlace(info.openPos);
      tweener_ = tw.Move(root, info.defaultPos, t, engine::Space::Local);
      break;
    case CloseAnimType::Scale:
      // No starting value is set, so a window closed halfway through its opening shrinks from its
      // current size; Position, by contrast, jumps to openPos first.
      tweener_ = tw.Scale(root, 0.0f, t);
      break;
    case CloseAnimType::Alpha:
      tweener_ = FadeTo(0.0f, t);
      break;
    case CloseAnimType::ScaleAndAlpha:
      tweener_ = tw.Scale(root, 0.0f, t);
      fader_ = FadeTo(0.0f, t).SetUnscaled();
      break;
    case CloseAnimType::Custom:
      OnClose();
      engine::Log::Error("未实现");
      return;
    case CloseAnimType::None:
    default:
      OnClose();
      return;
  }
  // Must be set before the completion can arrive: FinishClose returns at once without it, and
  // OnClose would not run.
  closing_ = true;
  tweener_.SetUnscaled().OnComplete([this] { FinishClose(); });
  if (!tweener_.IsActive()) FinishClose();
}

// The handle is let go before the hook runs: a hook that opens or closes the window again
// keeps the tween it starts.
void BaseWindow::FinishOpen() {
  tweener_ = {};
  OnOpen();
}

void BaseWindow::FinishClose() {
  if (!closing_) return;
  tweener_ = {};
  closing_ = false;
  OnClose();
}

// Runs no hook for the animation it stops; DoOpen and DoClose call OnClose themselves afterwards.
void BaseWindow::KillTweens() {
  tweener_.Kill();
  fader_.Kill();
  tweener_ = {};
  fader_ = {};
}

engine::Tween BaseWindow::FadeTo(float alpha, float seconds) {
  engine::Group* group = &canvasGroup();
  return engine::Tweens::Main()
      .To([group] { return group->alpha(); }, [group](const float& a) { group->SetAlpha(a); }, alpha, seconds)
      .LinkTo(&gameObject());
}

void BaseWindow::SetLocalPlace(const glm::vec3& p) {
  if (auto* rt = engine::RectTransform::Of(gameObject())) {
    rt->SetLocalPosition(p);
  } else {
    gameObject().SetLocalPosition(p);
  }
}

void BaseWindow::SetIgnoreInput(bool ignore) {
  if (auto* rt = engine::RectTransform::Of(gameObject())) rt->SetIgnoreInput(ignore);
}

}  // namespace lapyard
