#pragma once
// The balance report: a scripted player plays headless at full speed for some game hours,
// and what it reached is written down for a designer: a row a game minute (report.csv),
// the game time to each grade and world milestone (milestones.csv) and a plot of the run
// (report.png).
//
//   lapyard --report out/ --hours 10 --strategy best-ratio --tuning cheaper-worlds.json
//   lapyard --compare out/ out-cheaper/      (both runs in one plot, compare.png in the first)
//
// The player levels up as soon as it can, buys with its strategy (cheapest: the cheapest
// upgrade; best-ratio: the upgrade that raises its statistic most for its price), saves up
// for the next world once its grade allows it, and moves there once bought. Once a game
// minute it signs in, takes an order (and collects it) and the timed modes while their
// first go is free. It spends no diamonds and watches no adverts. The run plays on an
// in-memory save: the profile is not touched.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lapyard {

enum class ReportStrategy { Cheapest, BestRatio };

struct ReportConfig {
  std::filesystem::path dir;
  double hours = 10;
  ReportStrategy strategy = ReportStrategy::Cheapest;
  std::filesystem::path tuningFile;
  uint64_t seed = 1;
};

// One row of report.csv: the state at the end of a game minute.
struct ReportRow {
  int minute = 0;
  double gold = 0;
  double diamonds = 0;
  int grade = 1;
  int world = 0;
  int64_t laps = 0;
  double goldPerMinute = 0;
  int levels[5] = {};  // Speed, Price, Car, Customers, Queue of the current world
};

struct Milestone {
  std::string name;  // "grade 5", "world 1"
  double seconds = 0;
};

struct ReportRun {
  std::vector<ReportRow> rows;
  std::vector<Milestone> milestones;
  int purchases = 0;
  long adverts = 0;  // rewarded adverts watched to their end
  double wallSeconds = 0;
};

// Plays the run in this process (it needs the game's singletons fresh: one run a process).
ReportRun PlayReport(const ReportConfig& config);

bool WriteReportCsv(const std::filesystem::path& file, const std::vector<ReportRow>& rows, std::string& error);
bool WriteMilestonesCsv(const std::filesystem::path& file, const std::vector<Milestone>& milestones, std::string& error);
// The rows of a report.csv written by WriteReportCsv; empty with `error` set when it is not one.
std::vector<ReportRow> ReadReportCsv(const std::filesystem::path& file, std::string& error);

// `lapyard --report DIR ...`: 0, or 1 with a line on standard error.
int RunReport(const ReportConfig& config);
// `lapyard --compare A B`: 0, or 1 with a line on standard error.
int RunCompare(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace lapyard
