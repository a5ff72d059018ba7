#pragma once
// Ultra mode makes the ad offers of the bonuses, the flying bonus and the offline reward
// free. It comes with the timed modes' manager; until that exists it never runs, and this is
// the one place that says so.

namespace lapyard::UltraState {

inline bool IsActiveUltra() { return false; }

}  // namespace lapyard::UltraState
