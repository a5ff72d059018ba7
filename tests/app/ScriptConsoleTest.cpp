// The script console: good scripts and their answers, bad lines with their exit codes and
// messages, the commands that reach the bus, the pointer and the clock, the quit at the end,
// and the real program with a script file.
#include "app/ScriptConsole.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "game/Launch.h"
#include "economy/WorldLinks.h"
#include "station/CarMgr.h"
#include "engine/base/FrameTime.h"
#include "support/GameHarness.h"
#include "support/RunProgram.h"

namespace lapyard {
namespace {

using testing::GameHarness;

// One finished script as the tests see it. The code starts at -1, a value the tests never expect,
// so a result that was not filled in cannot pass for a good exit of 0.
struct ScriptRun {
  int code = -1;
  std::vector<std::string> lines;  // the answers, the summary line last
};

// Feeds the script to RunScript through string streams and splits what it printed into lines. It
// works on a harness that has already been started with StartUp and on one that has not. RunScript
// ends by quitting the game, so a harness is good for one script; a test sets up everything it
// needs before the call and checks the store or the game after it.
ScriptRun RunLines(GameHarness& h, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  ScriptRun r;
  r.code = RunScript(in, out, ScriptTarget{h.backend, *h.game, h.clock});
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) r.lines.push_back(line);
  return r;
}

// An expected line ending in * matches any line that starts with the rest (the game time
// an answer shows depends on how many frames the start-up took).
bool Matches(const std::string& expected, const std::string& actual) {
  // rfind with position 0 can match only at the very start, which makes it a prefix test: "frames
  // 3: 3 frames, time *" accepts whatever time follows. The empty check comes first because back()
  // on an empty string is undefined. An expected line can't ask for a literal star at its end.
  if (!expected.empty() && expected.back() == '*') return actual.rfind(expected.substr(0, expected.size() - 1), 0) == 0;
  return expected == actual;
}

// Compares the answers one to one and leaves the summary line out of the list the caller passes,
// hence the one extra line in the count. The size is asserted first, since the loop and back()
// would otherwise read past the end of a short output. A failed ASSERT leaves just this helper;
// the calling test goes on with its own checks.
void ExpectAnswers(const ScriptRun& r, const std::vector<std::string>& expected) {
  ASSERT_EQ(r.lines.size(), expected.size() + 1) << ::testing::PrintToString(r.lines);
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(Matches(expected[i], r.lines[i])) << "answer " << i + 1 << ": expected '" << expected[i]
                                                  << "', got '" << r.lines[i] << "'";
  }
  // The summary's numbers differ from script to script, so only its beginning is held here; tests
  // that care about a figure look for it in the last line themselves.
  EXPECT_EQ(r.lines.back().rfind("game_seconds=", 0), 0u) << r.lines.back();
}

// ---- Good scripts: every line answers, the script exits 0 ------------------------------

struct GoodScript {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters and digits.
  const char* name;
  const char* script;
  // One entry for each command in order. Blank lines and comment lines give no answer and so have
  // no entry here.
  std::vector<std::string> answers;
  // Prepares the harness before the script runs, for instance by putting saved values into the
  // store; nullptr when a fresh profile will do.
  std::function<void(GameHarness&)> setUp;
};

// One preference of each stored kind, and one whose key has a space in it. "two words" serves both
// as a value and as a key, so the script covers quotes in what it reads and in what it prints. The
// float 0.1f has to come back as 0.1, without the digits that widening it to a double would add.
void SeedPrefs(GameHarness& h) {
  h.store.SetInt("script.int", 7);
  h.store.SetFloat("script.float", 0.1f);
  h.store.SetString("script.text", "two words");
  h.store.SetString("two words", "x");
}

// The figures follow from each other. With 100 gold the first Car step costs 90 and leaves 10, too
// little for the next at 720, so "upgrade 0 Car 3" stops at level 1. In the clock script 0.5 s
// makes 30 frames and 3 more make 0.55 s; with the 90 s advance that is 90.55 s past eight, and
// QUIT_GAME_RECORD holds 91 s past it, a rounded value. The focus frame adds 1/60 s and the last
// advance takes 0.25 s and a day away, which leaves 30.3166 in the seconds.
const GoodScript kGoodScripts[] = {
    {"ValuesOfAFreshGame",
     "# a fresh profile\n"
     "\n"
     "get gold\nget diamond\nget grade\nget exp\nget maxexp\nget world   # the first world\n"
     "get state 0\nget state 1\nget cars 0\nget cars 1\nget level 0 Speed\nget level 0 Queue\n"
     "get price 0 Speed\nget price 0 Price\nget price 0 Car\nget price 0 Customers\nget price 0 Queue\n"
     "  expect   grade   1  \n"
     "expect state 1 Lock\n"
     "expect price 0 Customers 2560.0000000001\n",
     {"gold = 0", "diamond = 0", "grade = 1", "exp = 0", "maxexp = 130", "world = 0", "state 0 = InUse",
      "state 1 = Lock", "cars 0 = 1", "cars 1 = 0", "level 0 Speed = 0", "level 0 Queue = 0", "price 0 Speed = 110", "price 0 Price = 120",
      "price 0 Car = 90", "price 0 Customers = 2560", "price 0 Queue = 2240", "expect grade 1: ok",
      "expect state 1 Lock: ok", "expect price 0 Customers 2560.0000000001: ok"},
     nullptr},
    {"PreferencesOfEachKind",
     "get pref script.int\nget pref script.float\nget pref script.text\nget pref \"two words\"\n"
     "get pref script.none\n"
     "expect pref script.float 0.1\nexpect pref script.text \"two words\"\nexpect pref script.none <absent>\n",
     {"pref script.int = 7", "pref script.float = 0.1", "pref script.text = \"two words\"", "pref \"two words\" = x",
      "pref script.none = <absent>", "expect pref script.float 0.1: ok",
      "expect pref script.text \"two words\": ok", "expect pref script.none <absent>: ok"},
     SeedPrefs},
    {"CheatsAndButtons",
     "set gold 100000\nset diamond 2.5\nupgrade 0 Speed\nupgrade 1 Speed\nset gold 0\nupgrade 0 Speed\n"
     "unlock 1\nset grade 50\nget state 1\nunlock 1\nset gold 10000\nunlock 1\nunlock 1\nget state 0\n"
     "choose 0\nchoose 0\nchoose 2\nexpect world 0\n",
     {"set gold 100000: gold = 100000", "set diamond 2.5: diamond = 2", "upgrade 0 Speed: level 1, gold 99890",
      "upgrade 1 Speed: refused, world 1 is not the current world", "set gold 0: gold = 0",
      "upgrade 0 Speed: refused, not enough gold (0 < 880)", "unlock 1: refused, needs grade 50 (grade 1)",
      "set grade 50: grade = 50, maxexp = 9900260", "state 1 = CanUnlock",
      "unlock 1: refused, not enough gold (0 < 10000)", "set gold 10000: gold = 10000",
      "unlock 1: bought, state InUse, world 1, gold 0", "unlock 1: refused, already bought", "state 0 = Unlock",
      "choose 0: world 0", "choose 0: refused, already the current world",
      "choose 2: refused, not bought (state Lock)", "expect world 0: ok"},
     nullptr},
    {"AStatisticAtItsMaximumIsNotBought",
     "set gold 1e30\nupgrade 0 Car\nexpect level 0 Car 23\n",
     {"set gold 1e30: gold = 1e+30", "upgrade 0 Car: refused, at its maximum level 23",
      "expect level 0 Car 23: ok"},
     [](GameHarness& h) { h.store.SetInt("BottomCarData0", 23); }},
    {"UpgradeSeveralTimesStopsAtTheFirstRefusal",
     "set gold 100\nupgrade 0 Car 3\nexpect level 0 Car 1\nset gold 1e30\nupgrade 0 Car 22\n"
     "expect level 0 Car 23\nupgrade 0 Car 2\nupgrade 1 Speed 4\n",
     {"set gold 100: gold = 100", "upgrade 0 Car 3: level 1, gold 10; then refused, not enough gold (10 < 720)",
      "expect level 0 Car 1: ok", "set gold 1e30: gold = 1e+30", "upgrade 0 Car 22: level 23, gold *",
      "expect level 0 Car 23: ok", "upgrade 0 Car 2: refused, at its maximum level 23",
      "upgrade 1 Speed 4: refused, world 1 is not the current world"},
     nullptr},
    {"FramesAndTheWallClock",
     "clock set 2026-12-24T08:00:00Z\nadvance 0.5\nframes 3\nclock advance 90\nfocus lost\n"
     "expect pref QUIT_GAME_RECORD 1798099291\nclock advance -86400.25\n",
     // The clock runs on with the 33 frames (0.55 s); the focus loss's frame adds one more.
     {"clock set 2026-12-24T08:00:00Z: now 2026-12-24T08:00:00Z", "advance 0.5: 30 frames, time *",
      "frames 3: 3 frames, time *", "clock advance 90: now 2026-12-24T08:01:30.55Z", "focus lost: 1 frame, time *",
      "expect pref QUIT_GAME_RECORD 1798099291: ok", "clock advance -86400.25: now 2026-12-23T08:01:30.3166*"},
     nullptr},
    {"PostAndAppEvents",
     "post AddExp d:10\nexpect exp 16.000000238418579\npost ShowBanner\npause\nresume\nfocus gained\n",
     // Experience is gained at 1.6 in single precision.
     {"post AddExp d:10: heard by 1 handler", "expect exp 16.000000238418579: ok",
      "post ShowBanner: heard by 1 handler", "pause: 1 frame, time *", "resume: 1 frame, time *",
      "focus gained: 1 frame, time *"},
     nullptr},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const GoodScript& c, std::ostream* os) { *os << c.name; }

class GoodScriptTest : public ::testing::TestWithParam<GoodScript> {};

// Runs one row of the table in a harness of its own. The exit code is checked apart from the
// answers, because a script could print every expected line and still end with the wrong code.
TEST_P(GoodScriptTest, AnswersEveryLine) {
  const GoodScript& c = GetParam();
  GameHarness h;
  // A row with nullptr holds an empty function, which tests false here; calling it would throw
  // std::bad_function_call.
  if (c.setUp) c.setUp(h);
  const ScriptRun r = RunLines(h, c.script);
  EXPECT_EQ(r.code, 0);
  ExpectAnswers(r, c.answers);
}

// The lambda names each case after its row instead of its index, so a case keeps its name when
// rows are added before it, and a filter can pick it as
// ScriptConsole/GoodScriptTest.AnswersEveryLine/CheatsAndButtons.
INSTANTIATE_TEST_SUITE_P(ScriptConsole, GoodScriptTest, ::testing::ValuesIn(kGoodScripts),
                         [](const ::testing::TestParamInfo<GoodScript>& p) { return std::string(p.param.name); });

// ---- Bad lines: one line with the line number, exit 2 (1 for a failed expect) ----------

struct BadLine {
  const char* name;
  const char* script;
  // 1 means a well-formed expect found another value; 2 means the line could not be carried out.
  // An expect that is itself malformed, such as one comparing gold with a word, therefore ends
  // with 2.
  int code;
  std::string message;  // the last answer
};

const BadLine kBadLines[] = {
    {"UnknownCommand", "get gold\n\n# jump next\njump 3\n", 2, "line 4: unknown command 'jump'"},
    {"AdvanceWithoutSeconds", "advance\n", 2, "line 1: usage: advance SECONDS"},
    {"AdvanceBackwards", "advance -1\n", 2, "line 1: advance needs a number of seconds greater than 0, not '-1'"},
    {"AdvanceNotANumber", "advance 2s\n", 2, "line 1: advance needs a number of seconds greater than 0, not '2s'"},
    {"AdvanceForEver", "advance inf\n", 2, "line 1: advance needs a number of seconds greater than 0, not 'inf'"},
    {"FramesNotWhole", "frames 1.5\n", 2, "line 1: frames needs a whole number from 1 up, not '1.5'"},
    {"FramesNone", "frames 0\n", 2, "line 1: frames needs a whole number from 1 up, not '0'"},
    {"PressOffTheScreen", "press 721 10\n", 2, "line 1: press needs X from 0 to 720 and Y from 0 to 1280, not '721 10'"},
    {"ReleaseWithOneNumber", "release 10\n", 2, "line 1: usage: release X Y"},
    {"PostUnknownMessage", "post Teleport i:1\n", 2, "line 1: post: unknown message 'Teleport'"},
    {"PostUntypedArgument", "post AddExp 10\n", 2,
     "line 1: post: the argument '10' needs a type: i:, l:, f:, d:, b: or s: before its value"},
    {"PostIntTooBig", "post AddExp i:3000000000\n", 2, "line 1: post: 'i:3000000000' is not a whole number that fits 32 bits"},
    {"PostBadBool", "post AddExp b:yes\n", 2, "line 1: post: 'b:yes' is not true or false"},
    {"PostTooMany", "post AddExp i:1 i:2 i:3 i:4 i:5 i:6 i:7\n", 2,
     "line 1: post: a message carries at most 6 arguments, not 7"},
    {"GetNothing", "get\n", 2,
     "line 1: get needs a value to look at: one of gold, diamond, grade, exp, maxexp, world, state, level, price, "
     "cars, customers, laps, pref, clicktime, clickspeed, bag, save, bonus, offline, refit, decor, stationsign, spin, sign, ad, skin, skins, saboteur, manager, ultra, order, showroom, store, purch, purchases, rate, notifications, setting"},
    {"GetUnknown", "get silver\n", 2,
     "line 1: get: unknown value 'silver'; one of gold, diamond, grade, exp, maxexp, world, state, level, price, "
     "cars, customers, laps, pref, clicktime, clickspeed, bag, save, bonus, offline, refit, decor, stationsign, spin, sign, ad, skin, skins, saboteur, manager, ultra, order, showroom, store, purch, purchases, rate, notifications, setting"},
    {"GetTooMuch", "get gold 3\n", 2, "line 1: usage: get gold"},
    {"GetNoWorld", "get level 8 Speed\n", 2, "line 1: get level needs a world from 0 to 7, not '8'"},
    {"GetLowerCaseStat", "get price 0 speed\n", 2,
     "line 1: get price needs a statistic Speed, Price, Car, Customers or Queue, not 'speed'"},
    {"GetStateWithoutWorld", "get state\n", 2, "line 1: usage: get state W"},
    {"GetSkinBeyondTheLast", "get skin 24\n", 2, "line 1: get skin needs a skin from 0 to 23, not '24'"},
    {"SkinGetUnknownWay", "skin get gold\n", 2, "line 1: usage: skin get free|diamond|ad"},
    {"UnclosedQuote", "get pref \"two words\n", 2, "line 1: a quote is not closed"},
    {"ExpectWithoutValue", "expect gold\n", 2, "line 1: usage: expect gold VALUE"},
    {"ExpectWordForNumber", "expect gold lots\n", 2, "line 1: expect needs a number to compare with, not 'lots'"},
    {"ExpectWrongNumber", "expect gold 5\n", 1, "line 1: expected gold 5, got 0"},
    {"ExpectWrongText", "expect state 0 Lock\n", 1, "line 1: expected state 0 Lock, got InUse"},
    {"ExpectBeyondTolerance", "set gold 1000000000000\nexpect gold 1000000010000\n", 1,
     "line 2: expected gold 1000000010000, got 1000000000000"},
    {"ExpectAbsentPref", "expect pref nothing.here 0\n", 1, "line 1: expected pref nothing.here 0, got <absent>"},
    {"SetNegativeGold", "set gold -5\n", 2, "line 1: set gold needs a number from 0 up, not '-5'"},
    {"SetGradeZero", "set grade 0\n", 2, "line 1: set grade needs a whole number from 1 to 1000, not '0'"},
    {"SetGradeHuge", "set grade 5000\n", 2, "line 1: set grade needs a whole number from 1 to 1000, not '5000'"},
    {"SetUnknown", "set silver 3\n", 2, "line 1: set: unknown value 'silver'; one of gold, diamond, grade, setting"},
    {"UpgradeUnknownStat", "upgrade 0 Wheels\n", 2,
     "line 1: upgrade needs a statistic Speed, Price, Car, Customers or Queue, not 'Wheels'"},
    {"UpgradeNoTimes", "upgrade 0 Car 0\n", 2, "line 1: upgrade needs a number of times from 1 to 1000, not '0'"},
    {"UpgradeTimesNotWhole", "upgrade 0 Car 2.5\n", 2,
     "line 1: upgrade needs a number of times from 1 to 1000, not '2.5'"},
    {"UpgradeTooManyWords", "upgrade 0 Car 2 3\n", 2, "line 1: usage: upgrade W STAT [TIMES]"},
    {"UnlockNoWorld", "unlock 9\n", 2, "line 1: unlock needs a world from 0 to 7, not '9'"},
    {"ChooseNoWorld", "choose one\n", 2, "line 1: choose needs a world from 0 to 7, not 'one'"},
    {"ClockNoSuchDay", "clock set 2026-02-30T00:00:00Z\n", 2,
     "line 1: clock set needs a UTC date and time from 1970 on, such as 2026-12-24T08:00:00Z, not "
     "'2026-02-30T00:00:00Z'"},
    {"ClockWithoutZone", "clock set 2026-12-24T08:00:00\n", 2,
     "line 1: clock set needs a UTC date and time from 1970 on, such as 2026-12-24T08:00:00Z, not "
     "'2026-12-24T08:00:00'"},
    {"ClockTooFar", "clock advance 1e300\n", 2,
     "line 1: clock advance needs a number of seconds that keeps the clock within the years 1970 to 9999, not "
     "'1e300'"},
    {"ClockUnknown", "clock stop\n", 2, "line 1: usage: clock set ISO-DATE-TIME | clock advance SECONDS"},
    {"FocusUnknown", "focus away\n", 2, "line 1: usage: focus lost | focus gained"},
    {"PauseWithWords", "pause now\n", 2, "line 1: usage: pause"},
    {"AfterQuit", "quit\nget gold\nadvance 1\n", 2, "line 3: the game has quit; only get and expect can follow quit"},
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }

class BadLineTest : public ::testing::TestWithParam<BadLine> {};

// Looks at the exit code and the last answer alone; answers given by good lines before the bad one
// are not compared. As the message must stand directly before the summary, a later line that still
// answered would make the case fail.
TEST_P(BadLineTest, StopsTheScriptWithOneLine) {
  const BadLine& c = GetParam();
  GameHarness h;
  const ScriptRun r = RunLines(h, c.script);
  EXPECT_EQ(r.code, c.code);
  // The index below is size() - 2 in an unsigned type; with fewer than two lines it would wrap
  // round to a huge number and read outside the vector.
  ASSERT_GE(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[r.lines.size() - 2], c.message);
}

INSTANTIATE_TEST_SUITE_P(ScriptConsole, BadLineTest, ::testing::ValuesIn(kBadLines),
                         [](const ::testing::TestParamInfo<BadLine>& p) { return std::string(p.param.name); });

// ---- How a script ends -----------------------------------------------------------------

TEST(ScriptConsole, TheEndOfTheScriptQuitsTheNormalWayAndPrintsTheSummary) {
  GameHarness h;
  const ScriptRun r = RunLines(h, "set gold 77\n");
  EXPECT_EQ(r.code, 0);
  ExpectAnswers(r, {"set gold 77: gold = 77"});
  // The spaces on both sides make this the whole field: without them gold=770, or a longer name
  // that ends in gold, would match as well.
  EXPECT_NE(r.lines.back().find(" gold=77 "), std::string::npos) << r.lines.back();
  EXPECT_EQ(r.lines.back().find("wall_seconds"), std::string::npos) << "a script's output must repeat exactly";
  // The quit saved the gold and flushed once; the game loop has ended.
  EXPECT_EQ(h.store.GetString("CURRENT_NAME", ""), "77");
  EXPECT_EQ(h.store.flushes, 1);
  EXPECT_FALSE(h.game->Frame());
}

// After quit the game no longer runs, but get and expect still answer, which lets a script check
// its own save. The end of the script would normally quit the game; here that has already
// happened, and the single flush shows that it is not saved a second time.
TEST(ScriptConsole, AQuitInTheScriptSavesOnceAndLeavesTheSaveToLookAt) {
  GameHarness h;
  const ScriptRun r = RunLines(h, "set gold 1234\nquit\nexpect pref CURRENT_NAME 1234\nget gold\n");
  EXPECT_EQ(r.code, 0);
  ExpectAnswers(r, {"set gold 1234: gold = 1234", "quit: saved", "expect pref CURRENT_NAME 1234: ok", "gold = 1234"});
  EXPECT_EQ(h.store.flushes, 1);
}

// The third line would make the gold 9. Both the summary and the saved value must still say 5, so
// the script stopped at the bad line, and the quit that saves ran all the same.
TEST(ScriptConsole, NothingAfterABadLineRunsYetTheGameStillSaves) {
  GameHarness h;
  const ScriptRun r = RunLines(h, "set gold 5\njump\nset gold 9\n");
  EXPECT_EQ(r.code, 2);
  ExpectAnswers(r, {"set gold 5: gold = 5", "line 2: unknown command 'jump'"});
  EXPECT_NE(r.lines.back().find(" gold=5 "), std::string::npos) << r.lines.back();
  EXPECT_EQ(h.store.GetString("CURRENT_NAME", ""), "5");
}

// ---- What the commands reach -----------------------------------------------------------

struct Heard {
  // One string for each message heard, with its six arguments joined by spaces.
  std::vector<std::string> args;
  // A static function with the receiver as a void pointer is the form the bus callbacks take.
  // Every position is read with the getter of a different type, so an argument that arrived in the
  // wrong place or type changes the text. std::to_string writes six decimals, which is why 0.5 is
  // expected as 0.500000.
  static void On(void* self, const MsgArgs& a) {
    auto& out = static_cast<Heard*>(self)->args;
    out.push_back(std::to_string(a.Int(0)) + " " + std::to_string(a.Long(1)) + " " + std::to_string(a.Float(2)) +
                  " " + std::to_string(a.Double(3)) + " " + (a.Bool(4) ? "true" : "false") + " " +
                  std::string(a.Str(5)));
  }
};

TEST(ScriptConsole, PostCarriesTypedArgumentsToTheHandlers) {
  GameHarness h;
  Heard heard;
  // Registered beside the game's own ShowBanner handler, so the answer counts 2 handlers where a
  // plain game gives 1.
  Send::RegisterMsg(SendType::ShowBanner, BroadcastCallBack::Function<&Heard::On>(&heard));
  const ScriptRun r = RunLines(h, "post ShowBanner i:-3 l:7000000000 f:0.5 d:2 b:true s:\"two words\"\n");
  // The bus was given the address of a local variable, so the registration has to end before the
  // variable does.
  Send::UnregisterReceiver(&heard);
  EXPECT_EQ(r.code, 0);
  // The script puts the quotes after the type, s:"two words", and the answer echoes them round the
  // whole word, "s:two words": quotes may open inside a word, and the echo is written anew from
  // the parsed words.
  ExpectAnswers(r, {"post ShowBanner i:-3 l:7000000000 f:0.5 d:2 b:true \"s:two words\": heard by 2 handlers"});
  EXPECT_EQ(heard.args, (std::vector<std::string>{"-3 7000000000 0.500000 2.000000 true two words"}));
}

TEST(ScriptConsole, PointerCommandsGoWhereTheGameRoutesThePointer) {
  GameHarness h;
  std::vector<std::string> seen;
  // Takes the place of the game's pointer handler and writes down kind, position and the frame
  // number. The number goes behind an '@' so that the checks below can cut it off: it depends on
  // how many frames the start-up took.
  h.game->runtime().onPointer = [&](const engine::PointerEvent& e) {
    seen.push_back(std::to_string(static_cast<int>(e.kind)) + " " + std::to_string(e.x) + " " + std::to_string(e.y) +
                   " @" + std::to_string(engine::Time().frameCount));
  };
  // The drag and the release end on the corners of the 720 by 1280 screen, so the limits
  // themselves count as on the screen; 721 is the first X refused in the table of bad lines.
  const ScriptRun r = RunLines(h, "press 360 640.5\ndrag 0 1280\nrelease 720 0\n");
  EXPECT_EQ(r.code, 0);
  ExpectAnswers(r, {"press 360 640.5: 1 frame, time *", "drag 0 1280: 1 frame, time *", "release 720 0: 1 frame, time *"});
  ASSERT_EQ(seen.size(), 3u);
  // Down, Move, Up, each delivered in a frame of its own.
  EXPECT_EQ(seen[0].substr(0, seen[0].find('@')), "0 360.000000 640.500000 ");
  EXPECT_EQ(seen[1].substr(0, seen[1].find('@')), "1 0.000000 1280.000000 ");
  EXPECT_EQ(seen[2].substr(0, seen[2].find('@')), "2 720.000000 0.000000 ");
  // Compares the parts from the '@' on, the frame numbers of the press and the drag. They must
  // differ, but their values are left open.
  EXPECT_NE(seen[0].substr(seen[0].find('@')), seen[1].substr(seen[1].find('@')));

  // The lambda holds a reference to seen, which is destroyed before the harness because it was
  // declared later. Clearing the hook keeps the game from calling into a dead vector while it is
  // torn down.
  h.game->runtime().onPointer = nullptr;
}

TEST(ScriptConsole, APointerNobodyHearsIsNotAvailableYet) {
  GameHarness h;
  // The start-up comes first so that the hook is cleared after the boot and stays empty when the
  // script runs.
  ASSERT_TRUE(h.StartUp());
  h.game->runtime().onPointer = nullptr;
  const ScriptRun r = RunLines(h, "press 10 10\n");
  EXPECT_EQ(r.code, 2);
  ExpectAnswers(r, {"line 1: not available yet: pointer input (nothing in the game hears the pointer yet)"});
}

// The answer depends on the world, so the test also shows that the world from the script is handed
// on: world 3 gives 5 and world 0 gives 2.
int WaitingInside(int world) { return world + 2; }

TEST(ScriptConsole, CustomersAreReadFromTheCustomerManagerOnceItIsThere) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  WorldLinks& links = WorldLinks::Get();
  auto* const own = links.waitHumanCount;
  // A null link is how the console tells that there is no customer manager. It then says so and
  // stops, instead of calling through the pointer.
  links.waitHumanCount = nullptr;
  EXPECT_EQ(RunLines(h, "get customers 3\n").lines.front(), "line 1: not available yet: customers (the customer manager)");
  links.waitHumanCount = own;
}

TEST(ScriptConsole, CustomersAnswerWhatTheCustomerManagerCounts) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  // Set after the start-up, so that the boot can't put the game's own count in its place.
  WorldLinks::Get().waitHumanCount = &WaitingInside;
  const ScriptRun r = RunLines(h, "get customers 3\nexpect customers 0 2\n");
  EXPECT_EQ(r.code, 0);
  ExpectAnswers(r, {"customers 3 = 5", "expect customers 0 2: ok"});
}

// Pays a lap of the first car of world 0 whenever a script posts ShowBanner.
void PayALap(void*, const MsgArgs&) { Send::SendMsg(SendType::AddEarn, CarMgr::Instance().GetCarInfoList(0)->front()); }

TEST(ScriptConsole, LapsCountTheLapsPaidForCars) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  // PayALap takes front() of this list, which is undefined when the list is empty.
  ASSERT_FALSE(CarMgr::Instance().GetCarInfoList(0)->empty());
  // Only the address matters: it is the receiver under which the callback is registered and later
  // removed. PayALap does not look at it.
  int context = 0;
  Send::RegisterMsg(SendType::ShowBanner, BroadcastCallBack::Function<&PayALap>(&context));
  // An AddEarn without its car is no lap.
  const ScriptRun r = RunLines(h, "get laps\npost ShowBanner\npost AddEarn\npost ShowBanner\nexpect laps 2\n");
  Send::UnregisterReceiver(&context);
  EXPECT_EQ(r.code, 0);
  // Each ShowBanner pays one lap and the bare AddEarn between them pays none, so three posts end
  // at 2 laps.
  ExpectAnswers(r, {"laps = 0", "post ShowBanner: heard by 2 handlers", "post AddEarn: heard by *",
                    "post ShowBanner: heard by 2 handlers", "expect laps 2: ok"});
}

TEST(ScriptConsole, LapsWithoutTheCarManagerAreNotAvailableYet) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  // Here hasDriveCar is the link the console goes by: when it is null, get laps ends the script
  // with 2 rather than answering 0, which would look like a real count.
  WorldLinks::Get().hasDriveCar = nullptr;
  const ScriptRun r = RunLines(h, "get laps\n");
  EXPECT_EQ(r.code, 2);
  ExpectAnswers(r, {"line 1: not available yet: laps (the car manager)"});
}

// ---- The command line and the real program ---------------------------------------------

TEST(ScriptConsole, TheCommandLineTakesAScriptAndASeed) {
  // The seed is 2^64 - 1, the largest that fits 64 bits; the list of bad command lines below holds
  // the next number up, which must be refused. A lone "-" has to be taken as the script's name and
  // not as another option.
  const ParseResult good = ParseCommandLine({"--headless", "--script", "-", "--seed", "18446744073709551615"});
  EXPECT_EQ(good.error, "");
  EXPECT_EQ(good.options.script, "-");
  EXPECT_EQ(good.options.seed, 18446744073709551615ull);
  // No seed leaves the optional empty, which keeps it apart from a seed of 0.
  EXPECT_FALSE(ParseCommandLine({"--headless", "--seconds", "1"}).options.seed.has_value());
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // The seed rows give just the end of the message, enough to show that the offending word is
  // quoted back. "-1" must be an error and not wrap round to the largest seed, as the C library's
  // unsigned parsing would have it.
  const Case cases[] = {
      {{"--script", "a.txt"}, "--script needs --headless"},
      {{"--headless", "--script"}, "--script needs a file, or - for standard input"},
      {{"--headless", "--script", "a.txt", "--seconds", "5"}, "--script and --seconds do not go together"},
      {{"--headless"}, "--headless needs --seconds N or --script FILE"},
      {{"--headless", "--seconds", "1", "--seed", "-1"}, "not '-1'"},
      {{"--headless", "--seconds", "1", "--seed", "18446744073709551616"}, "not '18446744073709551616'"},
      {{"--headless", "--seconds", "1", "--seed", "7x"}, "not '7x'"},
  };
  for (const Case& c : cases) {
    const ParseResult r = ParseCommandLine(c.args);
    // Looks for the expected text anywhere in the message, so the wording around it may change
    // freely.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << ::testing::PrintToString(c.args) << ": " << r.error;
  }
}

using testing::ProgramRun;

// Standard output only: the script's answers and the summary.
ProgramRun RunProgram(const std::string& args) { return testing::RunProgram(args, testing::Stderr::Dropped); }

// Runs the built program on files in a temporary directory made anew for each test. The arguments
// travel as one string that may hold a shell redirection, and the paths go into it unquoted, so
// file and profile names must not contain spaces.
class ScriptProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/lapyard-script-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  // GoogleTest calls this after a failed assertion too, so the scripts and profiles don't pile up
  // in /tmp.
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Write(const std::string& name, const std::string& text) {
    const auto path = dir / name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program is started on it.
    std::ofstream(path) << text;
    return path.string();
  }
  // Creates a profile directory and returns the option for it with a space in front, ready to be
  // appended to the arguments. Every run takes a name of its own: on a profile where an earlier
  // run saved 10 gold, "expect gold 1" would report 10 instead of 0.
  std::string Profile(const std::string& name) {
    const auto p = dir / name;
    std::filesystem::create_directories(p);
    return " --profile " + p.string();
  }
  std::filesystem::path dir;
};

TEST_F(ScriptProgramTest, ExitCodesTellAGoodScriptAFailedExpectAndABadLineApart) {
  const std::string good = Write("good.txt", "set gold 10\nexpect gold 10\n");
  const ProgramRun ok = RunProgram("--headless --script " + good + Profile("a"));
  EXPECT_EQ(ok.code, 0) << ok.out;
  EXPECT_EQ(ok.out.rfind("set gold 10: gold = 10\nexpect gold 10: ok\ngame_seconds=", 0), 0u) << ok.out;

  const ProgramRun failed = RunProgram("--headless --script " + Write("f.txt", "expect gold 1\n") + Profile("b"));
  EXPECT_EQ(failed.code, 1) << failed.out;
  EXPECT_EQ(failed.out.rfind("line 1: expected gold 1, got 0\n", 0), 0u) << failed.out;

  const ProgramRun bad = RunProgram("--headless --script " + Write("b.txt", "advance 1\nfly\n") + Profile("c"));
  EXPECT_EQ(bad.code, 2) << bad.out;
  // The newline in front shows that the answer to "advance 1" came before the message, so the good
  // line had run.
  EXPECT_NE(bad.out.find("\nline 2: unknown command 'fly'\n"), std::string::npos) << bad.out;

  const ProgramRun fromInput = RunProgram("--headless --script - < " + good + Profile("d"));
  EXPECT_EQ(fromInput.code, 0) << fromInput.out;
  // The same script read from standard input on another fresh profile must print the same bytes,
  // summary included.
  EXPECT_EQ(fromInput.out, ok.out);

  // This file is never written. A script that can't be opened ends like a bad line, with 2, so a
  // caller can't take it for a failed expect.
  const ProgramRun missing = RunProgram("--headless --script " + (dir / "none.txt").string() + Profile("e"));
  EXPECT_EQ(missing.code, 2);
}

// What could make two runs differ is pinned down: the seed, the wall clock by the script's first
// line, and the saved state by two fresh profiles. Sharing a profile would start the second run
// from the first one's save.
TEST_F(ScriptProgramTest, TheSameScriptAndSeedGiveTheSameOutput) {
  const std::string script = Write("s.txt",
                                   "clock set 2026-12-24T08:00:00Z\n"
                                   "set gold 100000\nupgrade 0 Customers\nupgrade 0 Car\nupgrade 0 Speed\n"
                                   "advance 120\nget gold\nget exp\nget level 0 Car\nclock advance 3600\n"
                                   "focus lost\nfocus gained\nadvance 30\nget gold\nget grade\n");
  const ProgramRun first = RunProgram("--headless --seed 7 --script " + script + Profile("a"));
  const ProgramRun second = RunProgram("--headless --seed 7 --script " + script + Profile("b"));
  EXPECT_EQ(first.code, 0) << first.out;
  EXPECT_EQ(first.out, second.out);
  // 120 s at 60 frames a second are 7200 frames. Two runs that both did nothing would have equal
  // outputs as well; this shows that the game was really played.
  EXPECT_NE(first.out.find("advance 120: 7200 frames"), std::string::npos) << first.out;
}

TEST_F(ScriptProgramTest, AScriptTapsTheGroundTheStationAndTheMoneyBag) {
  // Pixels of the first world on the phone's framing: open ground beside the lot, the
  // station's shop front in the lower half and the roof where the bag lands. The bag sets
  // off from the station's balloon, bought first and shown once its announcement closes.
  const std::string tuning = Write("tuning.json", R"({"station_money_enabled": true, "station_money_frequency": 3,
                                                      "station_money_multiplier": 0.5})");
  // The first press lifts the click speed to 1.5 with a click time of 2, so after 2.5 s it is back
  // at 1. The drag starts on the shop front and lets go on the bag, which must stay Landed: the
  // bag is taken only when press and release both fall on it. The gold is set to 0 beforehand, so
  // the 250 at the end is exactly what the bag paid.
  const std::string script = Write("taps.txt",
                                   "set gold 20000\nset grade 5\nrefit 0 1002\nadvance 1\n"
                                   "tap UnlockWindow/Root/btnSure\nadvance 1\nexpect decor 0 1002 1\nexpect bag Hidden\n"
                                   "press 445 420\nexpect clicktime 2\nexpect clickspeed 1.5\nrelease 445 420\n"
                                   "advance 2.5\nexpect clickspeed 1\nexpect bag Landed\n"
                                   "set gold 0\npress 304 797\ndrag 299 671\nrelease 299 671\nexpect bag Landed\n"
                                   "press 299 671\nrelease 299 671\nexpect bag Hidden\nexpect gold 250\n");
  const ProgramRun run = RunProgram("--headless --tuning " + tuning + " --script " + script + Profile("a"));
  EXPECT_EQ(run.code, 0) << run.out;
  // An exit code of 0 already says that no expect failed. These two searches show that the script
  // got as far as the landed bag and then to its last line.
  EXPECT_NE(run.out.find("expect bag Landed: ok\nset gold 0"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("expect gold 250: ok"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace lapyard
