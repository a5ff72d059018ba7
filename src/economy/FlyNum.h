#pragma once
// What the flying bonus pays: a share of a minute of every unlocked world's earnings, never
// less than 500. The station's money bag and the spin wheel pay parts of it.

namespace lapyard {

inline constexpr double kMinFlyNum = 500.0;
// Single precision on purpose: the share widens to 0.019999999552965164.
inline constexpr float kFlyNumShare = 0.02f;

double GetFlyNum();

}  // namespace lapyard
