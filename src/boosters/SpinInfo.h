#pragma once
// One segment of the lucky wheel: its table row and what the wheel and the result window
// show of it.

#include <string>
#include <string_view>

#include "core/refdata/RefSpin.h"

namespace lapyard {

struct RewardData {
  std::string_view iconName;
  std::string iconDes;
};

class SpinInfo {
 public:
  explicit SpinInfo(const RefSpin& row) : refSpin(&row) {}

  const RefSpin& Row() const { return *refSpin; }
  // The sprite and the caption of the segment's reward; a gold segment shows `spinGold`.
  RewardData GetRewardData(double spinGold) const;

 private:
  const RefSpin* refSpin;
};

}  // namespace lapyard
