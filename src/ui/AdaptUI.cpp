/*
 * Applies a one-time size or position correction for the device class read from BattleInfo.
 * MakeAdaptUI fills the settings from a template entry, and Adapt, run by Awake, acts on them.
 */
#include "ui/AdaptUI.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "core/base/BattleInfo.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

namespace lapyard {

void AdaptUI::Awake() {
  rt = engine::RectTransform::Of(gameObject());
  Adapt();
}

// Scale sets a fixed factor, so repeating it changes nothing, but Move is relative: each call
// lowers the element again.
void AdaptUI::Adapt() {
  const DeviceType device = BattleInfo::Instance().deviceType;
  switch (adaptType) {
    case AdaptType::Scale:
      if (device == DeviceType::Ipad) gameObject().SetLocalScale(glm::vec3(0.75f));
      break;
    case AdaptType::Move:
      // Both the running device and the element's setting must be PhoneX to get past here.
      if (device != m_deviceType || m_deviceType != DeviceType::PhoneX) break;
      if (!rt) {
        engine::Log::Error("AdaptUI on " + gameObject().name() + ": no RectTransform to move");
        break;
      }
      // With y at 100 and adaptiveValue 40, the element ends at 60.
      rt->SetAnchoredY(rt->anchoredPosition().y - adaptiveValue);
      break;
  }
}

engine::Component* MakeAdaptUI(engine::GameObject& object, const nlohmann::json& e) {
  auto* a = object.AddComponent<AdaptUI>();
  const std::string type = engine::TemplateString(e, "adaptType", "Scale");
  if (type == "Move") {
    a->adaptType = AdaptType::Move;
  } else if (type != "Scale") {
    // An unknown value is reported and the member keeps its default, Scale here and PhoneX below.
    engine::TemplateFieldError("adaptType", "unknown value \"" + type + "\" (known: Move, Scale)");
  }
  const std::string device = engine::TemplateString(e, "deviceType", "PhoneX");
  if (device == "Phone") {
    a->m_deviceType = DeviceType::Phone;
  } else if (device == "Ipad") {
    a->m_deviceType = DeviceType::Ipad;
  } else if (device != "PhoneX") {
    engine::TemplateFieldError("deviceType", "unknown value \"" + device + "\" (known: Phone, PhoneX, Ipad)");
  }
  a->adaptiveValue = engine::TemplateFloat(e, "adaptiveValue", a->adaptiveValue);
  return a;
}

}  // namespace lapyard
