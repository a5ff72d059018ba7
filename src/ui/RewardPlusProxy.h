#pragma once
// The free attempts left today of a capped reward, on a label beside its button: while
// every advert is removed (the permanent or the seven-day purchase), "Free attempts today:
// 7/10"; empty otherwise, when the reward asks for an advert and has no daily cap.
//
//   {"type": "RewardPlusProxy", "adType": "NewSkin"}   on a node with a Label

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "core/bus/MsgArgs.h"
#include "engine/scene/Component.h"
#include "services/AdType.h"

namespace engine {
class Label;
}

namespace lapyard {

class RewardPlusProxy : public engine::Component {
 public:
  AdType adType = AdType::DoubleIncome;

  // The text for the current count and purchases.
  static std::string Text(AdType type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCountChange(const MsgArgs& args);
  void Refresh();
};

engine::Component* MakeRewardPlusProxy(engine::GameObject& object, const nlohmann::json& entry);

}  // namespace lapyard
