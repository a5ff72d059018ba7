/*
 * Computes the flying bonus; a total of 10000 still pays the 500 floor.
 */
#include "economy/FlyNum.h"

#include <algorithm>

#include "economy/WorldMgr.h"

namespace lapyard {

double GetFlyNum() {
  return std::max(kMinFlyNum, WorldMgr::Instance().GetTotatlMinEarn() * static_cast<double>(kFlyNumShare));
}

}  // namespace lapyard
