#pragma once
// The advert button of a capped reward once today's free attempts are used up: its advert
// icon and description make way for the time left until tomorrow ("txtTime", refreshed every
// second), when the allowance comes back. Otherwise icon and description show as usual.
//
//   {"type": "RewardPlusBtnProxy", "adType": "DoubleIncome", "icon": "imgAD", "description": "txtDes"}
//
// The children are paths below the button; "txtTime" must be there.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "core/bus/MsgArgs.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "services/AdType.h"

namespace engine {
class Label;
}

namespace lapyard {

class RewardPlusBtnProxy : public engine::Component {
 public:
  AdType adType = AdType::DoubleIncome;
  std::string iconPath = "imgAD";
  std::string descriptionPath = "txtDes";

  // The time text shows instead of the icon and the description.
  bool showsTime() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  void OnCountChange(const MsgArgs& args);
  void OnTime(const MsgArgs& args);
  void Refresh();

  bool bound_ = false;
  engine::ObjectRef icon_, description_, time_;
  engine::Label* timeText_ = nullptr;
};

engine::Component* MakeRewardPlusBtnProxy(engine::GameObject& object, const nlohmann::json& entry);

}  // namespace lapyard
