/*
 * Keeps the new-skin button in step with the skin manager: a countdown while waiting, an
 * invitation and an animation when ready. Init must come before OnOpen, which refreshes and then
 * subscribes. Messages and CheckAnim both end in Refresh, and isShowAnim remembers which animation
 * was last asked for.
 */
#include "ui/NewSkinProxy.h"

#include "boosters/SkinMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/ToolMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/MainWindow.h"
#include "ui/SkinWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {

void NewSkinProxy::Init() {
  btnNewCar = gameObject().GetComponent<engine::Button>();
  animSkin = gameObject().GetComponent<engine::Animator>();
  txtTime = gameObject().FindComponent<engine::Label>("txtTime");
  isShowAnim = false;
}

void NewSkinProxy::OnOpen() {
  // Forgetting the last state makes the Refresh below send "Show" again if the skin is ready.
  isShowAnim = false;
  Refresh();
  if (btnNewCar) btnNewCar->onClick.Add<&NewSkinProxy::OnBtnNewCar>(this);
  Send::RegisterMsg<&NewSkinProxy::OnRefresh>(SendType::GetNewSkinTimeChange, this);
  Send::RegisterMsg<&NewSkinProxy::OnRefresh>(SendType::LangChange, this);
}

void NewSkinProxy::OnClose() {
  if (btnNewCar) btnNewCar->onClick.Remove<&NewSkinProxy::OnBtnNewCar>(this);
  Send::UnregisterMsg<&NewSkinProxy::OnRefresh>(SendType::GetNewSkinTimeChange, this);
  Send::UnregisterMsg<&NewSkinProxy::OnRefresh>(SendType::LangChange, this);
}

// Drops whatever is still registered if the object goes without an OnClose.
void NewSkinProxy::OnDestroy() { Send::UnregisterReceiver(this); }

void NewSkinProxy::CheckAnim() {
  isShowAnim = false;
  Refresh();
}

void NewSkinProxy::Refresh() {
  const SkinMgr& skins = SkinMgr::Instance();
  const bool ready = skins.IsNewSkinReady();
  // Triggers fire on a change of state, not on each tick, so the pulse is not restarted every
  // second. From false, a skin that is not ready sends no "Idle" either.
  if (ready != isShowAnim) {
    isShowAnim = ready;
    if (animSkin) animSkin->SetTrigger(ready ? "Show" : "Idle");
  }
  if (!txtTime) return;
  // The countdown's text fits a string's own buffer: a second's refresh allocates nothing.
  if (ready) {
    txtTime->SetText(RefLanguage::GetValue("Get a new car"));
  } else {
    txtTime->SetText(ToolMgr::Format3LengthTime(skins.GetNewTime()));
  }
}

void NewSkinProxy::OnRefresh(const MsgArgs&) { Refresh(); }

void NewSkinProxy::OnBtnNewCar() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  Send::SendMsg(SendType::OnBtnNewCarClick);
  Send::SendMsg(SendType::EnterSkin, true);
  // Closing the main window can reach this proxy's own OnClose through the top panel, so the steps
  // after it use no members.
  WindowMgr::Instance().CloseWindow<MainWindow>();
  WindowMgr::Instance().OpenWindow<SkinWindow>();
  // Kept after OpenWindow: a receiver that registers on opening would miss an earlier send.
  Send::SendMsg(SendType::OpenNewSkin);
}

}  // namespace lapyard
