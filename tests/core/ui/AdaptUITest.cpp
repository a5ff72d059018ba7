// AdaptUI: tablets shrink Scale elements, tall phones lower Move elements, once.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/BattleMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "ui/AdaptUI.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using nlohmann::json;

// Each row builds a panel from a template with an authored scale of 1.2 and a y of 100, then
// compares what the component left of them. Creation alone triggers the change; no other call is
// made before the first checks.
TEST(AdaptUI, ScalesOnTabletsAndMovesOnTallPhonesOnceAtCreation) {
  WindowMgr::Instance();  // the template factories
  struct Case {
    DeviceType device;
    const char* adapt;  // the AdaptUI entry's fields
    float scale;        // expected uniform scale
    float y;            // expected anchored y (authored: 100)
  };
  // Scale sets 0.75 outright instead of multiplying, which would give 0.9. Move subtracts
  // adaptiveValue, 100 - 40 = 60, and does so just for PhoneX: the last two rows name the device
  // in use and still stay at 100.
  const Case cases[] = {
      {DeviceType::Ipad, R"({"adaptType": "Scale"})", 0.75f, 100},
      {DeviceType::PhoneX, R"({"adaptType": "Scale"})", 1.2f, 100},
      {DeviceType::Phone, R"({"adaptType": "Scale"})", 1.2f, 100},
      {DeviceType::PhoneX, R"({"adaptType": "Move", "deviceType": "PhoneX", "adaptiveValue": 40})", 1.2f, 60},
      {DeviceType::Phone, R"({"adaptType": "Move", "deviceType": "PhoneX", "adaptiveValue": 40})", 1.2f, 100},
      {DeviceType::Ipad, R"({"adaptType": "Move", "deviceType": "PhoneX", "adaptiveValue": 40})", 1.2f, 100},
      {DeviceType::Ipad, R"({"adaptType": "Move", "deviceType": "Ipad", "adaptiveValue": 40})", 1.2f, 100},
      {DeviceType::Phone, R"({"adaptType": "Move", "deviceType": "Phone", "adaptiveValue": 40})", 1.2f, 100},
  };
  for (const Case& c : cases) {
    // Must be set before the template is instantiated, because the device is looked at during
    // creation.
    BattleMgr::Instance().deviceType = c.device;
    json adapt = json::parse(c.adapt);
    adapt["type"] = "AdaptUI";
    const json t = {{"name", "panel"},
                    {"scale", {1.2, 1.2, 1}},
                    {"components", json::array({{{"type", "RectTransform"}, {"pos", {0, 100}}}, adapt})}};
    engine::LogCapture log;
    engine::GameObject* go = engine::InstantiateTemplate(t, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.adapt;
    auto* rt = engine::RectTransform::Of(*go);
    EXPECT_FLOAT_EQ(go->LocalScale().x, c.scale) << DeviceTypeName(c.device) << c.adapt;
    EXPECT_FLOAT_EQ(go->LocalScale().y, c.scale) << DeviceTypeName(c.device) << c.adapt;
    // The authored z is 1, unlike x and y, so the tablet case shows that all three axes are set.
    EXPECT_FLOAT_EQ(go->LocalScale().z, c.scale == 0.75f ? 0.75f : 1.0f) << DeviceTypeName(c.device) << c.adapt;
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, c.y) << DeviceTypeName(c.device) << c.adapt;
    // Shown again (a pooled element handed out anew) it is not adapted a second time.
    go->SetActive(false);
    // A second adaptation here would take the PhoneX row from 60 down to 20.
    go->SetActive(true);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, c.y) << DeviceTypeName(c.device) << c.adapt;
    engine::GameObject::Destroy(go);
  }
}

// Each unknown name costs one error and leaves its own field at the default, Scale or PhoneX; the
// component is still created.
TEST(AdaptUI, UnknownNamesAreLoggedAndTheDefaultsKept) {
  WindowMgr::Instance();
  engine::LogCapture log;
  const json t = {{"name", "panel"},
                  {"components", json::array({{{"type", "AdaptUI"}, {"adaptType", "Shrink"}, {"deviceType", "Watch"}}})}};
  engine::GameObject* go = engine::InstantiateTemplate(t, nullptr);
  auto* a = go->GetComponent<AdaptUI>();
  // The checks below read through this pointer, so a missing component has to end the test here.
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_EQ(a->adaptType, AdaptType::Scale);
  EXPECT_EQ(a->m_deviceType, DeviceType::PhoneX);
}

}  // namespace
}  // namespace lapyard
