#pragma once

#include <optional>
#include <string>

namespace lapyard {

// The one line a headless run prints at its end. Without a wall time (a script run, whose
// output must repeat exactly) the wall_seconds field is left out.
std::string HeadlessSummary(std::optional<double> wallSeconds);

}  // namespace lapyard
