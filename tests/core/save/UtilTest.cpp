/*
 * Checks Util's conversions between text and values with tables of cases and round trips: doubles,
 * 64-bit integers and civil times are parsed from text, and doubles and times are also written
 * out. The number parsers return a bool and write through an out-parameter, so each table loop
 * presets that variable to a value no case expects, which shows that the parser wrote it. Refusals
 * are also read from the log, through a LogCapture opened inside the loop so that it holds one
 * case's lines only. Date parsing signals failure by an empty optional instead.
 */
#include "core/save/Util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// These three reasons are compared as whole text after "Error:", so even a changed full stop in
// the parser's message fails the reject cases.
constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kRange = "Value was either too large or too small for a Double.";
constexpr const char* kNotFinite = "Value is not a finite number.";

TEST(Util, TryDoubleParseAccepts) {
  struct Case {
    const char* text;
    double value;
  };
  // Commas count as thousands separators and surrounding white space is ignored. A value too small
  // for a double is still accepted: 1e-400 becomes 0, whereas 1e309 in the reject table is an
  // error.
  const Case cases[] = {
      {"1500", 1500},     {"0", 0},           {" 1500 ", 1500},   {"\t7\r\n", 7},    {"+1.5", 1.5},
      {"-2.25", -2.25},   {"1e3", 1000},      {"1.5E+3", 1500},   {"2.5e-3", 0.0025}, {".5", 0.5},
      {"5.", 5},          {"1,500", 1500},    {"1,234,567.5", 1234567.5}, {"0.1", 0.1},
      {"1e-400", 0},      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"4.9e-324", std::numeric_limits<double>::denorm_min()},
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"10000000000000000000000", 1e22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    double v = -1;
    EXPECT_TRUE(Util::TryDoubleParse(c.text, v));
    // The comparison is exact, so the parser has to return the nearest double and not merely a
    // close one.
    EXPECT_EQ(v, c.value);
    EXPECT_EQ(log.Lines().size(), 0u);
  }
}

TEST(Util, TryDoubleParseRejectsWithZeroAndTheErrorLine) {
  struct Case {
    const char* text;
    const char* failure;
  };
  // The reason depends on how far the text gets. "inf" is no number at all, "Infinity" is a known
  // word for a value that is refused, and 1e999999999999 is well formed, so even an exponent this
  // long must be reported as out of range and not as bad format.
  const Case cases[] = {
      {"abc", kBadFormat},      {"", kBadFormat},        {"   ", kBadFormat},   {"1.2.3", kBadFormat},
      {"1e", kBadFormat},       {"1e+", kBadFormat},     {"--1", kBadFormat},  {"+-1", kBadFormat},
      {"1 000", kBadFormat},    {",5", kBadFormat},      {"0x10", kBadFormat}, {"1.5f", kBadFormat},
      {"inf", kBadFormat},      {".", kBadFormat},       {"1,5e", kBadFormat},
      {"NaN", kNotFinite},      {"Infinity", kNotFinite}, {"-Infinity", kNotFinite}, {"nan", kNotFinite},
      {"\xE2\x88\x9E", kNotFinite},
      {"1e309", kRange},        {"-1e400", kRange},      {"1e999999999999", kRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    // Starting from 5 shows that a failed parse overwrites the caller's value with 0 and does not
    // leave it alone.
    double v = 5;
    EXPECT_FALSE(Util::TryDoubleParse(c.text, v));
    EXPECT_EQ(v, 0);
    // Asserted, because the next lines index the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    // The input is echoed untrimmed: three blanks are logged as those three blanks followed by "
    // Error:".
    EXPECT_EQ(log.Lines()[0].text, std::string(c.text) + " Error:" + c.failure);
  }
}

// The expected line is written out in full here, so changing kBadFormat together with the parser
// does not get past this test.
TEST(Util, AStoredGoldTextThatIsNoNumberLoadsAsZero) {
  LogCapture log;
  double v = 1;
  EXPECT_FALSE(Util::TryDoubleParse("abc", v));
  EXPECT_EQ(v, 0);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "abc Error:Input string was not in a correct format.");
}

TEST(Util, FormatDoubleIsShortestAndReadsBack) {
  EXPECT_EQ(Util::FormatDouble(0.1), "0.1");
  EXPECT_EQ(Util::FormatDouble(130), "130");
  EXPECT_EQ(Util::FormatDouble(1e22), "1e+22");
  EXPECT_EQ(Util::FormatDouble(-2.5), "-2.5");
  EXPECT_EQ(Util::FormatDouble(std::nan("")), "NaN");
  // Random bit patterns: every finite double reads back exactly.
  engine::Random random(1234);
  for (int i = 0; i < 20000; ++i) {
    // Random bits, unlike random values from a range, reach all magnitudes, including denormals
    // and both signs.
    const uint64_t bits = random.Next();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    // Infinities and NaNs are skipped because TryDoubleParse refuses them, so they cannot read
    // back.
    if (!std::isfinite(d)) continue;
    double back = 0;
    ASSERT_TRUE(Util::TryDoubleParse(Util::FormatDouble(d), back)) << Util::FormatDouble(d);
    // Bytes are compared because == treats -0.0 and 0.0 as equal and would miss a lost sign.
    ASSERT_EQ(std::memcmp(&back, &d, sizeof d), 0) << Util::FormatDouble(d);
  }
}

TEST(Util, FormatWholeIsTheCustomFormatZero) {
  struct Case {
    double value;
    const char* text;
  };
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. A result of zero has no sign, so
  // -0.4 gives "0". The case 0.49999999999999994 catches rounding done by adding 0.5 and cutting
  // off, since that sum is already 1.0 in double arithmetic. Large values keep plain digits: 1e22
  // is written in full, where FormatDouble gives "1e+22".
  const Case cases[] = {
      {1500, "1500"}, {0, "0"}, {-0.0, "0"}, {0.4, "0"}, {-0.4, "0"}, {0.5, "1"}, {1.5, "2"}, {2.5, "3"},
      {-2.5, "-3"}, {123.456, "123"}, {0.49999999999999994, "0"}, {999999.5, "1000000"},
      {1e22, "10000000000000000000000"}, {9007199254740992.0, "9007199254740992"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Util::FormatWhole(c.value), c.text);
  }
}

TEST(Util, FormatWholeReadsBackWithoutExponentOrSeparators) {
  const double values[] = {1e15, 1e21, 1e23, 123456789012345678.0, 4.5e300, std::numeric_limits<double>::max(),
                           -7.25e40, 1000.0 * 1000 * 1000 * 1000 * 1000 * 1000 * 1000 * 45};
  for (double v : values) {
    const std::string text = Util::FormatWhole(v);
    SCOPED_TRACE(text);
    EXPECT_EQ(text.find_first_not_of("-0123456789"), std::string::npos);
    double back = 0;
    ASSERT_TRUE(Util::TryDoubleParse(text, back));
    // These values are already whole, so std::round returns them unchanged and the text must read
    // back to the very same double.
    EXPECT_EQ(back, std::round(v));
  }
}

TEST(Util, TryLongParse) {
  struct Case {
    const char* text;
    bool ok;
    int64_t value;
  };
  // The range is tested at both ends: the largest int64_t parses and the number one above it fails
  // with 0. Unlike the double parser, this one takes no thousands separators, so "1,000" is
  // refused.
  const Case cases[] = {
      {"0", true, 0},
      {"1798034707", true, 1798034707},
      {" +42 ", true, 42},
      {"-9223372036854775808", true, std::numeric_limits<int64_t>::min()},
      {"9223372036854775807", true, std::numeric_limits<int64_t>::max()},
      {"9223372036854775808", false, 0},
      {"1.0", false, 0},
      {"", false, 0},
      {"12a", false, 0},
      {"1,000", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    int64_t v = 99;
    EXPECT_EQ(Util::TryLongParse(c.text, v), c.ok);
    EXPECT_EQ(v, c.value);
    EXPECT_EQ(log.Count(LogLevel::Error), c.ok ? 0 : 1);
    if (!c.ok) {
      EXPECT_TRUE(log.Contains(std::string(c.text) + " Error:"));
    }
  }
}

TEST(Util, DateTimeText) {
  struct Case {
    engine::CivilTime time;
    const char* text;
  };
  // Only minutes, seconds and the year are padded, to two and four digits. On the 12-hour clock
  // hour 0 is written 12 AM, hour 12 is 12 PM and hour 23 is 11 PM.
  const Case cases[] = {
      {{2026, 12, 23, 14, 5, 7}, "12/23/2026 2:05:07 PM"},
      {{2026, 1, 1, 0, 0, 0}, "1/1/2026 12:00:00 AM"},
      {{2026, 6, 15, 12, 0, 0}, "6/15/2026 12:00:00 PM"},
      {{2026, 6, 15, 11, 59, 59}, "6/15/2026 11:59:59 AM"},
      {{2024, 2, 29, 23, 0, 9}, "2/29/2024 11:00:09 PM"},
      {{5, 3, 4, 1, 2, 3}, "3/4/0005 1:02:03 AM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Util::FormatDateTime(c.time), c.text);
    EXPECT_EQ(Util::ParseDateTime(c.text), c.time);
  }
  // Reading is more lenient than writing: outer blanks and a lower-case "pm" are accepted.
  EXPECT_EQ(Util::ParseDateTime("  12/23/2026 2:05:07 pm "), (engine::CivilTime{2026, 12, 23, 14, 5, 7}));
}

TEST(Util, DateTimeTextThatDoesNotParse) {
  // Most entries break one rule each: a month of 13, a day February lacks, hours 13 and 0 outside
  // 1 to 12, no AM or PM, a two-digit year, a one-digit minute, second 60, trailing text, and year
  // 0.
  const char* bad[] = {"",
                       "abc",
                       "2026-12-23 14:05:07",
                       "13/1/2026 1:00:00 AM",
                       "2/30/2026 1:00:00 AM",
                       "12/23/2026 13:05:07 PM",
                       "12/23/2026 0:05:07 AM",
                       "12/23/2026 2:05:07",
                       "12/23/26 2:05:07 PM",
                       "12/23/2026 2:5:07 PM",
                       "12/23/2026 2:05:60 PM",
                       "12/23/2026 2:05:07 PMX",
                       "12/23/0000 2:05:07 PM"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Util::ParseDateTime(text), std::nullopt);
  }
}

}  // namespace
}  // namespace lapyard
