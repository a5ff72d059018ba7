/*
 * Builds a one-line summary of the game as key=value fields separated by spaces and ended by a
 * newline. It reads the frame clock and the managers at the moment of the call and changes nothing
 * through them itself, so the figures are those of that moment.
 */
#include "app/Summary.h"

#include <charconv>

#include "core/save/Util.h"
#include "economy/CurrencyMgr.h"
#include "station/EarnMgr.h"
#include "economy/GradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/base/FrameTime.h"
#include "station/HumanMgr.h"

namespace lapyard {
namespace {

// Keeps trailing zeros, so 12.5 with three decimals gives "12.500", and to_chars ignores the
// locale, so the separator is a point everywhere.
std::string Fixed(double v, int decimals) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  return std::string(buf, r.ptr);
}

}  // namespace

std::string HeadlessSummary(std::optional<double> wallSeconds) {
  const engine::FrameTime& t = engine::Time();
  const CurrencyMgr& money = CurrencyMgr::Instance();
  const GradeMgr& grade = GradeMgr::Instance();
  // Carries its own leading space, so without a measured time the whole field disappears and
  // leaves no double blank.
  const std::string wall = wallSeconds ? " wall_seconds=" + Fixed(*wallSeconds, 3) : "";
  return "game_seconds=" + Fixed(t.time, 3) + " frames=" + std::to_string(t.frameCount) + wall +
         " gold=" + Util::FormatWhole(money.Gold()) +
         " diamonds=" + Util::FormatWhole(money.Diamond()) + " grade=" + std::to_string(grade.CurGrade()) +
         " exp=" + Util::FormatWhole(grade.CurExp()) + "/" + Util::FormatWhole(grade.MaxExp()) +
         " world=" + std::to_string(WorldMgr::Instance().WorldID()) +
         " laps=" + std::to_string(EarnMgr::Instance().LapCount()) +
         " customers_served=" + std::to_string(HumanMgr::Instance().ServedCount()) +
         " gold_per_minute=" + Util::FormatWhole(EarnMgr::Instance().GoldLastMinute()) + "\n";
}

}  // namespace lapyard
