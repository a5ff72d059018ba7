/*
 * Runs a settings switch whose state lives in SettingsMgr and not in the widget. A tap writes the
 * opposite value through Set, and Refresh then reads it back through IsOn and redraws the parts.
 * SoundProxy and VibrateProxy supply just the setting and the look. Awake finds the parts, while
 * the tap and language handlers are attached from OnEnable to OnDisable.
 */
#include "ui/SwitchProxy.h"

#include <string>

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/ToolMgr.h"
#include "engine/tween/Tweens.h"

namespace lapyard {

void SwitchProxy::Awake() {
  engine::GameObject& go = gameObject();
  btn_ = go.GetComponent<engine::Button>();
  imgIcon_ = go.FindComponent<engine::UiImage>("imgIcon");
  imgChoose_ = go.FindComponent<engine::UiImage>("imgChoose");
  if (engine::GameObject* point = go.Find("imgChoose/imgPoint")) imgPoint_ = engine::RectTransform::Of(*point);
  txtDes_ = go.FindComponent<engine::Label>("txtDes");
}

void SwitchProxy::OnEnable() {
  // The setting may have changed while the switch was inactive, so the parts are drawn anew from
  // IsOn.
  Refresh(true);
  if (btn_) btn_->onClick.Add<&SwitchProxy::Tap>(this);
  Send::RegisterMsg<&SwitchProxy::OnLangChange>(SendType::LangChange, this);
}

void SwitchProxy::OnDisable() {
  if (btn_) btn_->onClick.Remove<&SwitchProxy::Tap>(this);
  Send::UnregisterMsg<&SwitchProxy::OnLangChange>(SendType::LangChange, this);
}

void SwitchProxy::OnDestroy() {
  pointTW.Kill();
  Send::UnregisterReceiver(this);
}

void SwitchProxy::Tap() {
  // Set must come before Refresh, which would otherwise draw the old state.
  Set(!IsOn());
  Refresh(false);
  AfterTap();
}

void SwitchProxy::ShowCaption() {
  if (!txtDes_) return;
  const std::string name = RefLanguage::GetValue(look_.BtnName);
  const std::string state = RefLanguage::GetValue(IsOn() ? "On" : "Off");
  // The array holds views, so both strings are kept as locals until the text is built; temporaries
  // would leave the views dangling.
  const std::string_view parts[] = {name, state};
  txtDes_->SetText(RefLanguage::GetValueParam("{0}: {1}", parts));
}

void SwitchProxy::Refresh(bool skipAnim) {
  const bool on = IsOn();
  ShowCaption();
  if (imgIcon_) imgIcon_->SetSprite("UI", on ? look_.OnName : look_.OffName);
  if (imgChoose_) imgChoose_->SetColour(ToolMgr::HexToColor(on ? look_.colorOn : look_.colorOff));
  // Killed ahead of both branches: a slide left running would drag the knob away after a jump or
  // compete with the new slide.
  pointTW.Kill();
  if (!imgPoint_) return;
  const float x = KnobX(on);
  if (skipAnim) {
    imgPoint_->SetAnchoredX(x);
    return;
  }
  // The getter supplies the present position, so a tap in mid-slide turns the knob around from
  // where it is, towards -20 or 20.
  engine::RectTransform* rt = imgPoint_;
  pointTW = engine::Tweens::Main()
                .To([rt] { return rt->anchoredPosition().x; }, [rt](float v) { rt->SetAnchoredX(v); }, x, ANIM_TIME)
                .SetEase(engine::Ease::InQuart)
                .LinkTo(&gameObject());
}

// Only the caption is translated text; leaving the rest alone lets a running slide finish.
void SwitchProxy::OnLangChange(const MsgArgs&) { ShowCaption(); }

bool SoundProxy::IsOn() const { return SettingsMgr::Instance().OpenMusic(); }
void SoundProxy::Set(bool on) { SettingsMgr::Instance().SetOpenMusic(on); }
void SoundProxy::AfterTap() { SettingsMgr::Instance().PlaySound(SoundType::Click, false); }

bool VibrateProxy::IsOn() const { return SettingsMgr::Instance().OpenVirate(); }
void VibrateProxy::Set(bool on) { SettingsMgr::Instance().SetOpenVirate(on); }

}  // namespace lapyard
