/*
 * Plays the game without a window under a simulated player and records how its economy grows, as
 * tables, milestones and a chart. RunReport makes the folder, has PlayReport run the game, then
 * writes the results; RunCompare reads two such tables back and draws them together. In PlayReport
 * each game second runs its frames first, then the purchases, then the adverts, and each full
 * minute takes the boosters and samples a row. The helpers hold almost no state: they read and act
 * on the game's singletons, so they need the store, clock and Game that PlayReport sets up. A
 * fixed start instant and a given seed make runs comparable.
 */
#include "app/BalanceReport.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/Game.h"
#include "app/PeakMemory.h"
#include "app/ReportPlot.h"
#include "app/ScriptCommands.h"
#include "app/ScriptOrder.h"
#include "app/ScriptValues.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/save/Util.h"
#include "boosters/BonusInfo.h"
#include "boosters/BonusMgr.h"
#include "boosters/SuperManagerMgr.h"
#include "boosters/UltraMgr.h"
#include "economy/BottomDataInfo.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Random.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "game/Launch.h"
#include "services/SimAdNetwork.h"
#include "services/VexaAdManager.h"
#include "station/EarnMgr.h"

namespace lapyard {
namespace {

namespace fs = std::filesystem;
using script::Stat;
using script::StatRecord;

// 2027-01-04T08:00:00Z, a Monday morning: every run starts at the same instant.
constexpr int64_t kStartMicros = 1799049600000000;
constexpr int kFramesPerSecond = 60;
// An upper bound on the frames spent waiting for play to start; the wait ends sooner once the
// launch reports it has started.
constexpr int kStartUpFrames = 600;
// Purchases in one game second at most: a loop that never ends is a bug, not a strategy.
constexpr int kMaxBuysPerSecond = 200;
// Must stay in ascending order: PlayReport walks it with a single index and never looks back.
constexpr int kGradeMilestones[] = {5, 10, 20, 50, 100, 200, 500, 1000};
// The order is shared: Row fills its levels in it, the CSV header names its last five columns in
// it, and Pick lets the earlier entry win a tie.
constexpr Stat kStats[] = {Stat::Speed, Stat::Price, Stat::Car, Stat::Customers, Stat::Queue};

// The statistic the strategy buys next in the current world, or null when all are at max.
BottomDataInfo* Pick(ReportStrategy strategy, int world) {
  BottomDataInfo* best = nullptr;
  double bestScore = 0;
  for (Stat stat : kStats) {
    BottomDataInfo* r = StatRecord(world, stat);
    if (!r || r->IsMax()) continue;
    const double cost = r->GetCost();
    // The highest score wins, so the cost is negated: a cost of 50 scores -50 and beats a cost of
    // 80 at -80.
    double score = -cost;
    if (strategy == ReportStrategy::BestRatio) {
      // The share by which a level raises its statistic, per gold; the waiting area only
      // feeds the cars, so its levels count half.
      const float now = r->GetAttribute();
      // With 10 now, 2 more per level and a cost of 50, the gain is 0.2 and the score 0.004, or
      // 0.002 for a waiting area. A statistic still at zero has no share to take, so its gain
      // counts as 1.
      const double gain = now > 0 ? static_cast<double>(r->def().addAttribute) / static_cast<double>(now) : 1.0;
      score = gain * (r->def().waiting ? 0.5 : 1.0) / (cost > 0 ? cost : 1.0);
    }
    // The null test lets the first candidate in whatever its score; negative scores would never
    // beat the initial 0. The strict comparison keeps the earlier statistic on a tie.
    if (!best || score > bestScore) {
      best = r;
      bestScore = score;
    }
  }
  return best;
}

// One game second of the player's choices; the purchases made.
int Act(ReportStrategy strategy) {
  // Level-ups come before the spending, because the grade decides below whether the next world may
  // be bought.
  GradeMgr& grade = GradeMgr::Instance();
  // The level-up collect's plain button, as often as the experience allows.
  for (int i = 0; i < kMaxBuysPerSecond && grade.CanGradeUp(); ++i) Send::SendMsg(SendType::GradeUpClick, int32_t{1});
  WorldMgr& worlds = WorldMgr::Instance();
  CurrencyMgr& money = CurrencyMgr::Instance();
  int bought = 0;
  // Each turn either buys one thing or leaves the loop, so the cap on turns is also the cap on
  // purchases.
  for (int i = 0; i < kMaxBuysPerSecond; ++i) {
    // Read afresh each turn, since choosing a new world further down changes which world's
    // statistics are for sale.
    const int world = worlds.WorldID();
    WorldInfo* next = world + 1 < WorldMgr::WORLD_COUNT ? worlds.GetWorldInfo(world + 1) : nullptr;
    const bool open = next && (next->State() == StationState::CanUnlock || next->State() == StationState::Lock);
    // Below the required grade the upgrades go on as usual. Once the grade is reached but the gold
    // is short, the break stops all buying, so the gold piles up for the world.
    if (open && grade.CurGrade() >= next->GetUnlockLevel()) {
      // A world earns a thousand times the last: everything waits for it.
      if (money.Gold() < next->GetCost() || !next->TryUnlcock()) break;
      next->TryChoose();
      ++bought;
      continue;
    }
    BottomDataInfo* pick = Pick(strategy, world);
    if (!pick || money.Gold() < pick->GetCost() || !pick->TryUpgrade(false)) break;
    ++bought;
  }
  return bought;
}

// Once a game minute, what a player takes besides upgrades: the day's sign-in, an order
// (the first offer, collected once done) and the timed modes while their first go is free.
// Through the console's commands, which do what the windows' buttons do.
void TakeBoosters() {
  script::Sign({"sign"});
  // The state is read once, so one call takes one step: an order collected in this minute is
  // followed by a new selection in the next call at the earliest.
  const std::string order = script::OrderText();
  if (order.starts_with("None")) script::Order({"order", "select", "1"});
  else if (order.starts_with("Done")) script::Order({"order", "collect"});
  else if (order.starts_with("OutTime")) script::Order({"order", "cancel"});
  if (SuperManagerMgr::Instance().FirstSuperMgr()) script::Buy({"buy", "manager"});
  if (UltraMgr::Instance().FirstUltra()) script::Buy({"buy", "ultra"});
}

// The rewarded adverts a player watches, through the same door as the buttons: the round
// offer while it is on screen and the boost whenever it has run out. The network is set to
// play every advert to its end, so each one asked pays; one advert at a time, as on a phone.
class AdvertTaker {
 public:
  // Registers this object's address with the message bus, so it has to stay in place while it
  // lives; copying is deleted for that reason.
  AdvertTaker() {
    SimAdNetwork::Instance().SetMode(AdMode::Watch);
    Send::RegisterMsg<&AdvertTaker::OnShowOffer>(SendType::ShowBonusView, this);
    Send::RegisterMsg<&AdvertTaker::OnHideOffer>(SendType::HideBonusView, this);
    Send::RegisterMsg<&AdvertTaker::OnHideOffer>(SendType::HideBtnBonus, this);
  }
  // Mirrors the constructor pair by pair; a registration left behind would make the bus call a
  // destroyed object.
  ~AdvertTaker() {
    Send::UnregisterMsg<&AdvertTaker::OnShowOffer>(SendType::ShowBonusView, this);
    Send::UnregisterMsg<&AdvertTaker::OnHideOffer>(SendType::HideBonusView, this);
    Send::UnregisterMsg<&AdvertTaker::OnHideOffer>(SendType::HideBtnBonus, this);
  }
  AdvertTaker(const AdvertTaker&) = delete;
  AdvertTaker& operator=(const AdvertTaker&) = delete;

  // Once a game second, after the purchases.
  void Act() {
    VexaAdManager& ads = VexaAdManager::Instance();
    BonusMgr& bonus = BonusMgr::Instance();
    if (ads.IsPlayingAD()) return;
    if (hasOffer_ && bonus.isDisplay) {
      // A free offer pays at once and an advert's offer once it has been watched; either
      // way the offer leaves the screen and this hears it go.
      bonus.TakeBonus(offer_);
      // The offer has priority: the boost is not considered until a later second.
      return;
    }
    const BonusInfo* boost = bonus.Boost();
    if (bonus.IsShowPermanentReward() && boost && !boost->isBonusUp() && ads.IsRewardADReady() &&
        !ads.IsMaxRewardPlusCount(AdType::DoubleIncome)) {
      Send::SendMsg(SendType::ShowBoostAD);
    }
  }

  static long Watched() { return SimAdNetwork::Instance().Count(AdKind::Rewarded, AdEvent::Rewarded); }

 private:
  void OnShowOffer(const MsgArgs& args) {
    // Only the offer's type is kept, not the pointer, so nothing here depends on how long the
    // sender's record lives. A null record counts as no offer.
    const BonusInfo* info = args.Ptr<BonusInfo>(0);
    offer_ = info ? info->BonusType() : AdType{};
    hasOffer_ = info != nullptr;
  }
  void OnHideOffer(const MsgArgs&) { hasOffer_ = false; }

  AdType offer_{};
  bool hasOffer_ = false;
};

// Samples the current state; the levels are those of the current world only, so they change to the
// new world's when the player moves on. A missing record gives level 0.
ReportRow Row(int minute) {
  ReportRow r;
  r.minute = minute;
  r.gold = CurrencyMgr::Instance().Gold();
  r.diamonds = CurrencyMgr::Instance().Diamond();
  r.grade = GradeMgr::Instance().CurGrade();
  r.world = WorldMgr::Instance().WorldID();
  r.laps = EarnMgr::Instance().LapCount();
  r.goldPerMinute = EarnMgr::Instance().GoldLastMinute();
  for (size_t i = 0; i < std::size(kStats); ++i) {
    const BottomDataInfo* s = StatRecord(r.world, kStats[i]);
    r.levels[i] = s ? s->DataLevel() : 0;
  }
  return r;
}

std::string Num(double v) { return Util::FormatDouble(v); }

}  // namespace

// Swaps the process-wide store, clock and audio for its own and clears them at the end, so nothing
// else may be using them during the call.
ReportRun PlayReport(const ReportConfig& config) {
  ReportRun run;
  const auto wallStart = std::chrono::steady_clock::now();
  // Declared outside the game's block so that it outlives the game, whose quit still saves into
  // it.
  engine::MemoryPrefStore store;
  LocalSave::UseStore(&store);
  engine::ManualClock clock(kStartMicros, 0);
  engine::Clock::SetCurrent(&clock);
  engine::Random::Global().Seed(config.seed);
  engine::Audio::SetCurrent(&engine::Audio::DefaultRecorder());
  {
    engine::HeadlessBackend backend;
    Game game(backend, GameConfig{{}, config.tuningFile});
    // The manual clock stands still here; it moves only with the frames of play below.
    for (int i = 0; i < kStartUpFrames && !game.launch().started(); ++i) game.Frame();
    // Rounded to the nearest second: 0.5 hours gives 1800, while 0.0001 hours is 0.36 seconds and
    // gives 0.
    const int64_t seconds = static_cast<int64_t>(config.hours * 3600.0 + 0.5);
    run.rows.reserve(static_cast<size_t>(seconds / 60 + 1));
    // Built after the game and so destroyed before it, taking its handlers off the bus while the
    // game still exists.
    AdvertTaker adverts;
    size_t nextGrade = 0;
    int worldsSeen = 0;
    // Milestone times are counted from here, leaving the start-up out.
    const double start = engine::Time().time;
    for (int64_t s = 1; s <= seconds; ++s) {
      for (int f = 0; f < kFramesPerSecond; ++f) {
        game.Frame();
        // Sixty steps of a sixtieth keep the clock in pace with the frames, so features that go by
        // the time of day advance with the play.
        clock.AdvanceSeconds(1.0 / kFramesPerSecond);
      }
      run.purchases += Act(config.strategy);
      adverts.Act();
      const double at = engine::Time().time - start;
      const int grade = GradeMgr::Instance().CurGrade();
      // A loop, because one second can pass several milestones: going from grade 4 to 11 records 5
      // and 10 with the same time.
      while (nextGrade < std::size(kGradeMilestones) && grade >= kGradeMilestones[nextGrade]) {
        run.milestones.push_back({"grade " + std::to_string(kGradeMilestones[nextGrade++]), at});
      }
      // The count starts at 0, so the first world gets no milestone.
      while (worldsSeen < WorldMgr::Instance().WorldID()) {
        ++worldsSeen;
        std::string name = "world " + std::to_string(worldsSeen) + " ";
        name += WorldMgr::nameArr[static_cast<size_t>(worldsSeen)];
        run.milestones.push_back({std::move(name), at});
      }
      if (s % 60 == 0) {
        // Taken before the row is sampled, so the row already includes what the boosters changed.
        // Only full minutes get a row: 90 seconds give one.
        TakeBoosters();
        run.rows.push_back(Row(static_cast<int>(s / 60)));
      }
    }
    run.adverts = AdvertTaker::Watched();
    game.Quit();
    // The quit is carried out by this one further frame, so it has to run before the game is
    // destroyed.
    game.Frame();
  }
  // The clock and the store are locals of this function; the globals must let go of them before it
  // returns.
  engine::Audio::SetCurrent(nullptr);
  engine::Clock::SetCurrent(nullptr);
  LocalSave::UseStore(nullptr);
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return run;
}

// A file that cannot be opened puts the stream in a failed state in which writes do nothing, so
// the single check after the flush covers opening and writing alike.
bool WriteReportCsv(const fs::path& file, const std::vector<ReportRow>& rows, std::string& error) {
  std::ofstream out(file, std::ios::trunc);
  // ReadReportCsv checks the start of this header and expects these twelve columns in this order;
  // change both together.
  out << "minute,gold,diamonds,grade,world,laps,gold_per_minute,speed_level,price_level,car_level,customers_level,"
         "queue_level\n";
  for (const ReportRow& r : rows) {
    out << r.minute << ',' << Num(r.gold) << ',' << Num(r.diamonds) << ',' << r.grade << ',' << r.world << ','
        << r.laps << ',' << Num(r.goldPerMinute);
    for (int level : r.levels) out << ',' << level;
    out << '\n';
  }
  out.flush();
  if (!out) error = "cannot write " + file.string();
  return static_cast<bool>(out);
}

bool WriteMilestonesCsv(const fs::path& file, const std::vector<Milestone>& milestones, std::string& error) {
  std::ofstream out(file, std::ios::trunc);
  out << "milestone,game_seconds,game_hours\n";
  for (const Milestone& m : milestones) out << m.name << ',' << Num(m.seconds) << ',' << Num(m.seconds / 3600) << '\n';
  out.flush();
  if (!out) error = "cannot write " + file.string();
  return static_cast<bool>(out);
}

// An empty result means failure, with the reason in error; a file with a header but no rows counts
// as one too.
std::vector<ReportRow> ReadReportCsv(const fs::path& file, std::string& error) {
  std::vector<ReportRow> rows;
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line) || !line.starts_with("minute,gold,")) {
    error = file.string() + " is not a report.csv";
    return rows;
  }
  int number = 1;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty()) continue;
    double v[12] = {};
    size_t field = 0;
    const char* p = line.data();
    const char* end = line.data() + line.size();
    // Each number is followed by one separator, which is skipped. After a trailing comma the range
    // is empty, the parse fails and the row comes up short.
    for (; field < 12 && p <= end; ++field) {
      const auto r = std::from_chars(p, end, v[field]);
      if (r.ec != std::errc()) break;
      p = r.ptr + 1;
      if (r.ptr == end) {
        // The break skips the loop's own increment, so the last field is counted here: the row
        // "3,5" ends with 2 fields and is refused.
        ++field;
        break;
      }
    }
    if (field != 12) {
      error = "line " + std::to_string(number) + " of " + file.string() + " is not a report row";
      // Rows already read are dropped, since callers take a non-empty result for a whole file.
      rows.clear();
      return rows;
    }
    ReportRow r;
    r.minute = static_cast<int>(v[0]);
    r.gold = v[1];
    r.diamonds = v[2];
    r.grade = static_cast<int>(v[3]);
    r.world = static_cast<int>(v[4]);
    r.laps = static_cast<int64_t>(v[5]);
    r.goldPerMinute = v[6];
    for (int i = 0; i < 5; ++i) r.levels[i] = static_cast<int>(v[7 + i]);
    rows.push_back(r);
  }
  if (rows.empty()) error = file.string() + " holds no rows";
  return rows;
}

int RunReport(const ReportConfig& config) {
  std::error_code ec;
  // Made before the run, so an unusable path fails at once and not after hours of game time.
  fs::create_directories(config.dir, ec);
  if (ec) {
    std::fprintf(stderr, "lapyard: cannot make the report folder %s: %s\n", config.dir.c_str(), ec.message().c_str());
    return 1;
  }
  const ReportRun run = PlayReport(config);
  std::string error;
  const std::string name = config.strategy == ReportStrategy::Cheapest ? "cheapest" : "best-ratio";
  const std::string title = name + (config.tuningFile.empty() ? "" : ", " + config.tuningFile.filename().string());
  // Stops at the first failure, so error describes that one; files written before it stay in the
  // folder.
  if (!WriteReportCsv(config.dir / "report.csv", run.rows, error) ||
      !WriteMilestonesCsv(config.dir / "milestones.csv", run.milestones, error) ||
      !PlotReport(config.dir / "report.png", {PlotSeries{title, &run.rows}}, "Balance report: " + title, error)) {
    std::fprintf(stderr, "lapyard: %s\n", error.c_str());
    return 1;
  }
  const ReportRow last = run.rows.empty() ? Row(0) : run.rows.back();
  std::printf("report: %s game hours with %s (%d purchases, %ld adverts watched): grade %d, world %d, gold %s; %.2f s of wall time, "
              "%.1f game hours per wall second, peak resident memory %ld MB; in %s\n",
              Num(config.hours).c_str(), name.c_str(), run.purchases, run.adverts, last.grade, last.world,
              Util::FormatWhole(last.gold).c_str(), run.wallSeconds,
              run.wallSeconds > 0 ? config.hours / run.wallSeconds : 0.0, PeakResidentKb() / 1024, config.dir.c_str());
  return 0;
}

int RunCompare(const fs::path& a, const fs::path& b) {
  std::string error;
  const std::vector<ReportRow> ra = ReadReportCsv(a / "report.csv", error);
  // The second file is not read when the first failed, which keeps the first message in error.
  const std::vector<ReportRow> rb = ra.empty() ? ra : ReadReportCsv(b / "report.csv", error);
  if (ra.empty() || rb.empty()) {
    std::fprintf(stderr, "lapyard: %s\n", error.c_str());
    return 1;
  }
  // The picture goes into the first folder and the second is only read.
  const fs::path file = a / "compare.png";
  // A path ending in a slash has an empty file name, so "out/a/" takes its label from the parent
  // path and is still called "a".
  const std::string la = a.filename().empty() ? a.parent_path().filename().string() : a.filename().string();
  const std::string lb = b.filename().empty() ? b.parent_path().filename().string() : b.filename().string();
  if (!PlotReport(file, {PlotSeries{la, &ra}, PlotSeries{lb, &rb}}, "Balance: " + la + " against " + lb, error)) {
    std::fprintf(stderr, "lapyard: %s\n", error.c_str());
    return 1;
  }
  std::printf("compare: %s and %s drawn in %s\n", la.c_str(), lb.c_str(), file.c_str());
  return 0;
}

}  // namespace lapyard
