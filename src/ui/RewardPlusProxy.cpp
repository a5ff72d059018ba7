/*
 * Writes the remaining free attempts for one AdType onto the Label of its own object. Text builds
 * the string from the counts in VexaAdManager and keeps no state, so OnEnable and the bus messages
 * all lead to the same full Refresh. The factory adds the component and sets adType from the
 * template entry.
 */
#include "ui/RewardPlusProxy.h"

#include <algorithm>
#include <string>

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "services/VexaAdManager.h"

namespace lapyard {

std::string RewardPlusProxy::Text(AdType type) {
  const VexaAdManager& ads = VexaAdManager::Instance();
  // An empty string blanks the label, which is how the count disappears when it does not apply.
  if (!ads.IsRemoveAllAD()) return {};
  // With a cap of 10 and 3 used, left is 7 and the text ends in "7/10"; 12 used gives 0/10.
  constexpr int kMax = VexaAdManager::MaxRewardPlusCount;
  // A count beyond the allowance (a damaged save) leaves none, not a negative number.
  const int left = std::clamp(kMax - ads.GetRewardPlusCount(type), 0, kMax);
  std::string text(RefLanguage::GetValue("Free attempts today"));
  text += ": ";
  text += std::to_string(left);
  text += '/';
  text += std::to_string(kMax);
  return text;
}

void RewardPlusProxy::OnEnable() {
  // Messages sent while the object was disabled were not heard, so the label is brought up to date
  // on enabling.
  Refresh();
  Send::RegisterMsg<&RewardPlusProxy::OnCountChange>(SendType::RewadPlusCountChange, this);
  // The seven days running out, or a purchase, changes whether there is a count at all.
  Send::RegisterMsg<&RewardPlusProxy::OnCountChange>(SendType::RemoveADLimitDayStateChange, this);
  Send::RegisterMsg<&RewardPlusProxy::OnCountChange>(SendType::RemoveAd, this);
}

// Must mirror the registrations in OnEnable, message for message.
void RewardPlusProxy::OnDisable() {
  Send::UnregisterMsg<&RewardPlusProxy::OnCountChange>(SendType::RewadPlusCountChange, this);
  Send::UnregisterMsg<&RewardPlusProxy::OnCountChange>(SendType::RemoveADLimitDayStateChange, this);
  Send::UnregisterMsg<&RewardPlusProxy::OnCountChange>(SendType::RemoveAd, this);
}

void RewardPlusProxy::OnCountChange(const MsgArgs&) { Refresh(); }

void RewardPlusProxy::Refresh() {
  if (auto* label = gameObject().GetComponent<engine::Label>()) label->SetText(Text(adType));
}

engine::Component* MakeRewardPlusProxy(engine::GameObject& object, const nlohmann::json& entry) {
  auto* p = object.AddComponent<RewardPlusProxy>();
  // The fallback is the name of the type already set, so an entry without adType keeps the
  // default.
  const std::string name = engine::TemplateString(entry, "adType", std::string(AdTypeName(p->adType)));
  if (const auto type = AdTypeFromName(name)) {
    p->adType = *type;
  } else {
    engine::TemplateFieldError("adType", "expected an advert purpose such as \"NewSkin\"");
  }
  return p;
}

}  // namespace lapyard
