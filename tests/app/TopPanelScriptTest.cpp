// A new player reads the top of the HUD and collects a level-up through it, with the
// console's screen commands only: what `get ui` reads is what the player sees, and `tap`
// goes through the same routing as a finger.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptConsole.h"
#include "core/bus/Send.h"
#include "support/GameHarness.h"
#include "support/ScriptRun.h"

namespace lapyard {
namespace {

using testing::GameHarness;

// Runs the script on the given game and returns the printed lines, with the result code written
// through `code`, which must not be null. The game keeps its state afterwards, as the harness
// belongs to the caller.
std::vector<std::string> Script(GameHarness& h, const std::string& script, int* code) {
  testing::ScriptRun r = testing::RunConsole(h, script);
  *code = r.code;
  // Times depend on the frame step only; the tests compare the rest.
  for (std::string& line : r.lines) {
    // The 10 characters kept are ": 2 frames", so "tap X: 2 frames, time 4.2" becomes "tap X: 2
    // frames". Only lines with exactly two frames match: the press, release and longer advance
    // lines keep their times and are compared in full.
    if (const size_t at = line.find(": 2 frames, time "); at != std::string::npos) line.resize(at + 10);
  }
  return r.lines;
}

// One script plays the whole story, so each step rests on the gold, level and time left by those
// before it. The level button and the progress bar take turns: the bar shows while experience is
// being earned, the button replaces it once the level is full, and collecting brings the bar back
// at level 2.
TEST(TopPanelScript, ANewPlayerReadsTheHeadAndCollectsALevelUpThroughIt) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  testing::Recorder heard;
  // Set before the script runs, so that the final check can count the messages sent by the single
  // tap on the level button.
  heard.Hear({SendType::OpenLevelCollect});
  // Starts at a value the test does not expect, so the check for 2 can pass only on a code written
  // by the run.
  int code = -1;
  const auto lines = Script(h,
                            "get ui Root/TopPanel/Head/bottomGold/txtGold\n"
                            "get ui Root/TopPanel/Head/bottomDiamond/txtSuper\n"
                            "get ui Root/TopPanel/Head/levelProgress\n"
                            "get ui Root/TopPanel/Head/btnLevel\n"
                            "get ui Root/TopPanel/Head/btnSetting\n"
                            "get ui Root/TopPanel/btnSpin\n"
                            "get ui Root/TopPanel/btnNewCar\n"
                            // The first step of the tutorial: a tap on the station.
                            "advance 4\n"
                            "press 354 703\n"
                            "release 354 703\n"
                            // Three laps fill the first level's experience.
                            "advance 60\n"
                            "expect gold 135\n"
                            "expect ui Root/TopPanel/Head/bottomGold/txtGold text \"135\"\n"
                            "expect ui Root/TopPanel/Head/levelProgress hidden\n"
                            "get ui Root/TopPanel/Head/btnLevel\n"
                            "tap Root/TopPanel/Head/btnLevel\n"
                            // The reward window pops in, and its close button collects.
                            "advance 1\n"
                            "expect window CollectWindow open\n"
                            "tap CollectWindow/Root/btnClose\n"
                            "advance 0.5\n"
                            "expect grade 2\n"
                            "get ui Root/TopPanel/Head/levelProgress\n"
                            "expect ui Root/TopPanel/Head/btnLevel hidden\n"
                            "expect ui Root/TopPanel/Head/bottomGold/txtGold text \"153\"\n"
                            "set gold 1234567\n"
                            "set diamond 12\n"
                            "expect ui Root/TopPanel/Head/bottomGold/txtGold text \"1.2M\"\n"
                            "expect ui Root/TopPanel/Head/bottomDiamond/txtSuper text \"12\"\n"
                            "tap Root/TopPanel/Head/bottomGold/txtGold\n"
                            "tap Root/TopPanel/btnSpin\n",
                            &code);
  // The refused tap stands last, so the results of all the commands before it are already in the
  // list.
  EXPECT_EQ(code, 2) << "the last line taps a hidden button";
  // The times are exact sums of the frame step, a 1/60 held as a float: 250 steps of it give
  // 4.166666883975267, not 4.1666666. Of those, 240 come from the advance and 10 from start-up.
  // Taps count too, although their own times are cut: from 64.2000 to 65.2333 is 62 frames, two
  // for the tap on the level button and 60 for the advance. A change in the number of start-up
  // frames or in a tap's length shifts every later time.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "ui Root/TopPanel/Head/bottomGold/txtGold = shown \"0\" pressable",
                       "ui Root/TopPanel/Head/bottomDiamond/txtSuper = shown \"0\" not pressable",
                       "ui Root/TopPanel/Head/levelProgress = shown \"Level 1\" pressable",
                       "ui Root/TopPanel/Head/btnLevel = hidden",
                       "ui Root/TopPanel/Head/btnSetting = shown \"\" pressable",
                       "ui Root/TopPanel/btnSpin = hidden",
                       "ui Root/TopPanel/btnNewCar = hidden",
                       "advance 4: 240 frames, time 4.166666883975267",
                       "press 354 703: 1 frame, time 4.1833335515111685",
                       "release 354 703: 1 frame, time 4.2000002190470695",
                       "advance 60: 3600 frames, time 64.20000334829092",
                       "expect gold 135: ok",
                       "expect ui Root/TopPanel/Head/bottomGold/txtGold text 135: ok",
                       "expect ui Root/TopPanel/Head/levelProgress hidden: ok",
                       "ui Root/TopPanel/Head/btnLevel = shown \"Upgrade\" pressable",
                       "tap Root/TopPanel/Head/btnLevel: 2 frames",
                       "advance 1: 60 frames, time 65.23333673551679",
                       "expect window CollectWindow open: ok",
                       "tap CollectWindow/Root/btnClose: 2 frames",
                       "advance 0.5: 30 frames, time 65.76667009666562",
                       "expect grade 2: ok",
                       "ui Root/TopPanel/Head/levelProgress = shown \"Level 2\" pressable",
                       "expect ui Root/TopPanel/Head/btnLevel hidden: ok",
                       "expect ui Root/TopPanel/Head/bottomGold/txtGold text 153: ok",
                       "set gold 1234567: gold = 1234567",
                       "set diamond 12: diamond = 12",
                       "expect ui Root/TopPanel/Head/bottomGold/txtGold text 1.2M: ok",
                       "expect ui Root/TopPanel/Head/bottomDiamond/txtSuper text 12: ok",
                       "tap Root/TopPanel/Head/bottomGold/txtGold: 2 frames",
                       "line 30: cannot tap Root/TopPanel/btnSpin: it is hidden",
                   }));
  // The level-up button asked for the collect once.
  EXPECT_EQ(heard.With("msg OpenLevelCollect").size(), 1u);
}

}  // namespace
}  // namespace lapyard
