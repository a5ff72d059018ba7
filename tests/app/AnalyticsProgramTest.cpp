// The analytics events of a played session as the profile's event file holds them: what a
// script's play sends, written at the autosave rather than per event, the setting that
// switches the file off for good, and the summary `--events` prints of it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/Launch.h"
#include "services/AnalyticsFile.h"
#include "services/SDKBundle.h"
#include "support/GameHarness.h"
#include "support/RunProgram.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"

namespace lapyard {
namespace {

namespace fs = std::filesystem;
using testing::ProgramRun;
using testing::RunProgram;

// Parsed keeping the order the file has.
std::vector<nlohmann::ordered_json> EventLines(const fs::path& file) {
  // Parsing runs with exceptions off, so a malformed line comes back as a discarded value and
  // fails the expectation with its text instead of throwing. It is still appended, which keeps
  // each index equal to the line's position in the file.
  std::vector<nlohmann::ordered_json> out;
  std::istringstream in(test::ReadFile(file));
  for (std::string line; std::getline(in, line);) {
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(line, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << line;
    out.push_back(std::move(j));
  }
  return out;
}

// Each test has its own temporary directory, and all its runs share one profile there, so settings
// and events left by one run are found by the next.
class AnalyticsProgram : public ::testing::Test {
 protected:
  ProgramRun Run(const std::string& options, const std::string& script) {
    // The counter rises before use, giving script1.txt, then script2.txt, so a later run does not
    // overwrite an earlier script.
    const fs::path p = dir / ("script" + std::to_string(++scripts) + ".txt");
    test::WriteFile(p, script);
    return RunProgram("--headless --script " + p.string() + " --profile " + profile().string() + " " + options,
                      testing::Stderr::Dropped);
  }
  fs::path profile() const { return dir / "p"; }
  fs::path eventFile() const { return profile() / AnalyticsFile::kFileName; }

  test::TempDir dir;
  int scripts = 0;
};

TEST_F(AnalyticsProgram, AScriptedSessionWritesOneLinePerEventInTheOrderSent) {
  // Advancing 61 seconds passes one minute mark, which is why the two minute events with "1"
  // follow the upgrades, while those with "0" come from the start.
  const ProgramRun r = Run("", "set gold 1e6\nupgrade 0 Speed\nupgrade 0 Car\nadvance 61\nquit\n");
  ASSERT_EQ(r.code, 0) << r.out;
  const std::vector<nlohmann::ordered_json> lines = EventLines(eventFile());
  std::vector<std::string> ids;
  // The parameters are compared as dumped text, so the order of their keys counts too;
  // ordered_json keeps it as the file has it.
  for (const nlohmann::ordered_json& j : lines) ids.push_back(j["name"].get<std::string>() + " " + j["params"].dump());
  EXPECT_EQ(ids, (std::vector<std::string>{
                     R"(minutes_thousand ["0"])",
                     R"(minutes ["0"])",
                     R"(level ["1"])",
                     R"(bottom {"type":"Speed","Levelkey":"1","CountryID":"1"})",
                     R"(bottom {"type":"SumCar","Levelkey":"1","CountryID":"1"})",
                     R"(minutes_thousand ["1"])",
                     R"(minutes ["1"])",
                 }));
  const std::regex stamp(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
  std::string previous;
  for (const nlohmann::ordered_json& j : lines) {
    // The stamps have a fixed width and run from year to millisecond, so comparing them as text
    // compares them in time. Equal stamps pass, as events may share a moment.
    const std::string time = j["time"].get<std::string>();
    EXPECT_TRUE(std::regex_match(time, stamp)) << time;
    EXPECT_GE(time, previous);
    previous = time;
    EXPECT_EQ(j["service"], "game");
  }
}

TEST_F(AnalyticsProgram, TheSettingSwitchesTheFileOffForLaterRunsUntilSwitchedOn) {
  ASSERT_EQ(Run("--analytics off", "get pref AnalyticsFile\nquit\n").code, 0);
  EXPECT_FALSE(fs::exists(eventFile()));
  // No analytics option is given here: the file stays off only because the first run stored the
  // setting in the shared profile.
  const ProgramRun later = Run("", "set gold 1e6\nupgrade 0 Car\nget pref AnalyticsFile\nquit\n");
  ASSERT_EQ(later.code, 0) << later.out;
  EXPECT_NE(later.out.find("pref AnalyticsFile = 0"), std::string::npos) << later.out;
  EXPECT_FALSE(fs::exists(eventFile()));
  // The script has no advance, so the upgrade's event must have reached the file by the time the
  // program ends.
  ASSERT_EQ(Run("--analytics on", "set gold 1e6\nupgrade 0 Car\nquit\n").code, 0);
  const std::vector<nlohmann::ordered_json> lines = EventLines(eventFile());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["name"], "bottom");
}

TEST_F(AnalyticsProgram, TheSummaryCountsTheProfilesEventsAndNamesADamagedLine) {
  fs::create_directories(profile());
  // The third line breaks off inside its time. The other three count as events: "bottom" twice,
  // first at 08:05 and last at 09:00, and "level" once, with the same time in both columns.
  test::WriteFile(eventFile(),
                  R"({"time":"2026-12-24T08:00:00.000Z","service":"game","name":"level","params":["1"]})"
                  "\n"
                  R"({"time":"2026-12-24T08:05:00.000Z","service":"game","name":"bottom","params":{"type":"Car"}})"
                  "\n"
                  R"({"time":"2026-12-24T08:0)"
                  "\n"
                  R"({"time":"2026-12-24T09:00:00.000Z","service":"game","name":"bottom","params":{"type":"Speed"}})"
                  "\n");
  const ProgramRun out = RunProgram("--events --profile " + profile().string(), testing::Stderr::Dropped);
  EXPECT_EQ(out.code, 0);
  EXPECT_EQ(out.out, "3 events in " + eventFile().string() + " (1 line skipped)\n" +
                         "event   count   first                     last\n"
                         "bottom  2       2026-12-24T08:05:00.000Z  2026-12-24T09:00:00.000Z\n"
                         "level   1       2026-12-24T08:00:00.000Z  2026-12-24T08:00:00.000Z\n");
  // This run keeps the error stream, where the note on the damaged line appears; the exact
  // comparison above leaves it out.
  const ProgramRun all = RunProgram("--events --profile " + profile().string());
  EXPECT_NE(all.out.find(eventFile().string() + " line 3: not an event, skipped"), std::string::npos) << all.out;
  // Only read: no save, no log, no lock in the profile.
  EXPECT_FALSE(fs::exists(profile() / "prefs.db"));
}

// In play: the events wait in memory until the autosave writes them.
TEST(AnalyticsSession, TheEventsOfPlayReachTheFileAtTheAutosave) {
  testing::GameHarness h;
  test::TempDir dir;
  AnalyticsFile file(dir.Path());
  // The sink is set before the start so that the events sent while starting are caught as well.
  SDKBundle::SetSink(&file);
  ASSERT_TRUE(h.StartUp());
  // Sixty frames are one second of play, too short for an autosave, so the events are still
  // pending and no file exists.
  for (int i = 0; i < 60; ++i) h.game->Frame();
  SDKBundle::TrackCustomEvent("bottom", {{"type", "SumCar"}});
  EXPECT_FALSE(fs::exists(file.path()));
  EXPECT_GT(file.pending(), 0u);
  const auto autosaveFrames = static_cast<int>(Launch::kAutosaveInterval * 60);
  // The interval in seconds times 60 is the most frames to wait; the loop ends early once the file
  // appears. If it never does, the count of lines below fails.
  for (int i = 0; i < autosaveFrames && !fs::exists(file.path()); ++i) h.game->Frame();
  const std::vector<nlohmann::ordered_json> lines = EventLines(file.path());
  // Three events from the start, then the one tracked by hand, which must come last.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["name"], "minutes_thousand");
  EXPECT_EQ(lines[2]["name"], "level");
  EXPECT_EQ(lines[3]["params"], nlohmann::ordered_json::parse(R"({"type":"SumCar"})"));
  EXPECT_EQ(file.pending(), 0u);
  // Locals are destroyed in reverse order, so the file goes before the harness; the sink is
  // cleared first so that nothing is sent to a destroyed object.
  SDKBundle::SetSink(nullptr);
}

}  // namespace
}  // namespace lapyard
