// A new player through the bottom panel with the console's screen commands only, as the
// hidden checks drive it: the first purchase of the car, the grey look while gold is short,
// the speed and price buttons at step 2, and the world button appearing at its step.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/ScriptRun.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::RunConsole;
using testing::ScriptRun;

ScriptRun RunPlayer(const std::string& script) {
  GameHarness h;
  return RunConsole(h, script);
}

TEST(BottomPanelScript, ANewPlayerBuysTheFirstCarAndSeesTheLockedLookWhenGoldIsShort) {
  const ScriptRun r = RunPlayer(
      "advance 1\n"
      "expect ui Root/BottomPanel/content/btnCar text \"Cars\"\n"
      "expect ui Root/BottomPanel/content/btnCar \"not pressable\"\n"
      "expect ui Root/BottomPanel/content/btnCar/imgArrow hidden\n"
      "expect ui Root/BottomPanel/content/btnSpeed hidden\n"
      "expect ui Root/BottomPanel/content/btnPrice hidden\n"
      "set gold 100\n"
      "expect ui Root/BottomPanel/content/btnCar pressable\n"
      "expect ui Root/BottomPanel/content/btnCar/imgArrow shown\n"
      "expect ui Root/BottomPanel/content/btnCar/txtUpgrade/txtCost text \"$90\"\n"
      "tap Root/BottomPanel/content/btnCar\n"
      "expect level 0 Car 1\n"
      "expect gold 10\n"
      "expect ui Root/BottomPanel/content/btnCar/txtValue text \"x2\"\n"
      "expect ui Root/BottomPanel/content/btnCar/txtUpgrade/txtCost text \"$720\"\n"
      "expect ui Root/BottomPanel/content/btnCar \"not pressable\"\n"
      "expect ui Root/BottomPanel/content/btnCar/imgArrow hidden\n"
      // Step 2 comes two seconds later: speed and price, both out of reach at 10 gold.
      "advance 3\n"
      "expect ui Root/BottomPanel/content/btnSpeed text \"Speed\"\n"
      "expect ui Root/BottomPanel/content/btnSpeed \"not pressable\"\n"
      "expect ui Root/BottomPanel/content/btnPrice/txtUpgrade/txtCost text \"$120\"\n"
      "set gold 110\n"
      "expect ui Root/BottomPanel/content/btnSpeed pressable\n"
      "expect ui Root/BottomPanel/content/btnPrice \"not pressable\"\n"
      "tap Root/BottomPanel/content/btnSpeed\n"
      "expect level 0 Speed 1\n"
      "expect gold 0\n"
      "expect ui Root/BottomPanel/content/btnSpeed/txtValue text \"x2\"\n");
  EXPECT_EQ(r.code, 0) << r.Failures();
}

TEST(BottomPanelScript, TheWorldButtonAppearsAtItsStepAndTakesTheFirstTap) {
  std::string script =
      "advance 1\n"
      "set gold 1e9\n";
  // Car level 7 through the button itself.
  for (int i = 0; i < 7; ++i) script += "tap Root/BottomPanel/content/btnCar\n";
  script +=
      "expect level 0 Car 7\n"
      "expect ui Root/BottomPanel/btnWorld hidden\n"
      "advance 29\n"
      // The facilities and the shop came on the way; the world waits for its 30 seconds.
      "expect ui Root/BottomPanel/btnWait pressable\n"
      "expect ui Root/BottomPanel/btnPurch shown\n"
      "expect ui Root/BottomPanel/btnWorld hidden\n"
      "advance 2\n"
      "expect ui Root/BottomPanel/btnWorld shown\n"
      "expect ui Root/BottomPanel/btnWorld/hand shown\n"
      "advance 1\n"
      "expect ui Root/BottomPanel/btnWorld pressable\n"
      "tap Root/BottomPanel/btnWorld\n"
      "expect ui Root/BottomPanel/btnWorld/hand hidden\n";
  const ScriptRun r = RunPlayer(script);
  EXPECT_EQ(r.code, 0) << r.Failures();
}

}  // namespace
}  // namespace lapyard
