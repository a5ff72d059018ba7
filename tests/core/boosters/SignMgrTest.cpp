// The seven-day sign-in: one day a local calendar day in order, a missed day keeping the
// sequence, a clock set back, the rewards (diamonds, skin levels, twice over by advert), a
// skin outside the skins refused without using up a day, and the countdown to midnight.
#include "boosters/SignMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boosters/BonusFixture.h"
#include "core/refdata/RefSign.h"
#include "core/save/LocalSave.h"
#include "economy/CurrencyMgr.h"
#include "engine/base/Log.h"
#include "services/SDKBundle.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::BonusTest;

constexpr int64_t kHour = 3600;

struct Day {
  SignType type;
  int num;
  int skin;
};

void Table(const std::vector<Day>& days) {
  RefSign::cacheMap.Clear();
  int id = 1;
  for (const Day& d : days) {
    RefSign row;
    row.DayID = id;
    row.SignType = d.type;
    row.RewardNum = d.num;
    row.SkinID = d.skin;
    row.IconName = "sign";
    row.Level = id == 7 ? 2 : 1;
    RefSign::cacheMap.Set(id, row);
    ++id;
  }
}

// Diamonds 10, 20 ... on days 1, 2, 4, 5, 6; skins on days 3 and 7.
const std::vector<Day> kWeek{{SignType::Diamond, 10, 0}, {SignType::Diamond, 20, 0}, {SignType::Skin, 1, 3},
                             {SignType::Diamond, 40, 0}, {SignType::Diamond, 50, 0}, {SignType::Diamond, 60, 0},
                             {SignType::Skin, 2, 21}};

// What the skins hear: "skin 3 +2".
struct Skins {
  Skins() { Send::RegisterMsg(SendType::AddSignSkin, BroadcastCallBack::Function<&Skins::On>(this)); }
  ~Skins() { Send::UnregisterReceiver(this); }
  Skins(const Skins&) = delete;
  Skins& operator=(const Skins&) = delete;
  static void On(void* self, const MsgArgs& a) {
    static_cast<Skins*>(self)->heard.push_back("skin " + std::to_string(a.Int(0)) + " +" + std::to_string(a.Int(1)));
  }
  std::vector<std::string> heard;
};

// The countdown texts the sign-in page is told.
struct Countdown {
  Countdown() { Send::RegisterMsg(SendType::NewSignDayTimeChange, BroadcastCallBack::Function<&Countdown::On>(this)); }
  ~Countdown() { Send::UnregisterReceiver(this); }
  Countdown(const Countdown&) = delete;
  Countdown& operator=(const Countdown&) = delete;
  static void On(void* self, const MsgArgs& a) { static_cast<Countdown*>(self)->shown.emplace_back(a.Str(0)); }
  std::vector<std::string> shown;
};

class SignMgrTest : public BonusTest {
 public:
  void SetUp() override {
    BonusTest::SetUp();
    Table(kWeek);
    Sign().Init();
  }
  static SignMgr& Sign() { return SignMgr::Instance(); }
  // The day on offer now, 0 for none.
  static int Offered() {
    const SignInfo* day = Sign().CanSignInfo();
    return day ? day->Row().DayID : 0;
  }
  static bool SignNow(int mul = 1) { return Sign().TrySign(Sign().CanSignInfo(), mul); }
  void At(int64_t hoursFromStart) { clock.SetUtcMicros((start + hoursFromStart * kHour) * 1000000); }

  const int64_t start = 1766491200;  // 2025-12-23 12:00:00 UTC
};

TEST_F(SignMgrTest, SevenCalendarDaysInOrderWithASkippedDayAndAClockSetBack) {
  CurrencyMgr::Instance().SetDiamond(0);
  Skins skins;
  struct Step {
    int64_t hour;    // from the start, UTC (the zone here)
    int offered;     // the day on offer then, 0 for none
    bool sign;       // sign it
  };
  const Step steps[] = {
      {0, 1, true},     // a fresh install signs at once
      {11, 0, false},   // 23:00 the same day
      {12, 2, true},    // just past midnight: the next day, not 24 h later
      {20, 0, false},
      {84, 3, true},    // three days skipped: the next day of the sequence, not the fifth
      {60, 0, false},   // the clock set back a day after that sign: locked ...
      {85, 0, false},
      {108, 4, true},   // ... until the day after the last sign comes round
      {132, 5, true},
      {156, 6, true},
      {180, 7, true},
      {204, 0, false},  // after seven signs nothing more
      {900, 0, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE("hour " + std::to_string(s.hour));
    At(s.hour);
    EXPECT_EQ(Offered(), s.offered);
    EXPECT_EQ(Sign().HasCanSign(), s.offered != 0);
    if (s.sign) {
      ASSERT_TRUE(SignNow());
      EXPECT_FALSE(Sign().HasCanSign()) << "one day a calendar day";
      EXPECT_FALSE(SignNow()) << "a second collect the same day is ignored";
    }
  }
  EXPECT_EQ(Sign().SignDay(), 7);
  EXPECT_TRUE(Sign().IsMaxSignDay());
  std::vector<std::string> events;
  for (const AnalyticsEvent& e : SDKBundle::Events()) {
    if (e.name.starts_with("sign_day_")) events.push_back(e.name);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"sign_day_1", "sign_day_2", "sign_day_3", "sign_day_4", "sign_day_5",
                                              "sign_day_6", "sign_day_7"}));
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 10 + 20 + 40 + 50 + 60);
  EXPECT_EQ(skins.heard, (std::vector<std::string>{"skin 3 +1", "skin 21 +2"}));
}

TEST_F(SignMgrTest, DaysAreTheLocalCalendarsNotUtc) {
  // 12:00 UTC is 21:00 at UTC+9: midnight comes three hours later.
  clock.SetOffsetSeconds(9 * kHour);
  Sign().Init();
  ASSERT_TRUE(SignNow());
  EXPECT_EQ(SignMgr::SecondsToMidnight(), 3 * kHour);
  At(2);
  EXPECT_EQ(Offered(), 0);
  At(3);
  EXPECT_EQ(Offered(), 2);
}

TEST_F(SignMgrTest, TheSignedDaysAndTheLastDateSurviveARestart) {
  ASSERT_TRUE(SignNow());
  Sign().Init();
  EXPECT_EQ(Sign().SignDay(), 1);
  EXPECT_EQ(Offered(), 0);
  At(12);
  Sign().Init();
  EXPECT_EQ(Offered(), 2);
}

TEST_F(SignMgrTest, TheDoubleCollectPaysTwiceAfterTheAdvertAndNothingWhenItIsSkippedOrFails) {
  struct Case {
    AdMode mode;
    double diamonds;
    int signDay;
  };
  for (const Case& c : {Case{AdMode::Skip, 0, 0}, Case{AdMode::Fail, 0, 0}, Case{AdMode::Watch, 20, 1}}) {
    SCOPED_TRACE(AdModeName(c.mode));
    CurrencyMgr::Instance().SetDiamond(0);
    Adverts(c.mode);
    Sign().SignByAdvert(1);
    Seconds(SimAdNetwork::kClipSeconds + 1);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), c.diamonds);
    EXPECT_EQ(Sign().SignDay(), c.signDay);
  }
}

TEST_F(SignMgrTest, TheDoubleCollectSignsTheDayTappedOrNothing) {
  // The day is signed plainly while its advert plays; the advert's end signs no other day.
  Adverts(AdMode::Watch);
  CurrencyMgr::Instance().SetDiamond(0);
  Sign().SignByAdvert(1);
  ASSERT_TRUE(SignNow());
  At(12);  // and the next day has begun meanwhile
  LogCapture log;
  Seconds(SimAdNetwork::kClipSeconds + 1);
  EXPECT_EQ(Sign().SignDay(), 1);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 10);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "day 1 can no longer be signed"));
}

TEST_F(SignMgrTest, ASkinDayRaisesItsSkinByItsLevelsTwiceOverAfterTheAdvert) {
  Table({{SignType::Skin, 3, 5}});
  Sign().Init();
  Skins skins;
  ASSERT_TRUE(SignNow(2));
  EXPECT_EQ(skins.heard, (std::vector<std::string>{"skin 5 +6"}));
}

TEST_F(SignMgrTest, ASkinOutsideTheSkinsIsRefusedAtLoadAndNeverUsesUpADay) {
  for (int skin : {-1, 24}) {
    SCOPED_TRACE(skin);
    Table({{SignType::Skin, 1, skin}, {SignType::Diamond, 10, 0}});
    LogCapture log;
    Sign().Init();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "RefSign day 1: skin " + std::to_string(skin) + " is outside 0..23"));
    EXPECT_EQ(Offered(), 0);
    EXPECT_FALSE(Sign().TrySign(Sign().GetSignInfo(1), 1));
    EXPECT_EQ(Sign().SignDay(), 0);
    EXPECT_FALSE(LocalSave::HasKey(SignMgr::LAST_SIGNED_TIME));
  }
}

TEST_F(SignMgrTest, AStoredDateThatDoesNotParseIsTakenAsAbsent) {
  LocalSave::SetString(SignMgr::LAST_SIGNED_TIME, "the day before");
  LogCapture log;
  Sign().Init();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not a date; taken as absent"));
  EXPECT_EQ(Offered(), 1);
}

TEST_F(SignMgrTest, AStoredCountOfDaysOutsideTheWeekIsRepaired) {
  struct Case {
    int stored, repaired, offered;
  };
  for (const Case& c : {Case{-4, 0, 1}, Case{12, 7, 0}}) {
    SCOPED_TRACE(c.stored);
    LocalSave::SetInt(SignMgr::SIGN_IN_DAY, c.stored);
    LogCapture log;
    Sign().Init();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SignInDay " + std::to_string(c.stored) + " is outside 0..7"));
    EXPECT_EQ(Sign().SignDay(), c.repaired);
    EXPECT_EQ(Offered(), c.offered);
  }
}

TEST_F(SignMgrTest, TheCountdownToMidnightIsPostedOnceASecondWhileNothingCanBeSigned) {
  Countdown countdown;
  const std::vector<std::string>& shown = countdown.shown;
  for (int i = 0; i < 64 * 2; ++i) {
    Frame();
    Sign().Update();
  }
  EXPECT_TRUE(shown.empty()) << "day 1 can be signed";
  ASSERT_TRUE(SignNow());
  for (int i = 0; i < 64 * 2 + 1; ++i) {
    Frame();
    Sign().Update();
  }
  ASSERT_EQ(shown.size(), 2u);
  // Two seconds played before the sign, then one and two after it.
  EXPECT_EQ(shown[0], "11:59:57");
  EXPECT_EQ(shown[1], "11:59:56");
  EXPECT_EQ(Sign().NextDayTimeDes(), "11:59:56");
}

}  // namespace
}  // namespace lapyard
