#pragma once
// The base of every window: a component on the root of the window's template. WindowMgr
// loads the template once (the window then waits inactive), and opens and closes it:
//
//   open:  OnPreOpen, InitMsg, activate, open animation, OnOpen when it has finished
//   close: ClearMsg, OnPreClose, close animation, OnClose when it has finished (the window
//          stays visible meanwhile, but no longer counts as open and takes no taps)
//
// A window's closing effects (a reward paid, a message posted, another window reopened)
// belong in OnPreClose: every way of closing runs it exactly once, whether its own button,
// a tap on its empty space, a close from code, another window of its group or a change of
// game state closed it. Reopening a window while its close animation plays first runs the
// OnClose that the cut-short close would have run, so hooks always pair up.
//
// Animations play on real time: they run while the game's time scale is 0.

#include <span>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "ui/ChildNeeds.h"

namespace engine {
class Group;
}

namespace lapyard {

class MaskItemView;
class WindowInfo;

class BaseWindow : public engine::Component {
 public:
  // The name the window is opened and closed by, and its template's: its class name.
  virtual std::string_view WindowName() const = 0;
  // What InitCtrl finds below the root.
  virtual std::span<const ChildNeed> Needs() const { return {}; }

  // The settings on the root; a root without them logs once and gets the defaults.
  WindowInfo& windowInfo();
  // True from the start of an open until the start of a close.
  bool hasOpen = false;
  // The close animation plays.
  bool closing() const { return closing_; }
  // The invisible close area (closeOnEmpty), made once.
  engine::GameObject* emptyClose() const { return emptyClose_.get(); }
  // The shared mask under the window while it is open (mask).
  MaskItemView* mask = nullptr;
  engine::Group& canvasGroup();

  // Asks WindowMgr to close this window: how its own buttons close it.
  void CloseWindow();

  // WindowMgr only: the creation step once the template is instantiated, then opens and
  // closes. needPlay false closes at once, without the animation.
  void Create();
  void DoOpen();
  void DoClose(bool needPlay);

 protected:
  // Finds the child controls; once, at creation.
  virtual void InitCtrl() {}
  virtual void OnPreOpen() {}
  virtual void OnOpen() {}
  virtual void OnPreClose() {}
  // Releases the mask and deactivates the window; overrides call it.
  virtual void OnClose();
  // Connect and disconnect message handlers and control listeners, on each open and close.
  virtual void InitMsg() {}
  virtual void ClearMsg() {}

  void OnDestroy() override;

  // The component T on the child at path below the root; null when either is missing
  // (the loader has logged it already).
  template <class T>
  T* Child(std::string_view path) const {
    return gameObject().FindComponent<T>(path);
  }

 private:
  void AddClose();
  void PlayOpenAnim();
  void PlayCloseAnim();
  void FinishOpen();
  void FinishClose();
  void KillTweens();
  void SetLocalPlace(const glm::vec3& p);
  void SetIgnoreInput(bool ignore);
  engine::Tween FadeTo(float alpha, float seconds);

  WindowInfo* windowInfo_ = nullptr;
  engine::Group* canvasGroup_ = nullptr;
  engine::ObjectRef emptyClose_;
  // The open or close tween whose end finishes the open or close, and the alpha half of
  // ScaleAndAlpha: both are stopped when the window turns round, so a fade left over from
  // a cut-short close cannot hide a window that has opened again.
  engine::Tween tweener_;
  engine::Tween fader_;
  bool closing_ = false;
};

}  // namespace lapyard
