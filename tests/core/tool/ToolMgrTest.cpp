/*
 * Checks the ToolMgr helpers by calling them directly and comparing exact texts, indices, points
 * and colours, mostly from tables of cases run through one loop. Three pieces of state outlive a
 * single call: the units cache that ACNum and GetUnit read, the number notation that ACNum and
 * AcCoin share, and the global random generator. A test that depends on one of them therefore sets
 * it first, by LoadUnitsKMB, SetNotation or Seed. Input that cannot be shown or parsed is expected
 * to give a fixed fallback and a logged error, not a failure.
 */
#include "core/tool/ToolMgr.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/refdata/D2TableMgr.h"
#include "core/refdata/RefUnits.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Units K, M, B: with the last row the spare one, B is never shown.
void LoadUnitsKMB() {
  // Emptied first, so that the rows come from this table whatever an earlier test left in the
  // cache.
  RefUnits::cacheMap.Clear();
  D2TableMgr::LoadByTable(RefUnits::cacheMap,
                          D2TableMgr::LoadTableByText("units", "units\nUnitsID\tPart\n0\tK\n1\tM\n2\tB\n", 2, 3));
}

// ACNum compares the amount with 10^unitCount and divides by 1000 until it is below, moving one
// unit on with each division: 2000000 takes two divisions and ends as 2.0M. The comparison comes
// before the rounding, so 999.6 is still a plain number and shows as 1000.
TEST(ToolMgrACNum, ExamplesAndRounding) {
  LoadUnitsKMB();
  struct Case {
    double num;
    bool getFloat;
    int unitCount;
    const char* text;
  };
  // The threshold and the divisor are separate: with unitCount 2, 150 is past 100 but is still
  // divided by 1000, and 0.15 rounds to 0.2K. An amount that was not scaled shows a decimal just
  // when getFloat asks for one.
  const Case cases[] = {
      {999, false, 3, "999"},
      {999.6, false, 3, "1000"},
      {1500, false, 3, "1.5K"},
      {2000000, false, 3, "2.0M"},
      {999999, false, 3, "1000.0K"},  // scaled once to 999.999, shown rounded
      {0, false, 3, "0"},
      {12.5, true, 3, "12.5"},
      {12.5, false, 3, "13"},          // halves away from zero
      {0.5, false, 3, "1"},
      {-12.5, false, 3, "-13"},
      {-0.4, false, 3, "0"},           // no "-0"
      {1.45, true, 3, "1.5"},          // decided on the shown digits, not the binary value
      {1450, false, 3, "1.5K"},
      {1049, false, 3, "1.0K"},
      {1050, false, 3, "1.1K"},
      {9.95e5, false, 3, "995.0K"},
      {1.5e9, false, 3, "1.5"},        // the spare row: scaled, no suffix
      {2.5e12, false, 3, "2.5"},
      {1000, true, 3, "1.0K"},         // one decimal whatever getFloat says
      {150, false, 2, "0.2K"},         // threshold 10^2
      {99, false, 2, "99"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToolMgr::ACNum(c.num, c.getFloat, c.unitCount), c.text) << c.num;
  }
}

// An infinity divided by 1000 is still infinite, so scaling could not bring it below the
// threshold; such values have to be caught before the division starts.
TEST(ToolMgrACNum, NotFiniteLogsOnceAndShowsAPlaceholder) {
  LoadUnitsKMB();
  for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity()}) {
    // A new capture for each value, so the single error counted belongs to that value.
    LogCapture log;
    EXPECT_EQ(ToolMgr::ACNum(v, false, 3), "--");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }
  // The largest amounts still end.
  EXPECT_FALSE(ToolMgr::ACNum(DBL_MAX, false, 3).empty());
  // With unitCount 0 the threshold drops to 10^0 = 1, so 1e300 needs about a hundred divisions,
  // far past the last unit.
  EXPECT_FALSE(ToolMgr::ACNum(1e300, false, 0).empty());
}

// The scientific notation takes over above the plain range only, in both amount texts, and
// a mantissa rounded up to ten moves into the exponent.
TEST(ToolMgrACNum, ScientificNotation) {
  struct Case {
    double num;
    const char* text;
  };
  // The notation stays set between calls, so it must be put back before the test ends or later
  // tests would read exponents. The checks in between are EXPECT, which let the test run on to
  // that line after a failure.
  ToolMgr::SetNotation(NumberNotation::Scientific);
  // 9995 is 9.995e3, and two decimals turn the mantissa into 10.00, hence 1.00e4. 999.6 lies below
  // 1000 and stays in the plain range, although it is shown as 1000.
  for (const Case& c : {Case{999, "999"}, Case{999.6, "1000"}, Case{1000, "1.00e3"}, Case{1500, "1.50e3"},
                        Case{999999, "1.00e6"}, Case{9995, "1.00e4"}, Case{2.5e21, "2.50e21"}, Case{1e300, "1.00e300"}}) {
    EXPECT_EQ(ToolMgr::ACNum(c.num, false, 3), c.text) << c.num;
  }
  EXPECT_EQ(ToolMgr::AcCoin(999), "999");
  EXPECT_EQ(ToolMgr::AcCoin(123456789), "1.23e8");
  EXPECT_EQ(ToolMgr::ACNum(std::nan(""), false, 3), "--");
  ToolMgr::SetNotation(NumberNotation::Suffix);
  EXPECT_EQ(ToolMgr::AcCoin(123456789), "123.5m");
}

// The argument counts from one, so 1 gives the row with UnitsID 0. The last row is kept out, which
// is why 3 gives an empty text and ACNum shows 1.5e9 as 1.5; numbers outside the table give an
// empty text too.
TEST(ToolMgrGetUnit, OffByOneKeptAsWritten) {
  LoadUnitsKMB();
  const std::pair<int, const char*> cases[] = {{-1, ""}, {0, ""}, {1, "K"}, {2, "M"}, {3, ""}, {40, ""}};
  for (auto [n, text] : cases) EXPECT_EQ(ToolMgr::GetUnit(n), text) << n;
}

// The lower-case suffixes are not the rows LoadUnitsKMB loads. The step to t lies at 999999995904,
// the float nearest to 1e12, so one coin less still reads 1000.0b. A negative amount is written in
// full.
TEST(ToolMgrAcCoin, SuffixesAndThresholds) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {-5000, "-5000"},
      {1000, "1.0k"},
      {1550, "1.6k"},
      {999999, "1000.0k"},
      {1000000, "1.0m"},
      {1049999, "1.0m"},
      {1050000, "1.1m"},
      {2500000000, "2.5b"},
      {999999995903, "1000.0b"},
      {999999995904, "1.0t"},
      {3000000000000, "3.0t"},
  };
  for (auto [gold, text] : cases) EXPECT_EQ(ToolMgr::AcCoin(gold), text) << gold;
}

// A power below 1 multiplies nothing and leaves the starting 1, so Pow(3, -1) is 1 and not a
// third.
TEST(ToolMgrPow, RepeatedMultiplication) {
  struct Case {
    double d;
    int p;
    double r;
  };
  const Case cases[] = {{3, -1, 1}, {1000, 0, 1}, {1000, 2, 1e6}, {2, 10, 1024}, {1.5, 3, 3.375}, {-2, 3, -8}};
  for (const Case& c : cases) EXPECT_EQ(ToolMgr::Pow(c.d, c.p), c.r) << c.d << "^" << c.p;
  // Same bits as multiplying in a loop, which is how prices have always been computed.
  double expect = 1;
  for (int i = 0; i < 7; ++i) expect = 1.1 * expect;
  // Compared without a tolerance: std::pow could differ from the loop in the last bit.
  EXPECT_EQ(ToolMgr::Pow(1.1, 7), expect);
}

// The pick is the first index whose running sum exceeds r. With weights 1 and 3, r from 0 up to
// but not including 1 gives index 0, and the rest up to 4 gives 1. An r equal to the total falls
// to the last weight above zero, and with no such weight the result is -1.
TEST(ToolMgrProbability, PickForAGivenDraw) {
  struct Case {
    std::vector<int> weights;
    float r;
    int index;
  };
  const Case cases[] = {
      {{}, 0.f, -1},          {{0, 0}, 0.f, -1},       {{1, 3}, 0.f, 0},     {{1, 3}, 0.999f, 0},
      {{1, 3}, 1.f, 1},       {{1, 3}, 4.f, 1},        {{1, 3, 0}, 4.f, 1},  {{0, 2, 0, 0}, 2.f, 1},
      {{5}, 5.f, 0},          {{0, 0, 7}, 0.f, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToolMgr::PickWeighted(c.weights, c.r), c.index) << "r=" << c.r << " n=" << c.weights.size();
  }
}

TEST(ToolMgrProbability, DrawsFollowTheWeights) {
  // A fixed seed repeats the same draws on each run, so the tolerance below cannot fail by chance
  // now and then.
  engine::Random::Global().Seed(1234);
  int counts[2] = {0, 0};
  constexpr int kDraws = 40000;
  for (int i = 0; i < kDraws; ++i) {
    const int k = ToolMgr::Probability({1, 3});
    // Stops the test before a result such as -1 is used as an index into counts.
    ASSERT_TRUE(k == 0 || k == 1) << k;
    ++counts[k];
  }
  // The expected share is 1 / (1 + 3). For 40000 draws the standard deviation is about 0.002, so
  // 0.01 leaves more than four of them.
  EXPECT_NEAR(counts[0] / double(kDraws), 0.25, 0.01);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(ToolMgr::Probability({0, 0}), -1);
    ASSERT_EQ(ToolMgr::Probability(std::vector<int>{0, 4, 0}), 1);
  }
}

// A float argument selects the yes-or-no draw, a list of weights the one that returns an index. A
// chance of 1 has to hit and a negative one has to miss on each of the 20000 passes.
TEST(ToolMgrProbability, ChanceDraw) {
  engine::Random::Global().Seed(99);
  int hits = 0;
  for (int i = 0; i < 20000; ++i) {
    ASSERT_TRUE(ToolMgr::Probability(1.f));
    ASSERT_FALSE(ToolMgr::Probability(-0.1f));
    hits += ToolMgr::Probability(0.3f) ? 1 : 0;
  }
  EXPECT_NEAR(hits / 20000.0, 0.3, 0.015);
}

// The plain FormatTime cuts fractions off and drops whole hours, so 3700 is 01:40. The other two
// round up to the next second, and Format3LengthTime drops whole days. With a closing text,
// FormatTime shows the two largest fitting units: minutes and seconds, hours and minutes from 3600
// on, days and hours from 86400 on.
TEST(ToolMgrTime, Countdowns) {
  struct Case {
    float time;
    const char* two;    // FormatTime(time)
    const char* three;  // Format3LengthTime(time)
    const char* des;    // FormatTime(time, "ready")
  };
  // 3599.5 shows the difference: cut off it is 59:59, while rounded up it becomes 3600 and passes
  // into the hours before the units are chosen, giving 01:00.
  const Case cases[] = {
      {75.9f, "01:15", "00:01:16", "01:16"},
      {3700, "01:40", "01:01:40", "01:01"},
      {59.2f, "00:59", "00:01:00", "01:00"},
      {0, "00:00", "00:00:00", "ready"},
      {0.4f, "00:00", "00:00:01", "00:01"},
      {-5, "00:00", "00:00:00", "ready"},
      {3600, "00:00", "01:00:00", "01:00"},
      {3599.5f, "59:59", "01:00:00", "01:00"},
      {86399, "59:59", "23:59:59", "23:59"},
      {86400, "00:00", "00:00:00", "01:00"},
      {90000, "00:00", "01:00:00", "01:01"},
      {8640000, "00:00", "00:00:00", "100:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToolMgr::FormatTime(c.time), c.two) << c.time;
    EXPECT_EQ(ToolMgr::Format3LengthTime(c.time), c.three) << c.time;
    EXPECT_EQ(ToolMgr::FormatTime(c.time, "ready"), c.des) << c.time;
  }
}

TEST(ToolMgrTime, NotFiniteAndHugeTimesEnd) {
  for (float t : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    LogCapture log;
    EXPECT_EQ(ToolMgr::FormatTime(t), "--");
    EXPECT_EQ(ToolMgr::FormatTime(t, "x"), "--");
    EXPECT_EQ(ToolMgr::Format3LengthTime(t), "--");
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
  }
  // FLT_MAX is finite and so gets no placeholder, yet no 64-bit integer can hold it. Just the
  // length of the text is fixed here, mm:ss and hh:mm:ss.
  EXPECT_EQ(ToolMgr::FormatTime(FLT_MAX).size(), 5u);
  EXPECT_EQ(ToolMgr::Format3LengthTime(FLT_MAX).size(), 8u);
}

TEST(ToolMgrBezier, PointsAlongTheCurve) {
  const glm::vec3 a(0, 0, 0), b(10, 20, 0), c(20, 0, 5);
  const std::vector<glm::vec3> pts = ToolMgr::Bezier(a, b, c, 10);
  ASSERT_EQ(pts.size(), 10u);
  EXPECT_EQ(pts.front(), a);
  // The last point is the end itself, not t = 0.9, so the final step is longer than the others.
  EXPECT_EQ(pts.back(), c);
  // i = 5 of 10 is t = 0.5: a quarter of each end and half of the middle point.
  EXPECT_EQ(pts[5], ToolMgr::GetPoint(a, b, c, 0.5f));
  EXPECT_EQ(ToolMgr::GetPoint(a, b, c, 0.5f), glm::vec3(10, 10, 1.25f));
  // The indices 0, 1 and 2 lie below 2.5, so a fractional count rounds up.
  EXPECT_EQ(ToolMgr::Bezier(a, b, c, 2.5f).size(), 3u);
  EXPECT_EQ(ToolMgr::Bezier(a, b, c, 1).size(), 1u);
  EXPECT_EQ(ToolMgr::Bezier(a, b, c, 1).back(), c);
  // Into a kept list: the earlier curve is replaced, not added to.
  std::vector<glm::vec3> kept = pts;
  ToolMgr::Bezier(c, b, a, 3, kept);
  EXPECT_EQ(kept, ToolMgr::Bezier(c, b, a, 3));
  // A refused count still clears the list, so the caller is not left with the previous curve.
  ToolMgr::Bezier(a, b, c, -1, kept);
  EXPECT_TRUE(kept.empty());
}

TEST(ToolMgrBezier, BadCountsGiveAnEmptyList) {
  const glm::vec3 a(0), b(1), c(2);
  for (float n : {0.f, -3.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    EXPECT_TRUE(ToolMgr::Bezier(a, b, c, n).empty()) << n;
  }
}

// Accepts six or eight hex digits in either case; without the last pair alpha is 1. All else gives
// white and one error. "#FF000" has the right length and is refused for its first character.
TEST(ToolMgrHexToColor, ParsesAndGuards) {
  struct Case {
    const char* hex;
    glm::vec4 colour;
    bool logged;
  };
  const Case cases[] = {
      {"FF0000", {1, 0, 0, 1}, false},
      {"00ff0080", {0, 1, 0, 128 / 255.f}, false},
      {"336699", {0x33 / 255.f, 0x66 / 255.f, 0x99 / 255.f, 1}, false},
      {"12345", {1, 1, 1, 1}, true},
      {"", {1, 1, 1, 1}, true},
      {"GG0000", {1, 1, 1, 1}, true},
      {"#FF000", {1, 1, 1, 1}, true},
      {"1234567", {1, 1, 1, 1}, true},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(ToolMgr::HexToColor(c.hex), c.colour) << c.hex;
    EXPECT_EQ(log.Count(LogLevel::Error), c.logged ? 1 : 0) << c.hex;
  }
}

}  // namespace
}  // namespace lapyard
