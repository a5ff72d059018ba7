#pragma once
// Fits one UI element to the device class, once, when the element is created: Scale
// shrinks it to 0.75 on tablets; Move lowers it by adaptiveValue on tall phones (only when
// the element's device is PhoneX, so a Move meant for another class never moves).
//   {"type": "AdaptUI", "adaptType": "Move" | "Scale", "deviceType": "PhoneX", "adaptiveValue": 40}

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "core/base/GameEnums.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class RectTransform;
}

namespace lapyard {

enum class AdaptType : int32_t { Move = 0, Scale = 1 };

class AdaptUI : public engine::Component {
 public:
  float adaptiveValue = 0;  // UI units a Move lowers the element
  DeviceType m_deviceType = DeviceType::PhoneX;
  AdaptType adaptType = AdaptType::Scale;

  // Reads BattleMgr's device class.
  void Adapt();

 protected:
  void Awake() override;

 private:
  engine::RectTransform* rt = nullptr;
};

engine::Component* MakeAdaptUI(engine::GameObject& object, const nlohmann::json& entry);

}  // namespace lapyard
