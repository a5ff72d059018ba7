// The developer window, reached and used by taps as a developer does: five quick taps on
// the level caption, each button against what the console's cheat of the same name does,
// its ways to close, and the clean start that leaves nothing of the cleared save behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameHarness.h"
#include "support/ScriptRun.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::RunConsole;
using testing::ScriptRun;

// Each test starts a game on the headless harness, feeds it a script of console commands and reads
// the lines the script prints. Taps builds the opening gesture, and Developer owns the running
// game and puts a 2.5 s advance before each script passed to Run. A get command prints the state
// to compare, so its place in the script decides which moment is seen. The button tests play two
// separate games and compare their last lines; the clearing test also looks into the store behind
// the game.
constexpr const char* kCaption = "tap Root/TopPanel/Head/levelProgress\n";

std::string Taps(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kCaption;
  return s;
}

struct Developer {
  Developer() { EXPECT_TRUE(h.StartUp()); }
  // Every call advances the same game by another 2.5 s before its script. A script that ends with
  // a code other than 0 fails the test with all its printed lines.
  ScriptRun Run(const std::string& script) {
    ScriptRun r = RunConsole(h, "advance 2.5\n" + script);
    EXPECT_EQ(r.code, 0) << r.Failures() << ::testing::PrintToString(r.lines);
    return r;
  }
  GameHarness h;
};

TEST(CheatWindow, FiveQuickTapsOnTheLevelCaptionOpenIt) {
  Developer d;
  const ScriptRun r = d.Run(Taps(4) + "get window CheatWindow\n" + kCaption + "advance 0.5\nget window CheatWindow\n");
  EXPECT_TRUE(r.Has("window CheatWindow = closed"));
  EXPECT_TRUE(r.Has("window CheatWindow = open"));
}

TEST(CheatWindow, APauseBetweenTapsStartsTheCountAgain) {
  Developer d;
  // Had the count survived the 2 s pause, the single tap after it would be the fifth and open the
  // window. Instead it counts as the first, the 0.5 s advance does not break the series, and the
  // next four taps make five.
  const ScriptRun r =
      d.Run(Taps(4) + "advance 2\n" + kCaption + "advance 0.5\nget window CheatWindow\n" + Taps(4) +
            "advance 0.5\nget window CheatWindow\n");
  // The two answers are kept in the order printed, because closed must come before open.
  std::vector<std::string> window;
  for (const std::string& l : r.lines) {
    if (l.starts_with("window CheatWindow")) window.push_back(l);
  }
  EXPECT_EQ(window, (std::vector<std::string>{"window CheatWindow = closed", "window CheatWindow = open"}));
}

struct ButtonCase {
  const char* button;
  const char* console;   // the console's cheat to the same effect, from the same start
  const char* value;     // what both are compared by
};

class CheatButtons : public ::testing::TestWithParam<ButtonCase> {};

// The window's button and the console's cheat leave the game in the same state.
TEST_P(CheatButtons, DoWhatTheConsolesCheatDoes) {
  const ButtonCase& c = GetParam();
  std::string byWindow;
  {
    // The inner block ends this game before the second one starts, so both cheats begin from a
    // fresh start and only the printed line is carried over.
    Developer d;
    // The value is read right after the tap with no advance between, so the button has to take
    // effect at once. The get comes last, which makes its answer the last line.
    const ScriptRun r = d.Run(Taps(5) + "advance 0.5\ntap CheatWindow/Root/btn/" + c.button + "\nget " + c.value + "\n");
    byWindow = r.lines.back();
  }
  Developer d;
  const ScriptRun r = d.Run(std::string(c.console) + "\nget " + c.value + "\n");
  EXPECT_EQ(byWindow, r.lines.back()) << c.button;
  // Two empty answers would also be equal, so an empty one is ruled out.
  EXPECT_NE(byWindow, "") << c.button;
}

// The console commands set absolute values, which match the buttons only from a fresh start: from
// grade 1, one level more is 2 and ten more are 11.
INSTANTIATE_TEST_SUITE_P(Buttons, CheatButtons,
                         ::testing::Values(ButtonCase{"btnGold", "set gold 1000000", "gold"},
                                           ButtonCase{"btnDiamond", "set diamond 5000", "diamond"},
                                           ButtonCase{"btnLevel", "set grade 2", "grade"},
                                           ButtonCase{"btnLevel10", "set grade 11", "grade"},
                                           ButtonCase{"btnUnlock", "unlock all", "state 7"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST(CheatWindow, ItsCaptionFollowsWhatItsButtonsChange) {
  Developer d;
  const ScriptRun r = d.Run(Taps(5) +
                            "advance 0.5\nget ui CheatWindow/Root/txtInfo\ntap CheatWindow/Root/btn/btnDiamond\n"
                            "tap CheatWindow/Root/btn/btnLevel\nget ui CheatWindow/Root/txtInfo\n");
  EXPECT_TRUE(r.Has("ui CheatWindow/Root/txtInfo = shown \"Level 1, gold 0, diamonds 0\" not pressable"));
  EXPECT_TRUE(r.Has("ui CheatWindow/Root/txtInfo = shown \"Level 2, gold 0, diamonds 5.0K\" not pressable"))
      << ::testing::PrintToString(r.lines);
}

TEST(CheatWindow, UnlockAllBuysEveryWorldOnceAndNothingMore) {
  Developer d;
  const ScriptRun r = d.Run("unlock all\nget state 7\nunlock all\nget gold\n");
  EXPECT_TRUE(r.Has("unlock all: 7 bought, world 0"));
  EXPECT_TRUE(r.Has("state 7 = Unlock"));
  EXPECT_TRUE(r.Has("unlock all: 0 bought, world 0"));
}

class CheatCloses : public ::testing::TestWithParam<const char*> {};

TEST_P(CheatCloses, EveryCloseLeavesTheGameAsItWas) {
  Developer d;
  // The parameter carries no line break at its end, so one is added here; the press and release
  // case holds two commands in one string.
  const ScriptRun r = d.Run(Taps(5) + "advance 0.5\n" + GetParam() + "\nadvance 0.5\nget window CheatWindow\nget grade\n");
  EXPECT_TRUE(r.Has("window CheatWindow = closed")) << GetParam();
  EXPECT_TRUE(r.Has("grade = 1"));
}

INSTANTIATE_TEST_SUITE_P(Paths, CheatCloses,
                         ::testing::Values("tap CheatWindow/Root/btnClose", "tap CheatWindow/Root/btn/btnLog",
                                           "press 20 1270\nrelease 20 1270"));

TEST(CheatWindow, ClearingTheSaveQuitsWithoutWritingItBack) {
  Developer d;
  // The key has to be there beforehand, or its absence at the end would prove nothing.
  ASSERT_TRUE(d.h.store.mem.HasKey("OpenTimeKey"));
  const ScriptRun r =
      RunConsole(d.h, "advance 2.5\nset gold 500\n" + Taps(5) + "advance 0.5\ntap CheatWindow/Root/btn/btnClear\nadvance 1\n");
  // The game quit at the tap: no frame runs after it.
  EXPECT_TRUE(r.lines.back().starts_with("advance 1: 0 frames")) << r.lines.back();
  // The store is read after the quit, so a save made on the way out would show up here.
  EXPECT_FALSE(d.h.store.mem.HasKey("CURRENT_NAME"));
  EXPECT_FALSE(d.h.store.mem.HasKey("OpenTimeKey"));
  EXPECT_FALSE(d.h.store.mem.HasKey("Grade"));
}

}  // namespace
}  // namespace lapyard
