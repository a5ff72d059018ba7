// The profile's event file: one JSON object a line in the order sent, written at the saves
// and not per event, moved aside at its size limit, a line cut short by a crash ended, a
// disk that refuses logged once; and the summary a designer reads of it.
#include "services/AnalyticsFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/bus/Send.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "services/AnalyticsSummary.h"
#include "services/SDKBundle.h"
#include "support/TempDir.h"

namespace lapyard {
namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

constexpr int64_t kStart = 1766563200;  // 2025-12-24 08:00:00 UTC

// The newline that ends the last line adds no empty entry, blank lines in between are kept, and an
// unended last line still counts as a line.
std::vector<std::string> Lines(const fs::path& p) {
  std::vector<std::string> out;
  std::istringstream in(ReadFile(p));
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

class AnalyticsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Clock::SetCurrent(&clock);
    // The door's memory of events is static and outlives a test; without this the count of five
    // below could include events of earlier tests.
    SDKBundle::ClearEvents();
  }
  void TearDown() override {
    SDKBundle::SetSink(nullptr);
    engine::Clock::SetCurrent(nullptr);
  }
  // Event `i` of a run, a list event numbered so that the order can be read back.
  static void Numbered(int64_t i) { SDKBundle::TrackCustomEvent("n", {i}); }

  engine::ManualClock clock{kStart * 1000000 + 250000};
  TempDir dir;
};

TEST_F(AnalyticsFileTest, EachEventIsOneLineWrittenAtTheSaveNotBefore) {
  AnalyticsFile file(dir.Path());
  SDKBundle::SetSink(&file);
  SDKBundle::TrackCustomEvent("level", {3});
  SDKBundle::TrackCustomEvent("bottom", {{"type", "Speed"}, {"Levelkey", 3}, {"CountryID", 1}});
  // The clock moves before the save: 08:00:00.250 + 61.5 s = 08:01:01.750. The first two lines
  // must keep the earlier time, so an event is stamped when it is tracked, not when it is written.
  clock.AdvanceSeconds(61.5);
  SDKBundle::TrackCustomEvent("sign_day_3");
  SDKBundle::LevelTotalEvent();
  // The quote, the backslash and the newline must come out escaped; a raw newline would break the
  // record in two and Lines would return six entries.
  SDKBundle::TrackCustomEvent("odd \"name\"", {"a\\b\n"});
  EXPECT_FALSE(fs::exists(file.path())) << "buffered until a save";
  EXPECT_GT(file.pending(), 0u);

  // No Flush is called here: the file has to hear the save message on the bus by itself.
  Send::SendMsg(SendType::SaveData);
  EXPECT_EQ(file.pending(), 0u);
  EXPECT_EQ(Lines(file.path()),
            (std::vector<std::string>{
                R"({"time":"2025-12-24T08:00:00.250Z","service":"game","name":"level","params":["3"]})",
                R"({"time":"2025-12-24T08:00:00.250Z","service":"game","name":"bottom","params":{"type":"Speed","Levelkey":"3","CountryID":"1"}})",
                R"({"time":"2025-12-24T08:01:01.750Z","service":"game","name":"sign_day_3","params":{}})",
                R"({"time":"2025-12-24T08:01:01.750Z","service":"attribution","name":"level_Total_Count","params":[]})",
                R"({"time":"2025-12-24T08:01:01.750Z","service":"game","name":"odd \"name\"","params":["a\\b\n"]})",
            }));
  // The memory of the door heard the same events.
  EXPECT_EQ(SDKBundle::Events().size(), 5u);
}

TEST_F(AnalyticsFileTest, ALongBurstIsWrittenAtTheFlushSizeAndTheRestWhenTheFileCloses) {
  fs::path path;
  {
    // A limit of 1 MiB keeps moving aside out of this test. A line takes 79 bytes with its
    // newline, or 80 once the number has two digits, so the 13th event is the first to pass 1000:
    // 10 x 79 + 3 x 80 = 1030.
    AnalyticsFile file(dir.Path(), {.flushBytes = 1000, .rotateBytes = 1 << 20});
    path = file.path();
    SDKBundle::SetSink(&file);
    int64_t i = 0;
    while (!fs::exists(path)) Numbered(i++);
    // Written once past the flush size, in one go, not line by line.
    EXPECT_GE(fs::file_size(path), 1000u);
    EXPECT_EQ(Lines(path).size(), static_cast<size_t>(i));
    // One more event, far below the flush size, stays in the buffer until the scope ends, so the
    // last line checked below can only come from closing the file. Numbers start at 0, so it holds
    // the line count minus one.
    Numbered(i);
  }
  EXPECT_EQ(Lines(path).back(), R"({"time":"2025-12-24T08:00:00.250Z","service":"game","name":"n","params":[")" +
                                     std::to_string(Lines(path).size() - 1) + R"("]})");
  EXPECT_EQ(SDKBundle::Sink(), nullptr) << "a closed file is no sink";
}

TEST_F(AnalyticsFileTest, AFullFileMovesAsideAndOnlyTheNewestTwoFilesStay) {
  const uintmax_t limit = 400;
  // The flush size is far above the 60 lines' total of about 4.8 kB, so only the explicit flushes
  // write. Three lines are at most 240 bytes: one batch fits into 400, two do not.
  AnalyticsFile file(dir.Path(), {.flushBytes = 1 << 16, .rotateBytes = limit});
  SDKBundle::SetSink(&file);
  constexpr int64_t kEvents = 60;
  for (int64_t i = 0; i < kEvents; ++i) {
    Numbered(i);
    if (i % 3 == 2) file.Flush();
  }
  file.Flush();
  ASSERT_TRUE(fs::exists(file.oldPath()));
  EXPECT_LE(fs::file_size(file.path()), limit);
  EXPECT_LE(fs::file_size(file.oldPath()), limit);
  EXPECT_FALSE(fs::exists(dir / "analytics.log.2"));
  // Whole lines, consecutive from the old file into the new, ending with the newest.
  std::vector<std::string> lines = Lines(file.oldPath());
  for (const std::string& l : Lines(file.path())) lines.push_back(l);
  ASSERT_FALSE(lines.empty());
  // Counts back from the end: with three lines in each of the two files this is 60 - 6 = 54, and
  // the loop then wants 54 to 59 without a gap.
  int64_t expected = kEvents - static_cast<int64_t>(lines.size());
  EXPECT_GT(expected, 0) << "the oldest events went with the first file";
  for (const std::string& l : lines) {
    const nlohmann::json j = nlohmann::json::parse(l, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << l;
    EXPECT_EQ(j["params"][0], std::to_string(expected++));
  }
}

TEST_F(AnalyticsFileTest, AFileThatCannotMoveAsideGrowsOnWithOneLogLine) {
  // Something that is no file sits where the old file goes.
  fs::create_directories(dir / "analytics.log.1" / "in-the-way");
  // The folder in the old file's place is not empty, so renaming a file onto it fails. Three lines
  // make 237 bytes, so ten of the twelve flushes would end past the limit of 200, yet only one
  // warning is allowed.
  AnalyticsFile file(dir.Path(), {.flushBytes = 1 << 16, .rotateBytes = 200});
  SDKBundle::SetSink(&file);
  LogCapture log;
  for (int64_t i = 0; i < 12; ++i) {
    Numbered(i);
    file.Flush();
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot be moved to " + file.oldPath().string()));
  EXPECT_EQ(Lines(file.path()).size(), 12u) << "no event lost";
  EXPECT_GT(fs::file_size(file.path()), 200u);
}

TEST_F(AnalyticsFileTest, ALineCutShortByACrashIsEndedBeforeTheNextRunWrites) {
  WriteFile(dir / "analytics.log", R"({"time":"2025-12-24T07:00:00.000Z","service":"game","name":"level","params":["2"]})"
                                   "\n{\"time\":\"2025-12-24T07:0");
  // The file found here ends inside a line. Without a newline put first, the new event would be
  // joined to the fragment and a reader would lose both.
  AnalyticsFile file(dir.Path());
  SDKBundle::SetSink(&file);
  SDKBundle::TrackCustomEvent("level", {3});
  file.Flush();
  const std::vector<std::string> lines = Lines(file.path());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], R"({"time":"2025-12-24T07:0)");
  EXPECT_EQ(lines[2], R"({"time":"2025-12-24T08:00:00.250Z","service":"game","name":"level","params":["3"]})");
}

TEST_F(AnalyticsFileTest, AFolderThatCannotBeWrittenIsLoggedOnceAndTheGamePlaysOn) {
  AnalyticsFile file(dir / "gone");
  SDKBundle::SetSink(&file);
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    Numbered(i);
    Send::SendMsg(SendType::SaveData);
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot be written: No such file or directory"));
  EXPECT_EQ(file.pending(), 0u) << "nothing is stored up for later";
  // Once the folder exists the next save writes again, but only event 3: events 0 to 2 were
  // dropped at their failed saves, which keeps the buffer from growing while the disk refuses.
  fs::create_directories(dir / "gone");
  Numbered(3);
  Send::SendMsg(SendType::SaveData);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "is written again"));
  EXPECT_EQ(Lines(file.path()).size(), 1u);
}

TEST_F(AnalyticsFileTest, TheSummaryCountsEachEventWithItsFirstAndLastTimeAndSkipsDamage) {
  WriteFile(dir / "analytics.log.1",
            R"({"time":"2025-12-24T07:00:00.000Z","service":"game","name":"level","params":["1"]})"
            "\n"
            R"({"time":"2025-12-24T07:10:00.000Z","service":"game","name":"bottom","params":{"type":"Speed"}})"
            "\n");
  WriteFile(dir / "analytics.log",
            R"({"time":"2025-12-24T08:00:00.000Z","service":"game","name":"bottom","params":{"type":"Car"}})"
            "\n{\"time\":\"2025-12-24T0\n"
            "\n"
            R"(["not","an","object"])"
            "\n"
            R"({"time":"2025-12-24T09:30:00.500Z","service":"attribution","name":"level_Total_Count","params":[]})"
            "\n"
            R"({"time":"2025-12-24T09:45:00.000Z","service":"game","name":"bottom","params":{"type":"Price"}})"
            "\n");
  LogCapture log;
  const EventSummary s = SummariseEvents(dir.Path());
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, (dir / "analytics.log").string() + " line 2: not an event, skipped"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, (dir / "analytics.log").string() + " line 4: not an event, skipped"));
  EXPECT_EQ(s.lines, 5);
  EXPECT_EQ(s.skipped, 2);
  const std::string d = dir.Path().string();
  // The row for "bottom" joins both files: its first time, 07:10, comes from the old one and its
  // last, 09:45, from the new.
  EXPECT_EQ(FormatEventSummary(s, dir.Path()),
            "5 events in " + d + "/analytics.log.1 " + d + "/analytics.log (2 lines skipped)\n" +
                "event              count   first                     last\n"
                "bottom             3       2025-12-24T07:10:00.000Z  2025-12-24T09:45:00.000Z\n"
                "level              1       2025-12-24T07:00:00.000Z  2025-12-24T07:00:00.000Z\n"
                "level_Total_Count  1       2025-12-24T09:30:00.500Z  2025-12-24T09:30:00.500Z\n");
}

TEST_F(AnalyticsFileTest, AProfileWithoutEventsSaysSo) {
  // A folder without event files is a normal result, not an error: the text names only the current
  // file and has no table.
  const EventSummary s = SummariseEvents(dir.Path());
  EXPECT_EQ(FormatEventSummary(s, dir.Path()), "no events in " + (dir / "analytics.log").string() + "\n");
}

}  // namespace
}  // namespace lapyard
