// The command line as a player or a script meets it: the parser's rules, and the real
// program's exit codes, summary line, profile refusal and damaged-save recovery.
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/prefs/SqlitePrefStore.h"
#include "support/RunProgram.h"

namespace lapyard {
namespace {

// Checks the command line at two levels: by calling ParseCommandLine on argument vectors, and by
// launching the program through RunProgram and looking at its exit code, its output and the files
// it leaves. The parser tests need no fixture, since they look only at the ParseResult that comes
// back. The program tests share ProgramTest, which gives each of them a temporary folder of its
// own to use as the profile. A test that needs a certain starting state puts it into that folder
// before the launch, and one that asks what was kept opens the folder's store after the program
// has ended.
TEST(CommandLine, ParsesTheOptionsAndNamesWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string error;  // a part of the error text; empty for a good line
  };
  // Rows such as "not 'abc'" check that the message quotes the refused value back. The number rows
  // need the whole argument to be a plain number: "10x" starts with one and "nan" is something C
  // number parsing accepts, yet both are refused.
  const Case cases[] = {
      {{}, ""},
      {{"--headless", "--seconds", "3600"}, ""},
      {{"--seconds", "0.5", "--profile", "/tmp/x"}, ""},
      {{"--help"}, ""},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--headless"}, "--headless needs --seconds N"},
      {{"--headless", "--seconds"}, "--seconds needs a number of seconds"},
      {{"--headless", "--seconds", "abc"}, "not 'abc'"},
      {{"--headless", "--seconds", "-3"}, "not '-3'"},
      {{"--headless", "--seconds", "nan"}, "not 'nan'"},
      {{"--headless", "--seconds", "10x"}, "not '10x'"},
      {{"--profile"}, "--profile needs a folder"},
      {{"--headless", "--seconds", "1", "--screenshot", "a.png"}, "--screenshot needs a window"},
      {{"--lang", "pt_BR"}, ""},
      {{"--lang"}, "--lang needs a language code"},
      {{"--lang", "portuguese"}, "not 'portuguese'"},
      {{"--lang", "de;rm"}, "not 'de;rm'"},
      {{"--analytics", "off"}, ""},
      {{"--analytics"}, "--analytics needs on or off"},
      {{"--analytics", "no"}, "--analytics needs on or off, not 'no'"},
      {{"--store", "ok"}, ""},
      {{"--store"}, "--store needs ok, cancel, fail, pending or player"},
      {{"--store", "crash-before-complete"}, "not 'crash-before-complete'"},
      {{"--currency", "JPY"}, ""},
      {{"--currency", "usd"}, "--currency needs USD, EUR, GBP or JPY, not 'usd'"},
      {{"--events", "--profile", "/tmp/p"}, ""},
      {{"--events", "--headless", "--seconds", "1"}, "--events only reads the profile"},
      {{"--export", "c.txt", "--profile", "/tmp/p"}, ""},
      {{"--import", "c.txt", "--yes"}, ""},
      {{"--export"}, "--export needs a file"},
      {{"--import", "a", "--export", "b"}, "do not go together"},
      {{"--import", "a", "--headless", "--seconds", "1"}, "--import works on the profile's save without playing"},
      {{"--yes"}, "--yes goes with --import FILE"},
      {{"--report", "out", "--hours", "2.5", "--strategy", "best-ratio", "--tuning", "t.json"}, ""},
      {{"--report", "out", "--strategy", "greedy"}, "--strategy needs cheapest or best-ratio, not 'greedy'"},
      {{"--report", "out", "--hours", "0"}, "--hours needs a number of hours above 0, not '0'"},
      {{"--hours", "3"}, "--hours and --strategy go with --report DIR"},
      {{"--compare", "a"}, "--compare needs two report folders"},
      {{"--compare", "a", "b"}, ""},
      {{"--report", "out", "--headless", "--seconds", "1"}, "--report goes with nothing that plays"},
  };
  for (const Case& c : cases) {
    const ParseResult r = ParseCommandLine(c.args);
    // A good line needs its own branch: find("") returns 0 on any string, so the substring check
    // below would pass even if the parser had reported an error.
    if (c.error.empty()) {
      EXPECT_EQ(r.error, "") << ::testing::PrintToString(c.args);
    } else {
      EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
  }
  // The table looks only at error texts, so the values that end up in the options are checked from
  // here on.
  const ParseResult r = ParseCommandLine({"--headless", "--seconds", "2.5", "--profile", "/tmp/p"});
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.seconds, 2.5);
  EXPECT_EQ(r.options.profileDir, "/tmp/p");
  EXPECT_EQ(r.options.lang, "");
  EXPECT_EQ(ParseCommandLine({"--lang", "zh_TW"}).options.lang, "zh_TW");
  // Analytics has three states: not given, off and on. An empty optional does not compare equal to
  // false, so the "off" check below also fails if the option was dropped.
  EXPECT_EQ(r.options.analytics, std::nullopt);
  EXPECT_EQ(ParseCommandLine({"--analytics", "off"}).options.analytics, false);
  EXPECT_EQ(ParseCommandLine({"--analytics", "on"}).options.analytics, true);
  EXPECT_TRUE(ParseCommandLine({"--events"}).options.events);
  EXPECT_EQ(ParseCommandLine({"--store", "pending"}).options.store, StoreOutcome::Pending);
  EXPECT_EQ(ParseCommandLine({"--currency", "EUR"}).options.currency, "EUR");
}

TEST(CommandLine, WindowOptionsForPicturesBenchmarksAndDeviceClasses) {
  const ParseResult shot = ParseCommandLine({"--screenshot", "a.png", "--frames", "30", "--device", "phonex"});
  ASSERT_TRUE(shot.error.empty()) << shot.error;
  EXPECT_EQ(shot.options.frames, 30);
  EXPECT_EQ(shot.options.device, DeviceType::PhoneX);
  // A screenshot without --frames gets 120 frames, so the 30 above must have come from the option.
  EXPECT_EQ(ParseCommandLine({"--screenshot", "a.png"}).options.frames, 120);
  EXPECT_FALSE(ParseCommandLine({}).options.device.has_value());
  EXPECT_EQ(ParseCommandLine({"--device", "ipad"}).options.device, DeviceType::Ipad);
  EXPECT_EQ(ParseCommandLine({"--device", "phone"}).options.device, DeviceType::Phone);
  EXPECT_EQ(ParseCommandLine({"--bench-frames", "600"}).options.benchFrames, 600);
  EXPECT_TRUE(ParseCommandLine({"--bench-frames", "600", "--showroom"}).options.showroom);
  EXPECT_FALSE(ParseCommandLine({"--bench-frames", "600"}).options.showroom);
  // The comma list sets one flag per name: "glow,ui" must turn on these two and leave the scene
  // and blended flags off.
  const Options skip = ParseCommandLine({"--bench-frames", "60", "--bench-skip", "glow,ui"}).options;
  EXPECT_TRUE(skip.skipGlow && skip.skipUi);
  EXPECT_FALSE(skip.skipScene || skip.skipBlended);

  // These rows need some error but do not fix its text. Among them are a count of zero, a
  // fraction, --bench-skip without --bench-frames, and "ui,", whose trailing comma leaves an empty
  // last name.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames", "0"}, {"--frames", "x"}, {"--frames"}, {"--bench-frames", "-5"}, {"--bench-frames", "2.5"},
      {"--device", "tablet"}, {"--device"}, {"--headless", "--seconds", "1", "--bench-frames", "10"},
      {"--headless", "--seconds", "1", "--showroom"}, {"--bench-skip", "ui"}, {"--bench-frames", "9", "--bench-skip", "ui,"},
      {"--bench-frames", "9", "--bench-skip", "sky"}, {"--bench-frames", "9", "--bench-skip"}};
  for (const auto& args : bad) EXPECT_FALSE(ParseCommandLine(args).error.empty()) << args.front();
}

using testing::ProgramRun;
using testing::RunProgram;
using testing::Stderr;

// GoogleTest builds a new fixture object for each test, so no save, log or lock in the folder
// carries over from one test to the next.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X characters, so this must be a writable array
    // and not a pointer to a literal.
    char tmpl[] = "/tmp/lapyard-cli-XXXXXX";
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with an empty
    // dir.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(ProgramTest, ABadCommandLinePrintsOneLineAndTheUsageAndExitsTwo) {
  const ProgramRun r = RunProgram("--frobnicate");
  EXPECT_EQ(r.code, 2);
  // With position 0, rfind can match only at the very start, so this is a prefix test: nothing may
  // come before the error line, and the usage must follow it directly.
  EXPECT_EQ(r.out.rfind("lapyard: unknown option '--frobnicate'\nusage: lapyard", 0), 0u) << r.out;
}

TEST_F(ProgramTest, AHeadlessRunPrintsItsSummaryAndSavesInTheProfile) {
  const ProgramRun r = RunProgram("--headless --seconds 2 --profile " + dir.string());
  EXPECT_EQ(r.code, 0) << r.out;
  // Two game seconds make 120 frames, which is 60 a second. The text stops at the wall time
  // because that value changes from run to run; the next check picks up right after it.
  EXPECT_NE(r.out.find("game_seconds=2.000 frames=120 wall_seconds="), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" gold=0 diamonds=0 grade=1 exp=0/130 world=0 laps=0 customers_served=0 gold_per_minute=0\n"),
            std::string::npos)
      << r.out;
  EXPECT_TRUE(std::filesystem::exists(dir / "prefs.db"));
  EXPECT_TRUE(std::filesystem::exists(dir / "lapyard.log"));
}

// The summary without its wall time, the one field that differs between two runs.
std::string WithoutWallTime(const std::string& out) {
  // The last match is taken, so log lines printed before the summary are cut off. Output without a
  // summary comes back whole.
  const size_t at = out.rfind("game_seconds=");
  if (at == std::string::npos) return out;
  std::string line = out.substr(at);
  const size_t wall = line.find(" wall_seconds=");
  // Erases from the space before the field up to the next space: "frames=120 wall_seconds=0.03
  // gold=0" becomes "frames=120 gold=0". The search starts at wall + 1 to step over the field's
  // own leading space. If no space follows, the count is clamped and the rest of the line goes.
  if (wall != std::string::npos) line.erase(wall, line.find(' ', wall + 1) - wall);
  return line;
}

TEST_F(ProgramTest, TwoRunsWithTheSameSeedEndTheSameAndTheLoopHasRun) {
  // Each run gets its own profile; in a shared one the second run would start from the first one's
  // save and could not end the same.
  std::filesystem::create_directories(dir / "a");
  std::filesystem::create_directories(dir / "b");
  const ProgramRun a = RunProgram("--headless --seconds 900 --seed 7 --profile " + (dir / "a").string(), Stderr::Dropped);
  const ProgramRun b = RunProgram("--headless --seconds 900 --seed 7 --profile " + (dir / "b").string(), Stderr::Dropped);
  ASSERT_EQ(a.code, 0) << a.out;
  ASSERT_EQ(b.code, 0) << b.out;
  EXPECT_EQ(WithoutWallTime(a.out), WithoutWallTime(b.out));
  // Fifteen minutes of one car: laps paid, customers out, gold earned in the last minute.
  EXPECT_EQ(a.out.find(" laps=0 "), std::string::npos) << a.out;
  EXPECT_EQ(a.out.find(" customers_served=0 "), std::string::npos) << a.out;
  EXPECT_EQ(a.out.find(" gold_per_minute=0\n"), std::string::npos) << a.out;
}

TEST_F(ProgramTest, TheLanguageGivenForAFirstRunIsChosenAndKept) {
  ASSERT_EQ(RunProgram("--headless --seconds 1 --lang de_DE --profile " + dir.string()).code, 0);
  // The second run asks for another language on a profile that already has one, and the value read
  // below must still be the first.
  ASSERT_EQ(RunProgram("--headless --seconds 1 --lang ja --profile " + dir.string()).code, 0);
  std::string error;
  // The store can be opened here only because both runs have exited; while one holder has the
  // profile open, another is refused, as the next test shows.
  auto store = engine::SqlitePrefStore::Open(dir, &error);
  ASSERT_TRUE(store) << error;
  // The default of -1 makes a key that was never saved fail the check.
  EXPECT_EQ(store->GetInt("CurLanguage", -1), 15);  // German, from the first run
}

TEST_F(ProgramTest, ASecondGameOnTheSameProfileIsRefused) {
  std::string error;
  // This open store plays the part of the first game. It has to stay alive until RunProgram
  // returns, or the profile would be free again.
  auto held = engine::SqlitePrefStore::Open(dir, &error);
  ASSERT_TRUE(held) << error;
  const ProgramRun r = RunProgram("--headless --seconds 1 --profile " + dir.string());
  // A refused profile exits with 1, which a script can tell from the 2 of a bad command line.
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("already running"), std::string::npos) << r.out;
}

TEST_F(ProgramTest, ADamagedSaveIsMovedAsideAndTheGameStartsFresh) {
  {
    // The inner block closes the stream, so the bytes are on disk before the program starts.
    std::ofstream f(dir / "prefs.db", std::ios::binary);
    f << "this is not a database, just some bytes that happen to be here";
  }
  const ProgramRun r = RunProgram("--headless --seconds 1 --profile " + dir.string());
  EXPECT_EQ(r.code, 0) << r.out;
  int moved = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    // Only the start of the name is compared, so whatever follows the dash is left open. Exactly
    // one match shows that the damaged file was kept under a new name and moved only once.
    if (e.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) ++moved;
  }
  EXPECT_EQ(moved, 1) << r.out;
}

TEST_F(ProgramTest, ADesignersTuningFileIsReadAndItsFaultsAreLoggedNotFatal) {
  {
    std::ofstream f(dir / "tuning.json");
    // The second entry has a name the program does not know; the third has a name it does know,
    // spelled as here, with a value of the wrong kind. They must give two different messages.
    f << R"({"world_cost_multiplier": 3.5, "no_such_field": 1, "free_fly_enbale": "yes"})";
  }
  // No --tuning is given, so the file has to be found in the profile folder by itself.
  const ProgramRun fromProfile = RunProgram("--headless --seconds 1 --profile " + dir.string());
  EXPECT_EQ(fromProfile.code, 0) << fromProfile.out;
  EXPECT_NE(fromProfile.out.find("tuning: read "), std::string::npos) << fromProfile.out;
  EXPECT_NE(fromProfile.out.find("unknown field \"no_such_field\" ignored"), std::string::npos) << fromProfile.out;
  EXPECT_NE(fromProfile.out.find("field \"free_fly_enbale\" must be"), std::string::npos) << fromProfile.out;

  // The profile still holds its tuning.json, so the missing-file message must be about the path
  // named with --tuning. Even a file asked for by name does not stop the run when it is absent.
  const ProgramRun missing =
      RunProgram("--headless --seconds 1 --tuning " + (dir / "absent.json").string() + " --profile " + dir.string());
  EXPECT_EQ(missing.code, 0) << missing.out;
  EXPECT_NE(missing.out.find("tuning: no such file"), std::string::npos) << missing.out;
}

}  // namespace
}  // namespace lapyard
