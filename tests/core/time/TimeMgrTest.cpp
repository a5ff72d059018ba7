// The clock: stamps, the time away across returns and restarts, the calendar day change
// and the once-per-second countdown.
#include "core/time/TimeMgr.h"

#include <gtest/gtest.h>

#include "core/save/LocalSave.h"
#include "engine/base/Log.h"
#include "core/time/ClockFixture.h"

namespace lapyard::test {
namespace {

using Strings = std::vector<std::string>;

// Every test gets a new fixture object, so the store, the clock and the message list start afresh
// and nothing stored by one test reaches the next.
class TimeMgrTest : public ClockFixture {};

// A RefreshDaily handler that asks the clock again, as a countdown widget may.
struct Asker {
  TimeMgr* t;
  std::string seen;
  // Runs inside the posting of RefreshDaily. IsDayInterval itself posts RefreshDaily when it finds
  // a new day, so the call here would come straight back into this handler if the day still
  // counted as new.
  static void On(void* self, const MsgArgs&) {
    auto* a = static_cast<Asker*>(self);
    a->seen = a->t->GetNexDayIntervalDes();
    a->t->IsDayInterval();
  }
};

TEST_F(TimeMgrTest, AFirstRunFindsOneNewDayAndHasBeenAwayForNoTime) {
  SetLocal(2026, 12, 23, 14, 5, 7);
  TimeMgr& t = Start();
  EXPECT_EQ(LocalSave::GetString(TimeMgr::OPEN_TIME_KEY, ""), std::to_string(t.GetTimeStamp(true)));
  EXPECT_FALSE(LocalSave::HasKey(TimeMgr::QUIT_GAME_RECORD));
  t.StartBattle();
  EXPECT_EQ(Take(), (Strings{"RefreshDaily", "CheckOffline 0"}));
  // The day is stored as its local midnight, so the 14:05:07 of the clock is dropped and later
  // checks compare whole calendar days.
  EXPECT_EQ(LocalSave::GetString(TimeMgr::LAST_DATE_TIME, ""), "12/23/2026 12:00:00 AM");
  EXPECT_EQ(t.dayInterval, 0);
}

TEST_F(TimeMgrTest, LeavingJustBeforeMidnightAndComingBackJustAfterFindsTheNewDayWithinASecond) {
  SetLocal(2026, 12, 23, 20, 0, 0);
  TimeMgr& t = Start();
  t.StartBattle();
  // The first frame of play brings a countdown broadcast. Spending it here means each later batch
  // of 64 frames holds exactly one more, on its last frame.
  Frames(1);
  Take();

  SetLocal(2026, 12, 23, 23, 59, 30);
  Send::SendMsg(SendType::FocusOut);
  EXPECT_TRUE(t.isFocusOut);
  SetLocal(2026, 12, 24, 0, 0, 10);
  Send::SendMsg(SendType::FocusOn);
  // The focus gain posts only RefreshOfflineTime, 30 s before midnight plus 10 s after it.
  // CheckOffline comes from the explicit call that follows.
  EXPECT_EQ(Take(), (Strings{"RefreshOfflineTime 40"}));
  t.CheckOffline();
  EXPECT_EQ(Take(), (Strings{"CheckOffline 40"}));

  // One second of frames brings the clock to 00:00:11, and the countdown sent with the day change
  // still reads zero. The next second ends at 00:00:12, which leaves 23:59:48.
  Frames(64);
  const Strings seen = Take();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "RefreshDaily");
  EXPECT_EQ(seen[1], "RefreshRewardPlusTime 00:00:00");
  EXPECT_EQ(LocalSave::GetString(TimeMgr::LAST_DATE_TIME, ""), "12/24/2026 12:00:00 AM");
  Frames(64);
  EXPECT_EQ(Take(), (Strings{"RefreshRewardPlusTime 23:59:48"}));
}

TEST_F(TimeMgrTest, TwoDaysAwayAcrossARestartIsOneDayChangeAndTheWholeTimeAway) {
  SetLocal(2026, 12, 23, 10, 0, 0);
  Start().StartBattle();
  SetLocal(2026, 12, 23, 18, 0, 0);
  Send::SendMsg(SendType::FocusOut);
  Take();

  SetLocal(2026, 12, 25, 9, 0, 0);  // the game was ended while away
  TimeMgr& t = Start();
  // From 18:00 on the 23rd to 09:00 on the 25th is 6 + 24 + 9 = 39 hours, known from Init on,
  // before play starts.
  EXPECT_EQ(t.GetOffTime(), 39 * 3600);
  t.StartBattle();
  // Two midnights have passed, yet the day change is posted once: it says that the day differs,
  // not by how many days.
  EXPECT_EQ(Take(), (Strings{"RefreshDaily", "CheckOffline 140400"}));
  Frames(120);
  for (const std::string& m : Take()) EXPECT_NE(m, "RefreshDaily");
}

TEST_F(TimeMgrTest, AfterACrashTheTimeAwayRunsFromTheLastAutosaveNotFromTheLastFocusLoss) {
  SetLocal(2026, 12, 23, 10, 0, 0);
  TimeMgr& t = Start();
  t.StartBattle();
  Send::SendMsg(SendType::FocusOut);
  SetLocal(2026, 12, 23, 10, 5, 0);
  Send::SendMsg(SendType::FocusOn);
  SetLocal(2026, 12, 23, 11, 0, 0);
  t.RecordQuitTime();
  EXPECT_FALSE(t.isFocusOut);  // an autosave does not make the game away

  SetLocal(2026, 12, 23, 11, 10, 0);
  // Ten minutes from the save at 11:00. Counted from the focus loss at 10:00 it would be 4200.
  EXPECT_EQ(Start().GetOffTime(), 600);
}

TEST_F(TimeMgrTest, ASaveWhileAwayMeansTheGameWasStillRunningThenSoTheTimeAwayStartsThere) {
  SetLocal(2026, 12, 23, 10, 0, 0);
  TimeMgr& t = Start();
  t.StartBattle();
  Send::SendMsg(SendType::FocusOut);
  SetLocal(2026, 12, 23, 10, 30, 0);
  t.RecordQuitTime();  // the game went on playing and saving in the background
  SetLocal(2026, 12, 23, 11, 0, 0);
  Take();
  Send::SendMsg(SendType::FocusOn);
  // Half an hour from the save at 10:30, not the full hour since the focus was lost.
  EXPECT_EQ(Take(), (Strings{"RefreshOfflineTime 1800"}));
}

TEST_F(TimeMgrTest, EachReturnReportsItsOwnTimeAwayOnce) {
  SetLocal(2026, 12, 23, 10, 0, 0);
  TimeMgr& t = Start();
  t.CheckOffline();  // before play starts nothing is posted
  EXPECT_TRUE(Take().empty());
  store.SetString(TimeMgr::QUIT_GAME_RECORD, std::to_string(t.GetTimeStamp(true) - 7200));
  // Start replaces the fixture's manager and destroys the one before, so t dangles from here on
  // and only u may be used.
  TimeMgr& u = Start();
  u.StartBattle();
  Take();

  // A focus gain with no loss before it (a window shown for the first time).
  Send::SendMsg(SendType::FocusOn);
  u.CheckOffline();
  // The list holds no RefreshOfflineTime, so the unmatched focus gain posted nothing, and the two
  // hours written to the store are not reported again.
  EXPECT_EQ(Take(), (Strings{"CheckOffline 0"}));

  Send::SendMsg(SendType::FocusOut);
  clock.AdvanceSeconds(90);
  Send::SendMsg(SendType::FocusOn);
  u.CheckOffline();
  EXPECT_EQ(Take(), (Strings{"RefreshOfflineTime 90", "CheckOffline 90"}));
  EXPECT_EQ(u.GetOffTime(), 90);
}

TEST_F(TimeMgrTest, AClockSetBackIsPassedOnAsANegativeTimeAwayAndFindsNoNewDay) {
  SetLocal(2026, 12, 23, 10, 0, 0);
  TimeMgr& t = Start();
  t.StartBattle();
  Send::SendMsg(SendType::FocusOut);
  SetLocal(2026, 12, 21, 10, 0, 0);
  Take();
  Send::SendMsg(SendType::FocusOn);
  t.CheckOffline();
  EXPECT_EQ(Take(), (Strings{"RefreshOfflineTime -172800", "CheckOffline -172800"}));
  // Asking posts nothing when there is no new day, while CheckDayInterval below answers the same
  // state with SkipDaily.
  EXPECT_FALSE(t.IsDayInterval());
  EXPECT_EQ(t.dayInterval, -2);
  t.CheckDayInterval();
  EXPECT_EQ(Take(), (Strings{"SkipDaily"}));
  // Until the day after the stored one: from 21 Dec 10:00 to 24 Dec 00:00.
  EXPECT_EQ(t.GetNexDayIntervalDes(), "62:00:00");
}

TEST_F(TimeMgrTest, TheTimerChecksTheDayEveryMinute) {
  SetLocal(2026, 12, 23, 10, 0, 0);
  Start().StartBattle();
  Take();
  int skips = 0;
  for (int minute = 0; minute < 3; ++minute) {
    Frames(64 * 60);
    // The batch also holds a countdown for each second, so only the SkipDaily messages are
    // counted.
    for (const std::string& m : Take()) skips += m == "SkipDaily";
  }
  EXPECT_EQ(skips, 3);
}

TEST_F(TimeMgrTest, TheCountdownIsBroadcastOncePerSecond) {
  SetLocal(2026, 12, 23, 22, 15, 0);
  TimeMgr& t = Start();
  EXPECT_EQ(t.GetNexDayInterval(), "01:45:00");
  t.StartBattle();
  Take();
  Frames(1);  // the first broadcast comes with the first frame of play
  EXPECT_EQ(Take(), (Strings{"RefreshRewardPlusTime 01:45:00"}));
  // Frames 2 to 64 are silent. The 65 after them run from frame 65 to frame 129, and both ends
  // broadcast, which gives two messages.
  Frames(63);
  EXPECT_TRUE(Take().empty());
  Frames(65);
  EXPECT_EQ(Take(), (Strings{"RefreshRewardPlusTime 01:44:59", "RefreshRewardPlusTime 01:44:58"}));
  EXPECT_EQ(t.GetNexDayIntervalDes(), "01:44:58");
}

TEST_F(TimeMgrTest, DamagedStoredTimesCountAsAbsent) {
  SetLocal(2026, 12, 23, 10, 0, 0);
  store.SetString(TimeMgr::QUIT_GAME_RECORD, "12:00 yesterday");
  store.SetString(TimeMgr::LAST_DATE_TIME, "sometime");
  // The capture must exist before Start, because Init is what reads the stored texts and logs
  // them.
  engine::LogCapture log;
  TimeMgr& t = Start();
  EXPECT_EQ(t.GetOffTime(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "12:00 yesterday Error:"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "sometime"));
  t.StartBattle();
  EXPECT_EQ(Take(), (Strings{"RefreshDaily", "CheckOffline 0"}));
}

// One session under a clock ten years ahead stores that day as handled. With the clock right
// again, no day change would come for ten years; the next start takes today as handled.
TEST_F(TimeMgrTest, AStoredLastDayInTheFutureIsReplacedByTodaySoTheDaysChangeAgain) {
  SetLocal(2036, 12, 23, 10, 0, 0);
  Start().StartBattle();
  Take();
  EXPECT_EQ(LocalSave::GetString(TimeMgr::LAST_DATE_TIME, ""), "12/23/2036 12:00:00 AM");

  SetLocal(2026, 12, 23, 10, 0, 0);
  engine::LogCapture log;
  TimeMgr& t = Start();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LAST_DATE_TIME 12/23/2036 12:00:00 AM is in the future"));
  EXPECT_EQ(LocalSave::GetString(TimeMgr::LAST_DATE_TIME, ""), "12/23/2026 12:00:00 AM");
  t.StartBattle();
  // The start has already stored today as handled, so play begins with SkipDaily and today's
  // RefreshDaily does not come.
  EXPECT_EQ(Take(), (Strings{"SkipDaily", "CheckOffline 0"}));
  SetLocal(2026, 12, 24, 0, 0, 30);
  t.CheckDayInterval();
  EXPECT_EQ(Take(), (Strings{"RefreshDaily"}));
  EXPECT_EQ(LocalSave::GetString(TimeMgr::LAST_DATE_TIME, ""), "12/24/2026 12:00:00 AM");

  // A day that is only stored as later the same way as today is no future day.
  engine::LogCapture quiet;
  Start();
  EXPECT_EQ(quiet.Count(engine::LogLevel::Warning), 0);
}

TEST_F(TimeMgrTest, StampsRoundToTheNearestHalvesToEven) {
  struct Case {
    int64_t micros;
    int64_t seconds;
    int64_t millis;
  };
  // Seconds and milliseconds are each rounded from the microseconds: 2500001 gives 3 s, being just
  // past the half, but 2500 ms. An exact half goes to the even neighbour, so 1.5 s and 2.5 s both
  // give 2, and -0.5 s gives 0.
  const Case cases[] = {
      {1500000, 2, 1500},      {2500000, 2, 2500},  {2500001, 3, 2500}, {2499999, 2, 2500},
      {1766491200000500, 1766491200, 1766491200000}, {1766491200001500, 1766491200, 1766491200002},
      {-500000, 0, -500},      {-1500000, -2, -1500},
  };
  TimeMgr t;
  for (const Case& c : cases) {
    clock.SetUtcMicros(c.micros);
    EXPECT_EQ(t.GetTimeStamp(true), c.seconds) << c.micros;
    EXPECT_EQ(t.GetTimeStamp(false), c.millis) << c.micros;
  }
  // The civil time is read as UTC, with no local offset taken off.
  EXPECT_EQ(TimeMgr::GetTimeStamp(engine::CivilTime{2025, 12, 23, 12, 0, 0}, true), 1766491200);
  EXPECT_EQ(TimeMgr::GetTimeStamp(engine::CivilTime{2025, 12, 23, 12, 0, 0}, false), 1766491200000);
}

TEST_F(TimeMgrTest, AHandlerOfTheDayChangeThatAsksAgainDoesNotSeeASecondNewDay) {
  SetLocal(2026, 12, 23, 10, 0, 0);
  TimeMgr& t = Start();
  Asker asker{&t, {}};
  Send::RegisterMsg(SendType::RefreshDaily, BroadcastCallBack::Function<&Asker::On>(&asker));
  t.StartBattle();
  // The bus was given a plain pointer to a local object, and TearDown unregisters only the
  // fixture, so the asker has to be taken off before it goes out of scope.
  Send::UnregisterReceiver(&asker);
  EXPECT_EQ(Take(), (Strings{"RefreshDaily", "CheckOffline 0"}));
  EXPECT_EQ(asker.seen, "00:00:00");
}

}  // namespace
}  // namespace lapyard::test
