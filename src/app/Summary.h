#pragma once

#include <string>

namespace lapyard {

// The one line a headless run prints at its end.
std::string HeadlessSummary(double wallSeconds);

}  // namespace lapyard
