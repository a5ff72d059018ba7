// The rating prompt and the reminders to come back, driven through the script console as
// a player meets them: the prompt's conditions and both of its buttons, the reminders
// queued on every leaving and cleared on every return, their delivery while the game is
// away, and a queue left in the profile by an earlier run.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/save/LocalSave.h"
#include "core/time/LocalTime.h"
#include "engine/base/Log.h"
#include "services/NoticeMgr.h"
#include "services/NotificationsMgr.h"
#include "services/RateMgr.h"
#include "services/VexaManager.h"
#include "support/GameHarness.h"
#include "support/ScriptRun.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::RunConsole;
using testing::ScriptRun;

constexpr int64_t kStart = 1766491200;  // the harness clock's start, UTC seconds

// A booted game with a script console. `h` is constructed before the constructor body runs, so
// `before` can write to the store ahead of StartUp, and the game then loads those values as an
// earlier session's save.
struct Player {
  // Saved values the earlier sessions left, written before the start.
  explicit Player(void (*before)(GameHarness&) = nullptr) {
    if (before) before(h);
    EXPECT_TRUE(h.StartUp());
  }
  // A script that exits with anything but 0 fails the test here, with the console's lines in the
  // message, so callers only check what the lines say.
  ScriptRun Run(const std::string& script) {
    ScriptRun r = RunConsole(h, script);
    EXPECT_EQ(r.code, 0) << r.Failures() << ::testing::PrintToString(r.lines);
    return r;
  }
  GameHarness h;
};

// --- the rating prompt ---

struct RateCase {
  const char* name;
  void (*before)(GameHarness&);
  // Read one character at a time, so each grade is a single digit: "23" means grade 2, then grade
  // 3.
  const char* grades;  // the level-ups, one "set grade" each
  bool opens;
};

void Nothing(GameHarness&) {}
void Rated(GameHarness&) { LocalSave::SetBool("HasRating", true); }
void ShownBefore(GameHarness& h) { h.store.mem.SetInt("RateCountKey", 1); }
// With the second or so the script plays, about 3601 s have passed when level 3 comes. That is
// still too soon, while the 7200 s below is long enough, so the two cases bracket the waiting time
// from both sides.
void CountResetHourAgo(GameHarness& h) {
  h.store.mem.SetString("LastRateTimeKey", std::to_string(kStart - 3600));
}
void CountResetTwoHoursAgo(GameHarness& h) {
  h.store.mem.SetString("LastRateTimeKey", std::to_string(kStart - 7200));
}
// Not a number, so it must be read as if no time had been stored; the case expects the prompt to
// open.
void DamagedTime(GameHarness& h) { h.store.mem.SetString("LastRateTimeKey", "soon"); }

class RatePrompt : public ::testing::TestWithParam<RateCase> {};

// For "2345" the window is asked for only after grade 5, so that case also shows that the prompt
// opened at 3 stays open through later level-ups. The jump to 5 never passes through 3 and leaves
// it closed.
TEST_P(RatePrompt, OpensOnlyAtTheFirstLevelThreeWhenEveryConditionHolds) {
  const RateCase& c = GetParam();
  Player p(c.before);
  std::string script;
  for (const char* g = c.grades; *g; ++g) {
    script += "set grade ";
    script += *g;
    // Half a second of play after each level-up lets the game react before the next grade or the
    // final question.
    script += "\nadvance 0.5\n";
  }
  script += "get window RateWindow\n";
  const ScriptRun r = p.Run(script);
  EXPECT_TRUE(r.Has(c.opens ? "window RateWindow = open" : "window RateWindow = closed")) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, RatePrompt,
    ::testing::Values(RateCase{"levels 1 and 2", Nothing, "12", false},
                      RateCase{"level 3", Nothing, "23", true},
                      RateCase{"a developer's jump to 5", Nothing, "5", false},
                      RateCase{"one level at a time", Nothing, "2345", true},
                      RateCase{"already rated", Rated, "23", false},
                      RateCase{"shown in an earlier run", ShownBefore, "23", false},
                      RateCase{"count reset an hour after it showed", CountResetHourAgo, "23", false},
                      RateCase{"count reset two hours after it showed", CountResetTwoHoursAgo, "23", true},
                      RateCase{"a damaged time counts as never", DamagedTime, "23", true}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter's name, and the
      // names must differ. "a developer's jump to 5" becomes "a_developer_s_jump_to_5".
      std::string n = info.param.name;
      for (char& ch : n) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return n;
    });

// The day's jump of the clock takes the waiting time out of play, so what keeps the window closed
// at grade 4 is that it was shown before.
TEST(RatePromptFlow, ClosingLeavesItUnratedAndItNeverComesBack) {
  Player p;
  const ScriptRun r = p.Run(
      "set grade 2\nset grade 3\nadvance 0.5\ntap RateWindow/Root/btnClose\nadvance 0.5\nget rate\n"
      "clock advance 86400\nset grade 4\nadvance 0.5\nget window RateWindow\n");
  EXPECT_TRUE(r.Has("rate = \"shown 1, rated no, store asked 0\"")) << ::testing::PrintToString(r.lines);
  EXPECT_TRUE(r.Has("window RateWindow = closed"));
  EXPECT_EQ(p.h.store.mem.GetInt("RateCountKey", 0), 1);
  // No play time passes before grade 3, so the stamp is the clock's starting second exactly.
  EXPECT_EQ(p.h.store.mem.GetString("LastRateTimeKey", ""), std::to_string(kStart));
}

TEST(RatePromptFlow, RatingAsksTheStoreOnceAndIsRemembered) {
  Player p;
  const ScriptRun r = p.Run(
      "set grade 2\nset grade 3\nadvance 0.5\nexpect ui RateWindow/Root/txtDes text \"Do you like our game?\"\n"
      "tap RateWindow/Root/btnSure\nadvance 0.5\nget window RateWindow\nget rate\n");
  EXPECT_TRUE(r.Has("window RateWindow = closed"));
  EXPECT_TRUE(r.Has("rate = \"shown 1, rated yes, store asked 1\"")) << ::testing::PrintToString(r.lines);
  EXPECT_TRUE(LocalSave::GetBool("HasRating", false));
}

// The exception must stop at VexaManager: it is counted and logged as a warning, and the player's
// answer is saved all the same, so a broken store does not bring the prompt back.
TEST(RatePromptFlow, AFailingBridgeIsSilentAndThePlayerStillCountsAsRated) {
  Player p;
  VexaManager::Instance().SetRatingBridge([] { throw std::runtime_error("no store app"); });
  engine::LogCapture log;
  p.Run("set grade 2\nset grade 3\nadvance 0.5\ntap RateWindow/Root/btnSure\nadvance 0.5\n");
  EXPECT_EQ(VexaManager::Instance().rateFailures(), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the rating bridge failed: no store app"));
  EXPECT_TRUE(RateMgr::HasRating());
  // The manager is a singleton that outlives this test, so the throwing bridge is taken out again.
  VexaManager::Instance().SetRatingBridge(nullptr);
}

TEST(RatePromptFlow, AClockSetBackSinceTheStartKeepsItShut) {
  Player p;
  const ScriptRun r = p.Run("clock advance -60\nset grade 2\nset grade 3\nadvance 0.5\nget window RateWindow\nget rate\n");
  EXPECT_TRUE(r.Has("window RateWindow = closed"));
  // "shown 0" tells that the prompt was never opened, not merely closed again by the time of the
  // question.
  EXPECT_TRUE(r.Has("rate = \"shown 0, rated no, store asked 0\""));
}

// --- the reminders ---

std::string Iso(int64_t utc) { return engine::IsoUtcText(utc * 1000000, false); }

// The five as `get notifications` lists them, scheduled at `from` (UTC seconds).
std::string FiveFrom(int64_t from) {
  const engine::Clock& clock = engine::Clock::Current();
  std::string text;
  for (int d = 1; d <= 5; ++d) {
    // As the machine's zone reads it, the same time of day d days on.
    const engine::ManualClock at{from * 1000000};
    // The day is added to the local calendar time and then turned back into UTC. Adding 86400 s
    // per day instead would shift the hour when the zone changes its clocks in between.
    engine::CivilTime local = LocalNow(at);
    local.day += d;
    if (!text.empty()) text += ", ";
    // Days 1 to 5 get the ids 130002 to 130006; the tests below look for the first and the last of
    // them.
    text += std::to_string(130001 + d);
    text += ' ';
    text += Iso(LocalToUtcSeconds(clock, local));
  }
  return text;
}

// Each console run ends with the game's quit, which is a leaving too: what the queue holds
// afterwards is the quit's five; the runs' own lines tell what it held before.

TEST(Reminders, PlayStartSchedulesFiveDaysAtTheSameTimeWithTheirTexts) {
  Player p;
  EXPECT_TRUE(NotificationsMgr::Instance().pending().empty());
  const ScriptRun r = p.Run("advance 1.5\nget notifications\nadvance 0.7\nget notifications\n");
  EXPECT_TRUE(r.Has("notifications = \"scheduled none; shown none\""));
  // Two seconds after play started, on the clock that ran on with the frames.
  bool found = false;
  // The exact second of scheduling depends on how the frames fall, so each start from kStart to 5
  // s later is tried and one has to match the whole line.
  for (int64_t at = kStart; at <= kStart + 5 && !found; ++at) {
    found = r.Has("notifications = \"scheduled " + FiveFrom(at) + "; shown none\"");
  }
  EXPECT_TRUE(found) << ::testing::PrintToString(r.lines);
  const NotificationsMgr& notices = NotificationsMgr::Instance();
  ASSERT_EQ(notices.pending().size(), 5u);
  for (const LocalNotification& n : notices.pending()) {
    EXPECT_EQ(n.group, "game_channel_0");
    EXPECT_EQ(n.title, "");
    EXPECT_EQ(n.smallIcon, "icon_1");
    EXPECT_EQ(n.largeIcon, "icon_0");
    // Which text each day gets is left open; it only has to be one from the list.
    bool known = false;
    for (std::string_view key : NoticeMgr::noticeList) known = known || n.body == key;
    EXPECT_TRUE(known) << n.body;
  }
}

TEST(Reminders, EveryLeavingSchedulesThemAndEveryReturnClearsThem) {
  Player p;
  const int64_t leave[] = {1767989700, 1768076100, 1768162500};  // 2026-01-09..11 20:15 UTC
  std::string script = "advance 2.2\n";
  for (int64_t at : leave) {
    // One round away and back: the first listing shows the five counted from this leaving, the
    // second, after the return, an empty queue.
    script += "clock set " + Iso(at) + "\nfocus lost\nget notifications\nadvance 30\nfocus gained\nget notifications\n";
  }
  // A pause posts the same leaving as the focus loss before it: the five are replaced, not doubled.
  script += "focus lost\npause\nget notifications\n";
  const ScriptRun r = p.Run(script);
  for (int64_t at : leave) {
    EXPECT_TRUE(r.Has("notifications = \"scheduled " + FiveFrom(at) + "; shown none\"")) << Iso(at);
  }
  int cleared = 0;
  for (const std::string& l : r.lines) cleared += l == "notifications = \"scheduled none; shown none\"" ? 1 : 0;
  EXPECT_EQ(cleared, 3);
  // Four listings name the first id: one for each of the three leavings and one after the final
  // pause.
  EXPECT_EQ(std::count_if(r.lines.begin(), r.lines.end(),
                          [](const std::string& l) { return l.find("130002") != std::string::npos; }),
            4);
  EXPECT_NE(r.lines.back().find(", 130006 "), std::string::npos);
  // Searching again from just past the first hit finds nothing, so the id stands once in the last
  // listing.
  EXPECT_EQ(r.lines.back().find("130002", r.lines.back().find("130002") + 1), std::string::npos);
  // Kept in the profile as they stand.
  EXPECT_NE(p.h.store.mem.GetString("NoticePending", "").find("130006"), std::string::npos);
}

TEST(Reminders, DueOnesAreShownWhileAwayAndTakenOffOnReturn) {
  auto sink = std::make_shared<RecordingNotificationSink>();
  // Set before the game starts and shared with the manager, so the test can still read what was
  // shown and dismissed after the run.
  NotificationsMgr::Instance().SetSink(sink);
  Player p;
  const ScriptRun r = p.Run(
      "advance 2.2\nclock set 2026-01-09T20:15:00Z\nfocus lost\nclock advance 86399\nadvance 1.5\n"
      "get notifications\nclock advance 2\nadvance 1.5\nget notifications\nfocus gained\nget notifications\n");
  ASSERT_EQ(sink->shown.size(), 1u);
  EXPECT_EQ(sink->shown[0].id, 130002);
  EXPECT_EQ(sink->dismissed, std::vector<int>{130002});
  EXPECT_TRUE(r.Has("notifications = \"scheduled " + FiveFrom(1767989700) + "; shown none\""));
  // Cutting the list after its first ", " drops 130002 and leaves 130003 to 130006, the ones still
  // waiting once the first has been shown.
  const std::string four = FiveFrom(1767989700).substr(FiveFrom(1767989700).find(", ") + 2);
  EXPECT_TRUE(r.Has("notifications = \"scheduled " + four + "; shown 130002 " + Iso(1767989700 + 86400) + "\""))
      << ::testing::PrintToString(r.lines);
  EXPECT_TRUE(r.Has("notifications = \"scheduled none; shown none\""));
  NotificationsMgr::Instance().SetSink(nullptr);
}

TEST(Reminders, NothingIsShownWhileThePlayerIsThere) {
  auto sink = std::make_shared<RecordingNotificationSink>();
  NotificationsMgr::Instance().SetSink(sink);
  Player p;
  // 90000 s is 25 hours, past the first reminder's time, but focus was never lost, so nothing may
  // reach the sink.
  const ScriptRun r = p.Run("advance 2.2\nclock advance 90000\nadvance 2\nget notifications\n");
  EXPECT_TRUE(sink->shown.empty());
  EXPECT_TRUE(r.lines.back().ends_with("; shown none\"")) << r.lines.back();
  NotificationsMgr::Instance().SetSink(nullptr);
}

// One reminder came due 10 s before the start and one is due a day after it, so only the first
// counts as missed.
void QueueFromEarlierRun(GameHarness& h) {
  h.store.mem.SetString("NoticePending",
                        "[{\"id\":130002,\"body\":\"Let's discover more treasures!\",\"at\":" + std::to_string(kStart - 10) +
                            "},{\"id\":130003,\"body\":\"x\",\"at\":" + std::to_string(kStart + 86400) + "}]");
}

TEST(Reminders, AStartLogsTheOnesMissedWhileClosedAndClearsTheQueue) {
  // The capture has to exist before the player, since the missed line is written during the start.
  engine::LogCapture log;
  Player p(QueueFromEarlierRun);
  EXPECT_TRUE(log.Contains("[notify] missed id=130002 at=" + Iso(kStart - 10)));
  EXPECT_FALSE(log.Contains("missed id=130003"));
  EXPECT_TRUE(NotificationsMgr::Instance().pending().empty());
  EXPECT_EQ(p.h.store.mem.GetString("NoticePending", ""), "[]");
}

void DamagedQueue(GameHarness& h) { h.store.mem.SetString("NoticePending", "{oops"); }

TEST(Reminders, ADamagedQueueIsDroppedWithOneLine) {
  engine::LogCapture log;
  Player p(DamagedQueue);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the stored NoticePending is damaged"));
  // The damage costs only the old queue: after 2.2 s of play a full new set is scheduled, down to
  // its last id.
  const ScriptRun r = p.Run("advance 2.2\nget notifications\n");
  EXPECT_NE(r.lines.back().find(", 130006 "), std::string::npos);
}

TEST(Reminders, APlatformBelowLevel21HasNone) {
  // Set ahead of the start, because the level is looked at when the notifications are initialised.
  // After that even a leaving, which otherwise queues five, leaves the list empty.
  NotificationsMgr::Instance().SetApiLevel(20);
  engine::LogCapture log;
  Player p;
  const ScriptRun r = p.Run("advance 2.2\nfocus lost\nget notifications\n");
  EXPECT_TRUE(log.Contains("【Skip NotificationsMgr Init :20"));
  EXPECT_TRUE(r.Has("notifications = \"scheduled none; shown none\""));
}

}  // namespace
}  // namespace lapyard
