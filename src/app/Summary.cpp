#include "app/Summary.h"

#include <charconv>

#include "engine/base/FrameTime.h"

namespace lapyard {
namespace {

std::string Fixed(double v, int decimals) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  return std::string(buf, r.ptr);
}

}  // namespace

std::string HeadlessSummary(double wallSeconds) {
  const engine::FrameTime& t = engine::Time();
  return "game_seconds=" + Fixed(t.time, 3) + " frames=" + std::to_string(t.frameCount) +
         " wall_seconds=" + Fixed(wallSeconds, 3) + "\n";
}

}  // namespace lapyard
