#pragma once
// The time left of the running bonuses, small under the HUD's head on the right
// ("Root/TopPanel/BonusTime"): one chip each for the speed, double-gold and
// double-experience bonus, shown while it runs, with its icon and a countdown. The offer
// button only offers and the boost button shows the boost's own time; this is where a
// player sees what has been bought and how long it lasts.

#include <array>

#include "core/bus/MsgArgs.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "services/AdType.h"
#include "ui/ChildNeeds.h"

namespace lapyard {

class BonusInfo;

class BonusTimeProxy : public engine::Component {
 public:
  static constexpr std::array<AdType, 3> kTypes = {AdType::Speed, AdType::DoubleGold, AdType::Exp};
  static constexpr std::array<std::string_view, 3> kChips = {"Speed", "Gold", "Exp"};

  // Below "Root/TopPanel/BonusTime".
  static constexpr std::array<ChildNeed, 7> kNeeds = {{
      Need<BonusTimeProxy>("", "BonusTimeProxy"),
      Need<engine::RectTransform>("Speed", "RectTransform"),
      Need<engine::Label>("Speed/txtTime", "Label"),
      Need<engine::RectTransform>("Gold", "RectTransform"),
      Need<engine::Label>("Gold/txtTime", "Label"),
      Need<engine::RectTransform>("Exp", "RectTransform"),
      Need<engine::Label>("Exp/txtTime", "Label"),
  }};

  void Init();
  void OnOpen();
  void OnClose();

 protected:
  void OnDestroy() override;

 private:
  void Refresh(const BonusInfo& info);
  void OnBonusTimeChange(const MsgArgs& args);

  std::array<engine::GameObject*, 3> chips_{};
  std::array<engine::Label*, 3> times_{};
  bool connected_ = false;
};

}  // namespace lapyard
