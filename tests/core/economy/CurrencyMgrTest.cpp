// Balances as players meet them: whole numbers, gold never below 0, every change announced
// twice, diamonds saved at once and gold only on SaveData, and amounts that are not numbers
// refused before they can stick in the save.
#include "economy/CurrencyMgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/save/LocalSave.h"
#include "core/economy/EconomyFixture.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::MsgLog;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The sum is rounded, not the amount: 10 + 0.5 = 10.5 goes to 10, and 10 + 1.5 = 11.5 goes to 12.
// The first message carries the unrounded change and the new balance, the second nothing. The
// signs are not symmetric: adding -5 is ignored, while subtracting -20 adds 20.
TEST(CurrencyMgr, GoldRoundsHalfToEvenClampsAtZeroAndAnnouncesTwice) {
  struct Case {
    double start;
    bool add;  // AddGold, else MinusGold
    double amount;
    double gold;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {10, true, 0.5, 10, {"GoldChange 0.5 10", "GoldChange"}},
      {10, true, 1.5, 12, {"GoldChange 1.5 12", "GoldChange"}},
      {100, false, 150, 0, {"GoldChange -100 0", "GoldChange"}},
      {100, false, -20, 120, {"GoldChange 20 120", "GoldChange"}},
      {100, false, 99.5, 0, {"GoldChange -99.5 0", "GoldChange"}},  // 0.5 goes to the even 0
      {100, true, 0, 100, {}},
      {100, true, -5, 100, {}},
      {100, false, 0, 100, {}},
  };
  CurrencyMgr& c = CurrencyMgr::Instance();
  for (const Case& k : cases) {
    // Set before the log starts listening, so that only the change under test is recorded.
    c.SetGold(k.start);
    MsgLog log{SendType::GoldChange, SendType::DiamondChange};
    if (k.add) {
      c.AddGold(k.amount, GoldType::Gold);
    } else {
      c.MinusGold(k.amount, GoldType::Gold);
    }
    EXPECT_EQ(c.Gold(), k.gold) << k.start << (k.add ? " + " : " - ") << k.amount;
    EXPECT_EQ(log.lines, k.messages) << k.start << (k.add ? " + " : " - ") << k.amount;
  }
}

// 1e22 lies beyond the range of a 64-bit integer, so rounding by way of one would break it.
// 4503599627370495.5 is 2^52 - 0.5, the largest double that still has a half, and its even
// neighbour is 2^52.
TEST(CurrencyMgr, RoundHalfEvenTakesHalvesToTheEvenNeighbour) {
  const std::pair<double, double> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.49, 0}, {0.51, 1},
                                             {1e22, 1e22}, {4503599627370495.5, 4503599627370496}};
  for (const auto& [in, out] : cases) EXPECT_EQ(RoundHalfEven(in), out) << in;
}

// 0 + 20.5 rounds to the even 20, and 20 - 50 gives -30 with no clamp at zero. Each change sends
// DiamondChange twice without arguments, hence four lines, and gold is not touched.
TEST(CurrencyMgr, DiamondsGoNegativeAndAreSavedAtEveryChange) {
  CurrencyMgr& c = CurrencyMgr::Instance();
  c.Init();
  MsgLog log{SendType::GoldChange, SendType::DiamondChange};
  c.AddGold(20.5, GoldType::Diamond);
  EXPECT_EQ(c.Diamond(), 20);
  EXPECT_EQ(LocalSave::GetString(CurrencyMgr::DIAMOND_KEY, ""), "20");
  c.MinusGold(50, GoldType::Diamond);
  EXPECT_EQ(c.Diamond(), -30);
  EXPECT_EQ(LocalSave::GetString(CurrencyMgr::DIAMOND_KEY, ""), "-30");
  EXPECT_EQ(c.Gold(), 0);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"DiamondChange", "DiamondChange", "DiamondChange", "DiamondChange"}));
}

TEST(CurrencyMgr, GoldIsSavedOnlyOnSaveDataAsAWholeNumberWithoutExponent) {
  CurrencyMgr& c = CurrencyMgr::Instance();
  c.Init();
  // 1e22 is exact as a double, so all 23 digits of the stored text can be compared. The usual
  // short formatting would write an exponent here.
  c.AddGold(1e22, GoldType::Gold);
  EXPECT_FALSE(LocalSave::HasKey(CurrencyMgr::GOLD));  // a crash loses what SaveData has not written
  Send::SendMsg(SendType::SaveData);
  EXPECT_EQ(LocalSave::GetString(CurrencyMgr::GOLD, ""), "10000000000000000000000");
  c.SetGold(1234567);
  Send::SendMsg(SendType::SaveData);
  EXPECT_EQ(LocalSave::GetString(CurrencyMgr::GOLD, ""), "1234567");
}

// A damaged balance costs one error and becomes 0 without affecting the other: "lots" beside "7"
// gives 0 gold and 7 diamonds.
TEST(CurrencyMgr, LoadsTheStoredBalancesAsTheyStandAndDamagedOnesAsZero) {
  struct Case {
    const char* gold;
    const char* diamond;
    double goldValue;
    double diamondValue;
    int errors;
  };
  const Case cases[] = {
      {"2500", "12", 2500, 12, 0},
      {"12.5", "3", 12.5, 3, 0},  // no rounding at load
      {"NaN", "Infinity", 0, 0, 2},
      {"lots", "7", 0, 7, 1},
  };
  for (const Case& k : cases) {
    // Both keys have to be in the save before Init, which is where the balances are read.
    LocalSave::SetString(CurrencyMgr::GOLD, k.gold);
    LocalSave::SetString(CurrencyMgr::DIAMOND_KEY, k.diamond);
    LogCapture log;
    // Listens before Init runs, to show that loading announces nothing.
    MsgLog msgs{SendType::GoldChange, SendType::DiamondChange};
    CurrencyMgr::Instance().Init();
    // Pairs with the Init of this round, so the next round initialises the same singleton afresh.
    CurrencyMgr::Instance().ClearMsg();
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), k.goldValue) << k.gold;
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), k.diamondValue) << k.diamond;
    EXPECT_EQ(log.Count(LogLevel::Error), k.errors) << k.gold;
    EXPECT_TRUE(msgs.lines.empty());
  }
}

TEST(CurrencyMgr, AmountsThatAreNotNumbersAreRefusedWithOneLogEach) {
  CurrencyMgr& c = CurrencyMgr::Instance();
  c.Init();
  c.SetGold(500);
  c.SetDiamond(40);
  MsgLog msgs{SendType::GoldChange, SendType::DiamondChange};
  LogCapture log;
  c.AddGold(kNaN, GoldType::Gold);
  c.AddGold(kInf, GoldType::Gold);
  c.MinusGold(kNaN, GoldType::Gold);
  c.MinusGold(-kInf, GoldType::Diamond);
  c.SetGold(kNaN);
  c.SetDiamond(kInf);
  // Accepted: 500 is far below the precision of a double of this size, so the sum is still exactly
  // max. Adding max once more gives infinity, which is refused like the other bad amounts.
  c.AddGold(std::numeric_limits<double>::max(), GoldType::Gold);
  c.AddGold(std::numeric_limits<double>::max(), GoldType::Gold);  // the sum overflows
  // Four additions and subtractions, two setters and the overflowing sum make seven refusals.
  EXPECT_EQ(log.Count(LogLevel::Error), 7);
  EXPECT_EQ(c.Gold(), std::numeric_limits<double>::max());
  EXPECT_EQ(c.Diamond(), 40);
  EXPECT_EQ(msgs.lines.size(), 2u);  // only the one good addition
  // Even at the largest possible balance, the text written must read back as a finite number.
  Send::SendMsg(SendType::SaveData);
  EXPECT_TRUE(std::isfinite(LocalSave::GetDouble(CurrencyMgr::GOLD, 0)));
}

}  // namespace
}  // namespace lapyard
