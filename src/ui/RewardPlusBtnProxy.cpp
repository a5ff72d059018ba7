#include "ui/RewardPlusBtnProxy.h"

#include "core/bus/Send.h"
#include "core/time/TimeMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "services/VexaAdManager.h"

namespace lapyard {
namespace {

engine::ObjectRef RefOf(engine::GameObject* o) { return o ? o->Ref() : engine::ObjectRef(); }

void SetShown(const engine::ObjectRef& ref, bool on) {
  if (engine::GameObject* o = ref.get()) o->SetActive(on);
}

}  // namespace

// Found when first enabled: a template builds an object's children after its components.
void RewardPlusBtnProxy::Bind() {
  bound_ = true;
  engine::GameObject& go = gameObject();
  icon_ = RefOf(go.Find(iconPath));
  description_ = RefOf(go.Find(descriptionPath));
  engine::GameObject* time = go.Find("txtTime");
  time_ = RefOf(time);
  timeText_ = time ? time->GetComponent<engine::Label>() : nullptr;
  if (!time) engine::Log::Error("RewardPlusBtnProxy  is null : " + go.name());
}

void RewardPlusBtnProxy::OnEnable() {
  if (!bound_) Bind();
  Refresh();
  Send::RegisterMsg<&RewardPlusBtnProxy::OnCountChange>(SendType::RewadPlusCountChange, this);
  // The seven days running out, or a purchase, changes whether there is a count at all.
  Send::RegisterMsg<&RewardPlusBtnProxy::OnCountChange>(SendType::RemoveADLimitDayStateChange, this);
  Send::RegisterMsg<&RewardPlusBtnProxy::OnCountChange>(SendType::RemoveAd, this);
  Send::RegisterMsg<&RewardPlusBtnProxy::OnTime>(SendType::RefreshRewardPlusTime, this);
}

void RewardPlusBtnProxy::OnDisable() {
  Send::UnregisterMsg<&RewardPlusBtnProxy::OnCountChange>(SendType::RewadPlusCountChange, this);
  Send::UnregisterMsg<&RewardPlusBtnProxy::OnCountChange>(SendType::RemoveADLimitDayStateChange, this);
  Send::UnregisterMsg<&RewardPlusBtnProxy::OnCountChange>(SendType::RemoveAd, this);
  Send::UnregisterMsg<&RewardPlusBtnProxy::OnTime>(SendType::RefreshRewardPlusTime, this);
}

bool RewardPlusBtnProxy::showsTime() const {
  const engine::GameObject* t = time_.get();
  return t && t->activeSelf();
}

void RewardPlusBtnProxy::OnCountChange(const MsgArgs&) { Refresh(); }

void RewardPlusBtnProxy::OnTime(const MsgArgs& args) {
  // Every second: written only while it shows.
  if (timeText_ && showsTime()) timeText_->SetText(args.Str(0));
  // The day may have turned over with this tick, before its reset was heard.
  if (showsTime() != VexaAdManager::Instance().IsMaxRewardPlusCount(adType)) Refresh();
}

void RewardPlusBtnProxy::Refresh() {
  const bool max = VexaAdManager::Instance().IsMaxRewardPlusCount(adType);
  SetShown(icon_, !max);
  SetShown(description_, !max);
  const bool was = showsTime();
  SetShown(time_, max);
  // Not a blank until the next second's message (asked without the day check, which would
  // reset the count, and this with it, from inside this refresh).
  if (max && !was && timeText_) timeText_->SetText(TimeMgr::Instance().GetNexDayInterval());
}

engine::Component* MakeRewardPlusBtnProxy(engine::GameObject& object, const nlohmann::json& entry) {
  auto* p = object.AddComponent<RewardPlusBtnProxy>();
  const std::string name = engine::TemplateString(entry, "adType", std::string(AdTypeName(p->adType)));
  if (const auto type = AdTypeFromName(name)) {
    p->adType = *type;
  } else {
    engine::TemplateFieldError("adType", "expected an advert purpose such as \"DoubleIncome\"");
  }
  p->iconPath = engine::TemplateString(entry, "icon", p->iconPath);
  p->descriptionPath = engine::TemplateString(entry, "description", p->descriptionPath);
  return p;
}

}  // namespace lapyard
