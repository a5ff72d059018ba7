/*
 * Switches one child object on and off in answer to two bus messages, heard between OnOpen and
 * OnClose. Init has to run first: until it finds the child, Show does nothing and shown is false.
 */
#include "ui/MaskProxy.h"

#include "core/bus/Send.h"
#include "engine/scene/GameObject.h"

namespace lapyard {

void MaskProxy::Init() {
  if (engine::GameObject* m = gameObject().FindChild("mask")) mask_ = m->Ref();
  Show(false);
}

void MaskProxy::OnOpen() {
  Send::RegisterMsg<&MaskProxy::OnShowClickHand>(SendType::ShowClickHand, this);
  Send::RegisterMsg<&MaskProxy::OnHideClickHand>(SendType::HideClickHand, this);
}

void MaskProxy::OnClose() {
  Send::UnregisterMsg<&MaskProxy::OnShowClickHand>(SendType::ShowClickHand, this);
  Send::UnregisterMsg<&MaskProxy::OnHideClickHand>(SendType::HideClickHand, this);
}

// Covers destruction while still registered, when OnClose has not run.
void MaskProxy::OnDestroy() { Send::UnregisterReceiver(this); }

// Reads the object's own switch, whatever its parents' state.
bool MaskProxy::shown() const {
  const engine::GameObject* m = mask_.get();
  return m && m->activeSelf();
}

void MaskProxy::Show(bool on) {
  if (engine::GameObject* m = mask_.get()) m->SetActive(on);
}

void MaskProxy::OnShowClickHand(const MsgArgs&) { Show(true); }
void MaskProxy::OnHideClickHand(const MsgArgs&) { Show(false); }

}  // namespace lapyard
