#pragma once
// A waiting-area statistic of one world, Customers or Queue: the same record as the bottom
// panel's statistics, by its own name.

#include "economy/BottomDataInfo.h"

namespace lapyard {

using WaitingInfo = BottomDataInfo;

}  // namespace lapyard
