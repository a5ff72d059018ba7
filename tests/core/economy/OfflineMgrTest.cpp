// The gold of the time away: the tiers hour by hour, the hours beyond the eighth, the least
// pay, the clock set back or stored ahead, and one payment per offer.
#include "economy/OfflineMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/economy/EconomyFixture.h"
#include "core/refdata/D2TableMgr.h"
#include "core/refdata/RefOffline.h"
#include "core/save/LocalSave.h"
#include "economy/ScreenLinks.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

using testing::BootEconomy;

constexpr int64_t kStart = 1766491200;  // 2025-12-23 12:00:00 UTC

// The tiers as the shipped table has them, and all at 1 as in the worked examples.
constexpr const char* kShippedTiers =
    "offline\nMinTime\tMaxTime\tMultiple\n0\t1\t100\n1\t2\t90\n2\t3\t80\n3\t4\t70\n4\t5\t60\n5\t6\t50\n"
    "6\t7\t40\n7\t8\t30\n8\t0\t10\n";
constexpr const char* kFlatTiers =
    "offline\nMinTime\tMaxTime\tMultiple\n0\t1\t1\n1\t2\t1\n2\t3\t1\n3\t4\t1\n4\t5\t1\n5\t6\t1\n6\t7\t1\n"
    "7\t8\t1\n8\t0\t1\n";

struct Offers {
  std::vector<double> amounts;
};
Offers* g_offers = nullptr;

// Economy alone: world 0 earns exactly 1000 a minute, the collect window is a list.
class OfflineMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Clock::SetCurrent(&clock);
    BootEconomy();
    WorldLinks& links = WorldLinks::Get();
    links.minuteEarnTimes = [](int w) { return w == 0 ? 1.0f : 0.0f; };
    links.timesEarn = [](int) { return 1000.0; };
    g_offers = &offers;
    ScreenLinks::Get().openCollectWin = [](CollectType type, double amount) {
      EXPECT_EQ(type, CollectType::Offline);
      g_offers->amounts.push_back(amount);
    };
    Tiers(kShippedTiers);
  }
  void TearDown() override {
    OfflineMgr::Instance().Clear();
    ScreenLinks::Get().openCollectWin = nullptr;
    g_offers = nullptr;
    engine::Clock::SetCurrent(nullptr);
  }
  static void Tiers(const char* text) {
    RefOffline::cacheMap.Clear();
    D2TableMgr::LoadByTable(RefOffline::cacheMap, D2TableMgr::LoadTableByText("offline", text, 2, 3));
  }
  // Left `seconds` ago, and back now at the start of play.
  void Away(double seconds) {
    LocalSave::SetLong(OfflineMgr::LAST_SAVE_TIME, kStart);
    clock.SetUtcMicros(kStart * 1000000);
    OfflineMgr::Instance().Init();
    clock.AdvanceSeconds(seconds);
    OfflineMgr::Instance().StartBattle();
  }
  void Collect(int mul) { Send::SendMsg(SendType::CollectOffline, mul); }

  engine::ManualClock clock{kStart * 1000000};
  Offers offers;
};

// An hour of tier k earns 1000 × (60 × 0.00125f) × Multiple(k); the single-precision
// product is a hair below 0.075.
constexpr double kRate = 1000 * 0.07499999552965164;

struct AwayCase {
  const char* name;
  bool flat;       // all multiples 1, else the shipped tiers
  double seconds;  // time away
  double units;    // hour units paid (0: no window); the least pay is applied on top
};

const AwayCase kAwayCases[] = {
    {"OneMinute", false, 60, 0},
    {"TwoMinutesExactly", false, 120, 0},
    {"TwoMinutesAndASecond", true, 121, 121.0 / 3600},  // 0.034 units: the least pay
    {"FiftyNineMinutes", false, 59 * 60, 100 * (59.0 / 60)},
    {"OneHour", false, 3600, 100},
    {"SevenAndAHalfHours", false, 7.5 * 3600, 100 + 90 + 80 + 70 + 60 + 50 + 40 + 0.5 * 30},
    {"EightHours", false, 8 * 3600, 520},
    {"EightHoursFourSeconds", false, 8 * 3600 + 4, 520 + 10 * (4.0 / 3600)},
    {"TenHours", false, 10 * 3600, 520 + 2 * 10},
    {"HundredHours", false, 100 * 3600, 520 + 92 * 10},
    {"FiveAndAHalfHoursFlat", true, 5.5 * 3600, 5.5},
    {"TenHoursFlat", true, 10 * 3600, 10},
    {"ClockSetBack", false, -3600, 0},
};

void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.name; }

class OfflineAway : public OfflineMgrTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(OfflineAway, PaysEachHourAtItsTierAndAtLeastTheLeastPay) {
  const AwayCase& c = GetParam();
  if (c.flat) Tiers(kFlatTiers);
  Away(c.seconds);
  OfflineMgr& offline = OfflineMgr::Instance();
  if (c.units == 0) {
    EXPECT_TRUE(offers.amounts.empty());
    EXPECT_FALSE(offline.isWaitReward);
    return;
  }
  const double expected = std::max(OfflineMgr::kMinPay, c.units * kRate);
  ASSERT_EQ(offers.amounts.size(), 1u);
  // Hours are measured in single precision: a few millionths of an hour per hour away.
  EXPECT_NEAR(offers.amounts[0], expected, c.seconds * 1e-6 * 1000);
  EXPECT_EQ(offline.TotalMoney(), offers.amounts[0]);
  EXPECT_TRUE(offline.isWaitReward);
}

INSTANTIATE_TEST_SUITE_P(Table, OfflineAway, ::testing::ValuesIn(kAwayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfflineMgrTest, TheRateIsTheSinglePrecisionProductNotTheLiteral) {
  Tiers(kFlatTiers);
  Away(10 * 3600);
  ASSERT_EQ(offers.amounts.size(), 1u);
  EXPECT_DOUBLE_EQ(offers.amounts[0], 10 * kRate);
  EXPECT_NE(offers.amounts[0], 10 * 1000 * static_cast<double>(0.075f));
}

TEST_F(OfflineMgrTest, ATierMissingFromTheTablePaysNothingAndIsLogged) {
  // Row 1 is missing from its place: the look-up logs it, the other hours still pay.
  Tiers("offline\nMinTime\tMaxTime\tMultiple\n0\t1\t100\n2\t3\t80\n3\t4\t70\n");
  engine::LogCapture log;
  Away(3 * 3600);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "error RefOffLine key:1"));
  ASSERT_EQ(offers.amounts.size(), 1u);
  EXPECT_NEAR(offers.amounts[0], (100 + 80) * kRate, 0.05);
}

TEST_F(OfflineMgrTest, OneOfferIsPaidOnceTimesItsMultiplierAndMeasuresAgainFromTheCollect) {
  Away(5 * 3600);
  ASSERT_EQ(offers.amounts.size(), 1u);
  const double offered = offers.amounts[0];
  CurrencyMgr& money = CurrencyMgr::Instance();
  const double before = money.Gold();
  Collect(3);
  EXPECT_NEAR(money.Gold() - before, 3 * offered, 1.0);  // the purse holds whole gold
  EXPECT_FALSE(OfflineMgr::Instance().isWaitReward);
  EXPECT_EQ(OfflineMgr::Instance().TotalMoney(), 0);
  // A double tap, the window's close after a scripted collect, a replayed message.
  Collect(1);
  Collect(3);
  EXPECT_NEAR(money.Gold() - before, 3 * offered, 1.0);
  EXPECT_EQ(LocalSave::GetString(OfflineMgr::LAST_SAVE_TIME, ""), std::to_string(kStart + 5 * 3600));
  // Measured from the collect: a minute later there is nothing to offer.
  clock.AdvanceSeconds(60);
  Send::SendMsg(SendType::CheckOffline);
  EXPECT_EQ(offers.amounts.size(), 1u);
}

TEST_F(OfflineMgrTest, AWaitingOfferStandsThroughLaterChecks) {
  Away(3 * 3600);
  ASSERT_EQ(offers.amounts.size(), 1u);
  // Leaving and coming back with the window open: the leave is stored, nothing recomputed.
  clock.AdvanceSeconds(3600);
  Send::SendMsg(SendType::SaveLastTime);
  clock.AdvanceSeconds(3 * 3600);
  Send::SendMsg(SendType::CheckOffline, int64_t{3 * 3600});
  EXPECT_EQ(offers.amounts.size(), 1u);
  EXPECT_NEAR(OfflineMgr::Instance().TotalMoney(), (100 + 90 + 80) * kRate, 0.05);
}

TEST_F(OfflineMgrTest, TheClocksSecondsAwayLeaveOutThePlayWithoutFocus) {
  LocalSave::SetLong(OfflineMgr::LAST_SAVE_TIME, kStart);
  OfflineMgr::Instance().Init();
  // Three hours since the focus went, of which the window played on for two.
  clock.AdvanceSeconds(3 * 3600);
  Send::SendMsg(SendType::CheckOffline, int64_t{3600});
  ASSERT_EQ(offers.amounts.size(), 1u);
  EXPECT_NEAR(offers.amounts[0], 100 * kRate, 0.05);
}

struct StoredCase {
  const char* name;
  std::string stored;  // "Last_Save_Time" as the save holds it
  double awayPaid;     // hours paid after three hours on from the start
  const char* warning;  // "" for none
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class OfflineStored : public OfflineMgrTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(OfflineStored, AStoredTimeAheadOrDamagedCountsAsNow) {
  const StoredCase& c = GetParam();
  if (c.stored.empty()) {
    LocalSave::Store().DeleteKey(OfflineMgr::LAST_SAVE_TIME);
  } else {
    LocalSave::SetString(OfflineMgr::LAST_SAVE_TIME, c.stored);
  }
  engine::LogCapture log;
  OfflineMgr::Instance().Init();
  if (*c.warning) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
  }
  clock.AdvanceSeconds(3 * 3600);
  OfflineMgr::Instance().StartBattle();
  ASSERT_EQ(offers.amounts.size(), 1u);
  EXPECT_NEAR(offers.amounts[0], (c.awayPaid == 3 ? 100 + 90 + 80 : 100 + 90 + 80 + 70 + 60) * kRate, 0.05);
}

const StoredCase kStoredCases[] = {
    {"Absent", "", 3, ""},
    {"TwoHoursEarlier", std::to_string(kStart - 2 * 3600), 5, ""},
    {"FiveHoursAhead", std::to_string(kStart + 5 * 3600), 3, "seconds in the future; now is used"},
    {"PastYear9999", "999999999999999", 3, "is outside 0..253402300799; now is used"},
    {"Negative", "-5", 3, "is outside 0..253402300799; now is used"},
};

INSTANTIATE_TEST_SUITE_P(Table, OfflineStored, ::testing::ValuesIn(kStoredCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lapyard
