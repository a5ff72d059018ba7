// The lucky wheel: the weighted draw against its weights over a seeded run, the free first
// spin on gold, the advert spins of a day and their reset, what each segment pays, a spin
// paid for and left waiting across a restart (paid once), an advert skipped or failed, and
// a table with a negative weight or none positive.
#include "boosters/SpinMgr.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/boosters/BonusFixture.h"
#include "core/refdata/RefSpin.h"
#include "core/save/LocalSave.h"
#include "core/time/TimeMgr.h"
#include "economy/CurrencyMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::BonusTest;

// The tests drive the SpinMgr singleton through one path. Table writes a wheel into the RefSpin
// cache, Init reads it, TryDiamondUnLock or TryFreeUnLcok starts a spin, and Pay posts the message
// that the closing result window stands for. Between the draw and that post the spin waits as
// PendingSpin and, by its id, in LocalSave. A test that changes the table must call Init again
// before it draws. Gold, diamonds, bonus times and the save are shared with other managers, so a
// test sets or reads the balances it compares.
struct Row {
  RewardType type;
  int num;
  int weight;
};

// The shipped wheel's shape: gold first, bonuses and diamonds between.
constexpr std::array<Row, 6> kWheel{{{RewardType::Speed, 2, 18},
                                     {RewardType::Gold, 1, 30},
                                     {RewardType::Diamond, 10, 12},
                                     {RewardType::DoubleGold, 2, 18},
                                     {RewardType::Exp, 2, 18},
                                     {RewardType::Diamond, 30, 4}}};

// Ids run from 1 in row order, so the segment at index i has SpinID i + 1. The cache is cleared
// first, or a shorter table would keep the higher ids of the one before.
void Table(const std::vector<Row>& rows) {
  RefSpin::cacheMap.Clear();
  int id = 1;
  for (const Row& r : rows) {
    RefSpin row;
    row.SpinID = id;
    row.RewardType = r.type;
    row.RewardNum = r.num;
    row.Weight = r.weight;
    RefSpin::cacheMap.Set(id, row);
    ++id;
  }
}

class SpinMgrTest : public BonusTest {
 public:
  // The base fixture comes first, and the table must be filled before SpinMgr's Init, which reads
  // it.
  void SetUp() override {
    BonusTest::SetUp();
    Table({kWheel.begin(), kWheel.end()});
    TimeMgr::Instance().Init();
    Spin().Init();
  }
  static SpinMgr& Spin() { return SpinMgr::Instance(); }
  static double Diamonds() { return CurrencyMgr::Instance().Diamond(); }
  // The message carries the reference row, not the SpinInfo, and a null spin is posted as a null
  // row.
  static void Pay(const SpinInfo* won) { Send::SendMsg(SendType::RewardSpinResult, won ? &won->Row() : nullptr); }
  // A spin paid with diamonds, the first free one used up already.
  static const SpinInfo* DiamondSpin() {
    Spin().SetFirstSpin(false);
    // Exactly the price is added on top of the balance, so the balance after the spin equals the
    // one before it: 80 becomes 130, then 80 again.
    CurrencyMgr::Instance().SetDiamond(Diamonds() + SpinMgr::DIAMOND_COST);
    return Spin().TryDiamondUnLock();
  }
  // The advert spin as the window asks for it, with the advert played to its end.
  void AdvertSpin() {
    // This call only asks for the advert. The draw follows when the clip has ended, so time runs
    // one second past its length.
    Spin().TryFreeUnLcok();
    Seconds(SimAdNetwork::kClipSeconds + 1);
  }
};

TEST_F(SpinMgrTest, TheDrawFollowsTheWeightsAndNeverLandsOnAWeightOfZero) {
  struct Case {
    const char* name;
    std::vector<int> weights;
  };
  const Case cases[] = {
      {"shipped", {18, 30, 12, 18, 18, 4}},
      {"zeros at both ends and between", {0, 5, 0, 1, 4, 0}},
      {"one segment", {0, 0, 0, 7, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Row> rows;
    for (int w : c.weights) rows.push_back({RewardType::Diamond, 1, w});
    Table(rows);
    Spin().Init();
    // Each case is seeded afresh, so its counts are the same on every run and don't depend on the
    // cases before it.
    engine::Random::Global().Seed(777);
    constexpr int kDraws = 60000;
    std::vector<int> hits(c.weights.size(), 0);
    for (int i = 0; i < kDraws; ++i) {
      // SpinResult draws without leaving a spin waiting, which is why it can be called thousands
      // of times with no Pay between.
      const SpinInfo* s = Spin().SpinResult(false);
      ASSERT_NE(s, nullptr);
      ++hits[static_cast<size_t>(Spin().IndexOf(s))];
    }
    int sum = 0;
    for (int w : c.weights) sum += w;
    for (size_t i = 0; i < hits.size(); ++i) {
      const double expected = static_cast<double>(kDraws) * c.weights[i] / sum;
      // A weight of zero needs an exact check: with p = 0 the tolerance below would still be 1 and
      // let one stray hit pass.
      if (c.weights[i] == 0) {
        EXPECT_EQ(hits[i], 0) << "segment " << i;
      } else {
        // Five standard deviations of a binomial count.
        const double p = static_cast<double>(c.weights[i]) / sum;
        // For the shipped weight of 30 out of 100, 18000 hits are expected with a deviation of
        // about 112, so the count may be off by about 562. With a single live segment p is 1 and
        // only the added 1 is left as tolerance.
        EXPECT_NEAR(hits[i], expected, 5 * std::sqrt(kDraws * p * (1 - p)) + 1) << "segment " << i;
      }
    }
  }
}

TEST_F(SpinMgrTest, ThePickTakesTheFirstSegmentWhoseRunningSumExceedsTheDraw) {
  const std::vector<int> weights{0, 3, 0, 2};
  struct Case {
    int64_t r;
    int index;
  };
  // The running sums of the weights are 0, 3, 3, 5. Draws 0 to 2 are below 3 and give index 1; 3
  // and 4 are below 5 and give index 3. A draw of 5 or 99 is past the total and still gives index
  // 3, not an index out of range.
  for (const Case& c : {Case{0, 1}, Case{2, 1}, Case{3, 3}, Case{4, 3}, Case{5, 3}, Case{99, 3}}) {
    EXPECT_EQ(SpinMgr::PickIndex(weights, c.r), c.index) << "r " << c.r;
  }
  LogCapture log;
  // With no positive weight the pick falls back to index 0 and logs an error; only an empty list
  // gives -1.
  EXPECT_EQ(SpinMgr::PickIndex({0, 0, 0}, 0), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no segment has a positive weight"));
  EXPECT_EQ(SpinMgr::PickIndex({}, 0), -1);
}

TEST_F(SpinMgrTest, ANegativeWeightIsRefusedAtLoadAndThatSegmentIsNeverDrawn) {
  // The bad row is a gold one with weight -50. It is kept with weight 0, so the other two segments
  // share the draws evenly and the total is 2, not -48.
  Table({{RewardType::Gold, 1, -50}, {RewardType::Speed, 2, 1}, {RewardType::Exp, 2, 1}});
  LogCapture log;
  Spin().Init();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "RefSpin 1: a weight of -50 is below 0"));
  ASSERT_EQ(Spin().SpinInfoList().size(), 3u) << "the segment keeps its place on the wheel";
  EXPECT_EQ(Spin().WeightList()[0], 0);
  // About half the draws would land on each live segment, so 2000 of them give a wrongly live
  // segment 0 ample chance to show.
  for (int i = 0; i < 2000; ++i) EXPECT_NE(Spin().IndexOf(Spin().SpinResult(false)), 0);
}

TEST_F(SpinMgrTest, TheFirstDiamondSpinIsFreeAndLandsOnTheFirstGoldSegmentThenEachCosts50) {
  CurrencyMgr::Instance().SetDiamond(120);
  ASSERT_TRUE(Spin().FirstSpin());
  const SpinInfo* first = Spin().TryDiamondUnLock();
  ASSERT_NE(first, nullptr);
  // Index 1 is the first gold row of kWheel. The free spin goes there whatever the weights say.
  EXPECT_EQ(Spin().IndexOf(first), 1);
  EXPECT_EQ(Diamonds(), 120);
  EXPECT_FALSE(Spin().FirstSpin());
  // The default passed is true, so a flag that was never written would fail here.
  EXPECT_FALSE(LocalSave::GetBool(SpinMgr::FIRST_SPIN, true));
  Pay(first);

  ASSERT_NE(Spin().TryDiamondUnLock(), nullptr);
  EXPECT_EQ(Diamonds(), 70);
  Pay(Spin().PendingSpin());
  // The second spin is a weighted draw and may itself have paid diamonds, so the balance is read
  // again before the third is charged.
  const double afterPrize = Diamonds();
  ASSERT_NE(Spin().TryDiamondUnLock(), nullptr);
  EXPECT_EQ(Diamonds(), afterPrize - 50);
  Pay(Spin().PendingSpin());
  // One diamond short of the price: no spin, no charge and nothing left waiting.
  CurrencyMgr::Instance().SetDiamond(49);
  EXPECT_EQ(Spin().TryDiamondUnLock(), nullptr);
  EXPECT_EQ(Diamonds(), 49);
  EXPECT_EQ(Spin().PendingSpin(), nullptr);
}

TEST_F(SpinMgrTest, WithoutAGoldSegmentTheFreeSpinIsAWeightedDraw) {
  // The speed segment has weight 0, so a weighted draw can only land on index 1 and the result is
  // certain without a seed.
  Table({{RewardType::Speed, 2, 0}, {RewardType::Diamond, 10, 1}});
  Spin().Init();
  const SpinInfo* first = Spin().TryDiamondUnLock();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Spin().IndexOf(first), 1);
}

TEST_F(SpinMgrTest, EachSegmentPaysItsPrizeOnceWhenTheResultWindowCloses) {
  Adverts(AdMode::Ready);
  struct Case {
    RewardType type;
    double gold, diamonds;
    float speed, doubleGold, exp;
  };
  // The gold prize is the flyer's amount, not the row's number, and is read before the loop
  // changes any balance.
  const double flyer = BonusMgr::Instance().GetShowFlyNum();
  const Case cases[] = {
      {RewardType::Speed, 0, 0, 30, 0, 0},       {RewardType::DoubleGold, 0, 0, 0, 30, 0},
      {RewardType::Exp, 0, 0, 0, 0, 30},         {RewardType::Gold, flyer, 0, 0, 0, 0},
      {RewardType::Diamond, 0, 25, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.type));
    // One row makes the draw certain. Its number, 25, counts only for diamonds; the timed bonuses
    // give 30 seconds and gold gives the flyer's amount.
    Table({{c.type, 25, 1}});
    Spin().Init();
    // The free spin is restored for each case, because the diamonds are set to 0 below and a paid
    // spin would be refused.
    Spin().SetFirstSpin(true);
    for (AdType t : {AdType::Speed, AdType::DoubleGold, AdType::Exp}) Info(t).SetBonusTime(0);
    CurrencyMgr::Instance().SetGold(0);
    CurrencyMgr::Instance().SetDiamond(0);
    const SpinInfo* won = Spin().TryDiamondUnLock();  // the free one
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0) << "nothing is paid before the window closes";
    Pay(won);
    Pay(won);  // the result window's sure and close both, or a post sent again
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), c.gold);
    EXPECT_EQ(Diamonds(), c.diamonds);
    EXPECT_EQ(Info(AdType::Speed).BonusTime(), c.speed);
    EXPECT_EQ(Info(AdType::DoubleGold).BonusTime(), c.doubleGold);
    EXPECT_EQ(Info(AdType::Exp).BonusTime(), c.exp);
  }
}

// The prize extends the time left, 10 + 30 = 40, and doesn't restart it at 30.
TEST_F(SpinMgrTest, ASpeedSegmentAddsThirtySecondsToARunningSpeedBonus) {
  Table({{RewardType::Speed, 2, 1}});
  Spin().Init();
  Info(AdType::Speed).SetBonusTime(10);
  Pay(Spin().TryDiamondUnLock());
  EXPECT_EQ(Info(AdType::Speed).BonusTime(), 40);
}

TEST_F(SpinMgrTest, SixAdvertSpinsADayTheSeventhRefusedAndSixAgainOnTheNextDay) {
  Adverts(AdMode::Watch);
  std::vector<std::string> changes;
  int spins = 0;
  for (int i = 0; i < SpinMgr::MAX_DAILY_FREE; ++i) {
    AdvertSpin();
    ASSERT_NE(Spin().PendingSpin(), nullptr) << "spin " << i;
    Pay(Spin().PendingSpin());
    ++spins;
  }
  EXPECT_EQ(Spin().DailyFreeCount(), 6);
  // The text shows the spins left, not those used, so it reads 0 after six and 6 after the reset.
  EXPECT_EQ(Spin().ProgressDailyFree(), "(0/6)");
  EXPECT_FALSE(Spin().IsDailyFree());
  // The count of adverts asked for is taken before the refused spin, so the test sees that the
  // limit stops the request itself and not just the prize.
  const long asked = SimAdNetwork::Instance().Count(AdKind::Rewarded, AdEvent::ShowAsked);
  AdvertSpin();
  EXPECT_EQ(SimAdNetwork::Instance().Count(AdKind::Rewarded, AdEvent::ShowAsked), asked) << "no advert for a 7th";
  EXPECT_EQ(Spin().PendingSpin(), nullptr);

  // Past local midnight (the clock's zone is UTC here): the day check resets the count.
  clock.AdvanceSeconds(12 * 3600 + 1);
  TimeMgr::Instance().CheckDayInterval();
  EXPECT_EQ(Spin().DailyFreeCount(), 0);
  // The default of -1 tells a stored 0 from a missing key: the reset has to reach the save too.
  EXPECT_EQ(LocalSave::GetInt(SpinMgr::DAILY_FREE_COUNT, -1), 0);
  EXPECT_EQ(Spin().ProgressDailyFree(), "(6/6)");
  AdvertSpin();
  EXPECT_NE(Spin().PendingSpin(), nullptr);
  EXPECT_EQ(Spin().DailyFreeCount(), 1);
}

TEST_F(SpinMgrTest, AStartOnALaterDayFindsSixAdvertSpinsAgain) {
  LocalSave::SetInt(SpinMgr::DAILY_FREE_COUNT, 6);
  LocalSave::SetDateTime(TimeMgr::LAST_DATE_TIME, engine::CivilTime{2025, 12, 22, 0, 0, 0});
  Spin().Init();
  // SpinMgr's Init takes the stored count as it stands. The comparison of days belongs to TimeMgr,
  // so the count drops only after its calls below.
  EXPECT_EQ(Spin().DailyFreeCount(), 6);
  TimeMgr::Instance().Init();
  TimeMgr::Instance().StartBattle();
  EXPECT_EQ(Spin().DailyFreeCount(), 0);
}

TEST_F(SpinMgrTest, AnAdvertSkippedOrFailedChangesNothing) {
  for (AdMode mode : {AdMode::Skip, AdMode::Fail}) {
    SCOPED_TRACE(AdModeName(mode));
    Adverts(mode);
    AdvertSpin();
    // The extra seconds give a late answer from the advert time to arrive before the checks.
    Seconds(3);
    EXPECT_EQ(Spin().DailyFreeCount(), 0);
    EXPECT_EQ(Spin().PendingSpin(), nullptr);
    EXPECT_FALSE(LocalSave::HasKey(SpinMgr::PENDING_SPIN));
  }
}

TEST_F(SpinMgrTest, ADiamondSpinMadeWhileAnAdvertSpinPlaysIsPaidAndTheAdvertStillDraws) {
  // A single diamond row fixes both prizes at 30, so the balance shows how many spins were paid.
  Table({{RewardType::Diamond, 30, 1}});
  Spin().Init();
  Adverts(AdMode::Watch);
  Spin().TryFreeUnLcok();
  Seconds(1);
  ASSERT_NE(DiamondSpin(), nullptr);
  const double before = Diamonds();
  // One second has already passed, so this takes the clip past its end. Only one spin can wait at
  // a time, so the diamond spin is paid before the advert's draw takes its place.
  Seconds(SimAdNetwork::kClipSeconds);
  EXPECT_EQ(Diamonds(), before + 30) << "the diamond spin, paid when the advert's arrived";
  EXPECT_NE(Spin().PendingSpin(), nullptr) << "the advert's own spin waits for its window";
  EXPECT_EQ(Spin().DailyFreeCount(), 1);
}

TEST_F(SpinMgrTest, ASpinPaidForAndQuitBeforeItsWindowClosedIsPaidOnceAtTheNextStart) {
  Table({{RewardType::Diamond, 30, 1}});
  Spin().Init();
  CurrencyMgr::Instance().SetDiamond(80);
  const SpinInfo* won = DiamondSpin();
  ASSERT_NE(won, nullptr);
  EXPECT_EQ(Diamonds(), 80);  // 80 + 50 put in, 50 paid
  EXPECT_EQ(LocalSave::GetInt(SpinMgr::PENDING_SPIN, 0), 1);
  // The 80 diamonds would cover another spin, so it is the waiting one that refuses this.
  EXPECT_EQ(Spin().TryDiamondUnLock(), nullptr) << "no second spin while one waits";
  EXPECT_EQ(Diamonds(), 80);

  // A new start on the same save.
  Spin().Clear();
  Spin().Init();
  // The restart pays the stored spin: 80 + 30 = 110. The key is removed with it, so the second
  // restart finds nothing to pay.
  EXPECT_EQ(Diamonds(), 110);
  EXPECT_EQ(Spin().PendingSpin(), nullptr);
  EXPECT_FALSE(LocalSave::HasKey(SpinMgr::PENDING_SPIN));
  Spin().Clear();
  Spin().Init();
  EXPECT_EQ(Diamonds(), 110) << "paid once";
}

TEST_F(SpinMgrTest, AGoldSpinLeftWaitingPaysTheGoldTheWheelShowed) {
  Table({{RewardType::Gold, 1, 1}});
  Spin().Init();
  const double shown = Spin().GetSpinGoldNum();
  ASSERT_GT(shown, 0);
  ASSERT_NE(Spin().TryDiamondUnLock(), nullptr);
  // Gold is set to 0 so that the balance after the restart is the prize alone.
  CurrencyMgr::Instance().SetGold(0);
  Spin().Clear();
  Spin().Init();
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), shown);
}

TEST_F(SpinMgrTest, AWaitingSpinWhoseRowLeftTheTableIsDroppedWithALine) {
  LocalSave::SetInt(SpinMgr::PENDING_SPIN, 99);
  LogCapture log;
  Spin().Init();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "99, is not in the spin table"));
  // Dropping the key keeps the next start from meeting the same unknown id.
  EXPECT_FALSE(LocalSave::HasKey(SpinMgr::PENDING_SPIN));
}

TEST_F(SpinMgrTest, AStoredCountOutsideTheDayIsRepaired) {
  for (int stored : {-3, 40}) {
    LocalSave::SetInt(SpinMgr::DAILY_FREE_COUNT, stored);
    Spin().Init();
    // A negative count becomes 0, leaving all six spins; one above the limit becomes 6, leaving
    // none.
    EXPECT_EQ(Spin().DailyFreeCount(), stored < 0 ? 0 : 6);
  }
}

}  // namespace
}  // namespace lapyard
