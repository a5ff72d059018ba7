// The balance report through the real program: the same seed plays the same run to the
// same milestones, the files are what a designer opens, and two runs compare in one plot.
#include "app/BalanceReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace lapyard {
namespace {

namespace fs = std::filesystem;
using lapyard::testing::ProgramRun;
using lapyard::testing::RunProgram;

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(BalanceReport, TheMilestonesOfTheDefaultTuningAreTheSameForASeed) {
  test::TempDir dir;
  std::string milestones[2];
  for (int i = 0; i < 2; ++i) {
    const fs::path out = dir / ("run" + std::to_string(i));
    const ProgramRun run = RunProgram("--report " + out.string() + " --hours 0.3 --seed 7", testing::Stderr::Dropped);
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("game hours per wall second"), std::string::npos) << run.out;
    // The player takes the round offers (about one a minute once the tutorial shows them)
    // and keeps the boost going, each through a watched advert.
    std::smatch adverts;
    ASSERT_TRUE(std::regex_search(run.out, adverts, std::regex(R"(, (\d+) adverts watched\))"))) << run.out;
    EXPECT_GE(std::stoi(adverts[1]), 9) << run.out;
    milestones[i] = test::ReadFile(out / "milestones.csv");
    // A row a game minute, after the header.
    EXPECT_EQ(Lines(test::ReadFile(out / "report.csv")), 19);
    const std::string png = test::ReadFile(out / "report.png");
    ASSERT_GT(png.size(), 10000u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
  }
  EXPECT_EQ(milestones[0], milestones[1]);
  EXPECT_TRUE(milestones[0].starts_with("milestone,game_seconds,game_hours\ngrade 5,")) << milestones[0];
  EXPECT_NE(milestones[0].find("\ngrade 20,"), std::string::npos) << milestones[0];

  std::string error;
  const auto rows = ReadReportCsv(dir / "run0" / "report.csv", error);
  ASSERT_EQ(rows.size(), 18u) << error;
  EXPECT_EQ(rows.back().minute, 18);
  EXPECT_GT(rows.back().grade, 10);
  EXPECT_GT(rows.back().laps, rows.front().laps);
}

TEST(BalanceReport, ATuningChangeShowsInTheRunAndTwoRunsCompareInOnePlot) {
  test::TempDir dir;
  test::WriteFile(dir / "rich.json", R"({"order_reward_multiplier": 10})");
  ASSERT_EQ(RunProgram("--report " + (dir / "plain").string() + " --hours 0.3", testing::Stderr::Dropped).code, 0);
  ASSERT_EQ(RunProgram("--report " + (dir / "rich").string() + " --hours 0.3 --tuning " + (dir / "rich.json").string(),
                       testing::Stderr::Dropped)
                .code,
            0);
  std::string error;
  const auto plain = ReadReportCsv(dir / "plain" / "report.csv", error);
  const auto rich = ReadReportCsv(dir / "rich" / "report.csv", error);
  ASSERT_EQ(plain.size(), 18u) << error;
  ASSERT_EQ(rich.size(), 18u) << error;
  // The orders the player takes pay ten times the diamonds; gold and levels do not move,
  // as the player spends no diamonds.
  EXPECT_GT(rich.back().diamonds, 5 * plain.back().diamonds);
  EXPECT_GT(plain.back().diamonds, 0);
  EXPECT_EQ(rich.back().gold, plain.back().gold);
  EXPECT_EQ(rich.back().grade, plain.back().grade);

  const ProgramRun compared = RunProgram("--compare " + (dir / "plain").string() + " " + (dir / "rich").string());
  ASSERT_EQ(compared.code, 0) << compared.out;
  EXPECT_GT(fs::file_size(dir / "plain" / "compare.png"), 10000u);
  const ProgramRun refused = RunProgram("--compare " + (dir / "plain").string() + " " + dir.Path().string());
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.out.find("is not a report.csv"), std::string::npos) << refused.out;
}

}  // namespace
}  // namespace lapyard
