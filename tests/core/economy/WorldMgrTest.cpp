// The eight worlds: prices and multipliers, states through a first run, buying and moving,
// the income of the worlds in the background, the customer timer, the car dispatch, the
// display texts and a damaged current world.
#include "economy/WorldMgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/economy/EconomyFixture.h"
#include "core/refdata/D2TableMgr.h"
#include "core/refdata/RefUnits.h"
#include "core/save/LocalSave.h"
#include "core/settings/SettingsMgr.h"
#include "core/tuning/JsonMgr.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::BootEconomy;
using testing::MsgLog;
using testing::Step;
using testing::StepSeconds;

// The pointer is used without a check, so the index must be one of 0 to 7.
WorldInfo& World(int i) { return *WorldMgr::Instance().GetWorldInfo(i); }

// A snapshot by value: later refreshes do not change a list already taken, so states before and
// after a step can be compared.
std::vector<StationState> States() {
  std::vector<StationState> out;
  for (const WorldInfo& w : WorldMgr::Instance().WorldInfoList()) out.push_back(w.State());
  return out;
}

// One letter for each state, so that the eight worlds fit on one line in index order.
constexpr StationState I = StationState::InUse, U = StationState::Unlock, C = StationState::CanUnlock,
                       L = StationState::Lock;

// Gives the money texts their unit letters: 1800 is shown as 1.8K with the first row. Clearing
// first keeps rows loaded earlier from mixing with these four.
void LoadUnits() {
  RefUnits::cacheMap.Clear();
  D2TableMgr::LoadByTable(RefUnits::cacheMap,
                          D2TableMgr::LoadTableByText("units", "units\nUnitsID\tPart\n0\tK\n1\tM\n2\tB\n3\tT\n", 2, 3));
}

// Takes the states while the message is being delivered, which shows what a receiver sees at that
// moment and not what holds once everything has settled.
void KeepStates(void* self, const MsgArgs&) { *static_cast<std::vector<StationState>*>(self) = States(); }

// Climbs one grade per pass by filling the experience and asking for the grade, as play would,
// instead of setting the number. A grade already reached is left as it is.
void ReachGrade(int grade) {
  GradeMgr& g = GradeMgr::Instance();
  while (g.CurGrade() < grade) {
    g.SetCurExp(g.MaxExp());
    g.TryGradeUp();
  }
}

// World 0 and world 1 share the price of 10000, and from there each world costs 1000 times the one
// before. The unlock grade is 50 x index.
TEST(WorldMgr, PricesUnlockGradesAndCostMultipliers) {
  BootEconomy();
  struct Case {
    int world;
    double cost;
    int grade;
    float mul;
  };
  const Case cases[] = {
      {0, 1e4, 0, 1.0f},   {1, 1e4, 50, 1.1f},   {2, 1e7, 100, 1.2f},  {3, 1e10, 150, 1.3f},
      {4, 1e13, 200, 1.4f}, {5, 1e16, 250, 1.5f}, {6, 1e19, 300, 1.6f}, {7, 1e22, 350, 1.7f},
  };
  for (const Case& c : cases) {
    const WorldInfo& w = World(c.world);
    EXPECT_DOUBLE_EQ(w.GetCost(), c.cost) << c.world;
    EXPECT_EQ(w.GetUnlockLevel(), c.grade) << c.world;
    // Single precision: 0.1f x 3 + 1 is the float nearest 1.3, not 1.3 itself.
    EXPECT_EQ(WorldMgr::Instance().GetWorldCostMul(c.world), 0.1f * static_cast<float>(c.world) + 1.0f) << c.world;
    // Compared with a tolerance because the decimal literals are not always the float the sum
    // produces, unlike the exact check above, which repeats the same arithmetic.
    EXPECT_FLOAT_EQ(WorldMgr::Instance().GetWorldCostMul(c.world), c.mul) << c.world;
  }
  // An index outside the worlds gets the neutral factor 1, so a price multiplied by it stays
  // unchanged.
  EXPECT_EQ(WorldMgr::Instance().GetWorldCostMul(-1), 1.0f);
  EXPECT_EQ(WorldMgr::Instance().GetWorldCostMul(8), 1.0f);
  EXPECT_EQ(WorldMgr::Instance().WorldCount(), 8);
  EXPECT_EQ(WorldMgr::Instance().GetWorldRewardGold(), 10000);
  EXPECT_EQ(WorldMgr::Instance().GetIconName(6), "flag_China");
}

TEST(WorldMgr, ATunedMultiplierScalesTheLaterWorlds) {
  // The process id in the name keeps test processes running side by side from using the same file.
  const auto path = std::filesystem::temp_directory_path() / ("lapyard-tuning-" + std::to_string(::getpid()) + ".json");
  { std::ofstream(path) << R"({"world_cost_multiplier": 0.7})"; }
  ASSERT_TRUE(JsonMgr::Instance().LoadFile(path));
  std::filesystem::remove(path);
  BootEconomy();
  // The tuned step replaces 0.1: 0.7 x 7 + 1 = 5.9. World 0 stays at 1 whatever the step, as its
  // index is the factor.
  EXPECT_FLOAT_EQ(WorldMgr::Instance().GetWorldCostMul(7), 5.9f);
  EXPECT_EQ(WorldMgr::Instance().GetWorldCostMul(0), 1.0f);
}

// One continuous run: each part starts from the grade, gold and tips the part before it left, so
// the steps cannot be reordered.
TEST(WorldMgr, AFirstRunThroughGradeFiftyAndTheUnlockOfWorldOne) {
  BootEconomy();
  WorldMgr::Instance().StartBattle();
  WorldMgr& m = WorldMgr::Instance();
  EXPECT_EQ(m.WorldID(), 0);
  EXPECT_EQ(States(), (std::vector<StationState>{I, L, L, L, L, L, L, L}));
  EXPECT_TRUE(LocalSave::GetBool("UnlockStationId0", false));
  EXPECT_EQ(m.GetUnlockWorldIndexList(), (std::vector<int>{0}));

  MsgLog tips{SendType::SetStationTip};
  ReachGrade(49);
  EXPECT_EQ(World(1).State(), L);
  EXPECT_TRUE(tips.lines.empty());
  ReachGrade(50);
  EXPECT_EQ(States(), (std::vector<StationState>{I, C, L, L, L, L, L, L}));
  EXPECT_FALSE(m.IsCanUnlock());  // the grade is there, the gold not
  // The tip is offered at every refresh until it is cleared.
  const size_t offered = tips.lines.size();
  EXPECT_GE(offered, 1u);
  EXPECT_EQ(tips.lines.back(), "SetStationTip true 1");
  CurrencyMgr::Instance().AddGold(11999.5, GoldType::Gold);  // two GoldChange, two refreshes
  // Each GoldChange makes WorldMgr refresh, and each refresh offers the tip again while it is
  // still set, hence exactly two more lines.
  EXPECT_EQ(tips.lines.size(), offered + 2);
  Send::SendMsg(SendType::ClickStation);
  EXPECT_FALSE(World(1).IsTip());
  // The default passed is the opposite of the expected value, so this holds only if false was
  // really stored. Other reads of the save here work the same way.
  EXPECT_FALSE(LocalSave::GetBool("Station_Tip1", true));
  m.Refresh();
  EXPECT_EQ(tips.lines.size(), offered + 2);

  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 12000);
  EXPECT_TRUE(m.IsCanUnlock());
  // Sets the size of the opening burst: 6 cars / 2 = 3 customers, which is what the end of this
  // test counts.
  WorldLinks::Get().maxCarCount = [](int) { return 6.0f; };
  MsgLog log{SendType::GoldChange, SendType::UnlockStation, SendType::ChooseStation, SendType::WorldChange,
             SendType::StationInfoChange, SendType::CreateHuman};
  engine::RecordingAudioPlayer audio;
  engine::Audio::SetCurrent(&audio);
  // This recorder is shared by default, so it is emptied to count only the pulses of the purchase
  // below.
  engine::Haptics::DefaultRecorder().Clear();
  World(1).TryUnlcock();
  // The player is a local object, so it is detached before the test ends and nothing can play into
  // it afterwards.
  engine::Audio::SetCurrent(nullptr);
  // Moving into the bought world clicks and pulses once.
  EXPECT_EQ(audio.Count(engine::AudioRequest::Kind::Sound, "Sound/Click"), 1);
  EXPECT_EQ(engine::Haptics::DefaultRecorder().Count(engine::HapticKind::LightImpact), 1);
  // 12000 less the price of 10000. One call both buys the world and moves into it, which is why
  // the stored index, both states and the list of bought worlds have all changed.
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 2000);
  EXPECT_EQ(m.WorldID(), 1);
  EXPECT_EQ(LocalSave::GetInt(WorldMgr::WORLD_INDEX, -1), 1);
  EXPECT_TRUE(LocalSave::GetBool("UnlockStationId1", false));
  EXPECT_EQ(States(), (std::vector<StationState>{U, I, L, L, L, L, L, L}));
  EXPECT_EQ(m.GetUnlockWorldIndexList(), (std::vector<int>{0, 1}));
  // WorldMgr hears each message before this log does, so what its handler posts comes first.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"StationInfoChange", "GoldChange -10000 2000", "StationInfoChange",
                                                 "GoldChange", "StationInfoChange", "UnlockStation",
                                                 "CreateHuman 1 true", "WorldChange 1", "StationInfoChange",
                                                 "ChooseStation 1"}));
  // The opening burst: half the cars' worth of customers, 0.3 seconds apart.
  StepSeconds(1.0f);
  // The first customer comes with the move itself and the other two after 0.3 and 0.6 seconds, so
  // one second covers all three. The true marks a customer of the burst; those called by the timer
  // carry false.
  EXPECT_EQ(log.Of(SendType::CreateHuman), (std::vector<std::string>{"CreateHuman 1 true", "CreateHuman 1 true",
                                                                      "CreateHuman 1 true"}));
}

// One condition fails at a time: grade 1 with plenty of gold, then the grade with one coin too
// few. A refusal must be silent, so no message is expected and the gold stays the same.
TEST(WorldMgr, NoUnlockWithoutTheGradeOrTheGold) {
  BootEconomy();
  CurrencyMgr::Instance().SetGold(1e9);
  MsgLog log{SendType::UnlockStation, SendType::ChooseStation, SendType::WorldChange};
  World(1).TryUnlcock();  // grade 1
  ReachGrade(50);
  CurrencyMgr::Instance().SetGold(9999);
  World(1).TryUnlcock();  // short of gold
  World(0).TryChoose();   // already current
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 9999);
  EXPECT_EQ(WorldMgr::Instance().WorldID(), 0);
}

TEST(WorldMgr, WorldChangeHandlersSeeTheNewStatesAndAWorldNotBoughtIsNeverChosen) {
  BootEconomy();
  World(2).SetIsUnlcok(true);
  WorldMgr::Instance().Refresh();
  std::vector<StationState> seen;
  Send::RegisterMsg(SendType::WorldChange, BroadcastCallBack::Function<&KeepStates>(&seen));
  Send::SendMsg(SendType::ChooseStation, 2);
  // The states are already new when WorldChange arrives: world 2 is in use and world 0 has stepped
  // back to unlocked. World 1 is still locked, because marking world 2 as bought did not touch it.
  EXPECT_EQ(seen, (std::vector<StationState>{U, L, I, L, L, L, L, L}));
  Send::UnregisterReceiver(&seen);

  LogCapture errors;
  Send::SendMsg(SendType::ChooseStation, 3);  // not bought
  // Index 12 names no world and 3 is not bought. Both are refused with one error each, and the
  // current world stays 2.
  Send::SendMsg(SendType::ChooseStation, 12);
  EXPECT_EQ(WorldMgr::Instance().WorldID(), 2);
  EXPECT_EQ(errors.Count(LogLevel::Error), 2);
}

// The links and the save are filled before the boot, so worlds 0 and 2 start as bought and world 1
// as current. Their rates differ by a factor of 1000, so a sum shows which worlds have paid.
TEST(WorldMgr, TheWorldsInTheBackgroundPayTheirSecondsEarningsEverySecond) {
  WorldLinks& links = WorldLinks::Get();
  links.timesEarn = [](int w) { return w == 0 ? 45.0 : 45000.0; };
  links.secondsEarnTimes = [](int) { return 2.0f; };
  links.vipProb = [](int) { return 0.5f; };
  LocalSave::SetBool("UnlockStationId1", true);
  LocalSave::SetBool("UnlockStationId2", true);
  LocalSave::SetInt(WorldMgr::WORLD_INDEX, 1);
  BootEconomy();
  WorldMgr::Instance().StartBattle();
  EXPECT_EQ(World(0).GetWorldSecondsEarn(), 135);  // 45 x (2 x 1.5)
  MsgLog log{SendType::GoldChange};
  Step();  // the first payment comes at once
  // World 0 pays 45 x 2 x 1.5 = 135 and world 2 pays 45000 x 2 x 1.5 = 135000. World 1 has the
  // same rate as world 2 and would add another 135000 if the current world were paid too.
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 135 + 135000);
  // Then once a second: 60 frames of 1/60 s add up to a little under 1 in single
  // precision, so a payment falls every 61st frame.
  int payments = 0;
  double last = CurrencyMgr::Instance().Gold();
  for (int frame = 0; frame < 61 * 5; ++frame) {
    Step();
    if (CurrencyMgr::Instance().Gold() != last) {
      ++payments;
      EXPECT_EQ(CurrencyMgr::Instance().Gold() - last, 135 + 135000) << frame;
      // The even spacing of 61 frames also shows that the timer starts from zero after a payment.
      // Carrying over the extra 1/60 second would bring the next one earlier.
      EXPECT_EQ(frame % 61, 60) << frame;
      last = CurrencyMgr::Instance().Gold();
    }
  }
  EXPECT_EQ(payments, 5);
  // The current world pays nothing in the background.
  EXPECT_EQ(World(1).State(), StationState::InUse);
}

TEST(WorldMgr, TheCustomerIntervalFollowsTheCustomersStatistic) {
  BootEconomy();
  struct Case {
    float customers;
    float low, high;
  };
  // Static because the lambda below captures nothing and could not reach an ordinary local
  // variable.
  static float customers = 0;
  WorldLinks::Get().customers = [](int) { return customers; };
  // The bounds fit 15 / customers, give or take 1 second, with nothing under 0.8. For 5 customers
  // that is 3 - 1 = 2 to 3 + 1 = 4; for 20 it is 0.75 + 1 = 1.75 at the top, while the bottom is
  // held at 0.8.
  const Case cases[] = {{20, 0.8f, 1.75f}, {5, 2.0f, 4.0f}, {1, 14.0f, 16.0f}};
  for (const Case& c : cases) {
    customers = c.customers;
    float lo = 1e9f, hi = -1e9f;
    // The interval is drawn at random, so many draws are needed before the smallest and largest
    // come within 0.1 of the ends, as checked below.
    for (int i = 0; i < 2000; ++i) {
      const float t = World(0).GetCreateTime();
      lo = std::min(lo, t);
      hi = std::max(hi, t);
    }
    EXPECT_GE(lo, c.low) << c.customers;
    EXPECT_LE(hi, c.high) << c.customers;
    EXPECT_LT(lo, c.low + 0.1f) << c.customers;   // the whole range is used
    EXPECT_GT(hi, c.high - 0.1f) << c.customers;
  }
  customers = 0;  // no waiting area: nobody comes
  // An infinite interval never runs out, so the timer needs no special case for a world without
  // customers.
  EXPECT_TRUE(std::isinf(World(0).GetCreateTime()));
}

// A wave of cars leaves only when somebody waits, no car is out and the last wave was reported
// done. The test removes these obstacles one at a time.
TEST(WorldMgr, TheCurrentWorldCallsCustomersAndSendsCarsWhenTheLastWaveIsDone) {
  static int waiting = 0;
  static bool carOut = false;
  WorldLinks& links = WorldLinks::Get();
  links.customers = [](int) { return 15.0f; };  // about one a second
  links.waitHumanCount = [](int) { return waiting; };
  links.hasDriveCar = [](int) { return carOut; };
  BootEconomy();
  WorldMgr::Instance().StartBattle();
  MsgLog log{SendType::CreateHuman, SendType::DriveCars};
  StepSeconds(20);
  const size_t created = log.Of(SendType::CreateHuman).size();
  // Loose limits, because the intervals are random. With 15 customers they last up to about 2
  // seconds, so 20 seconds bring around ten at the slowest.
  EXPECT_GE(created, 10u);
  EXPECT_LE(created, 40u);
  for (const auto& l : log.Of(SendType::CreateHuman)) EXPECT_EQ(l, "CreateHuman 0 false");
  EXPECT_TRUE(log.Of(SendType::DriveCars).empty());  // nobody waits

  waiting = 5;
  carOut = true;
  Step();
  EXPECT_TRUE(log.Of(SendType::DriveCars).empty());  // a car is still out
  carOut = false;
  // Two steps with the way clear still send one wave: once cars are sent, the world waits for
  // DriveChange before it sends again.
  Step();
  Step();
  // One car at Car level 0.
  EXPECT_EQ(log.Of(SendType::DriveCars), (std::vector<std::string>{"DriveCars 0 1"}));
  EXPECT_FALSE(World(0).IsFinishDrive());
  BottomDataMgr::Instance().GetDatas(0).carData->SetDataLevel(3);
  // Reports the wave as done and so releases the next. The number of cars is the Car level + 1, so
  // level 3 sends 4.
  Send::SendMsg(SendType::DriveChange, 0);
  Step();
  EXPECT_EQ(log.Of(SendType::DriveCars), (std::vector<std::string>{"DriveCars 0 1", "DriveCars 0 4"}));
}

// Covers an index above the range, one below it, a world never bought, and a valid choice that
// must be kept without a warning.
TEST(WorldMgr, ADamagedCurrentWorldFallsBackToWorldZero) {
  struct Case {
    int stored;
    bool bought;
    int current;
    bool warned;
  };
  const Case cases[] = {{9, false, 0, true}, {-1, false, 0, true}, {3, false, 0, true}, {3, true, 3, false}};
  for (const Case& c : cases) {
    // The purchase flag and the corrected index are both stored, so each case starts from an empty
    // save.
    LocalSave::DeleteAll();
    LocalSave::SetInt(WorldMgr::WORLD_INDEX, c.stored);
    if (c.bought) LocalSave::SetBool("UnlockStationId" + std::to_string(c.stored), true);
    LogCapture log;
    WorldMgr::Instance().Init();
    WorldMgr::Instance().ClearMsg();
    EXPECT_EQ(WorldMgr::Instance().WorldID(), c.current) << c.stored;
    // The corrected index is written back, so the next start finds a valid world. The default of
    // -9 is no case's value and would show a missing entry.
    EXPECT_EQ(LocalSave::GetInt(WorldMgr::WORLD_INDEX, -9), c.current) << c.stored;
    EXPECT_EQ(log.Contains(LogLevel::Warning, "is not a bought world; world 0 is used"), c.warned) << c.stored;
    EXPECT_EQ(World(c.current).State(), StationState::InUse) << c.stored;
    // Counts the worlds in use, because falling back must not leave two of them marked or none.
    int inUse = 0;
    for (StationState s : States()) inUse += s == StationState::InUse;
    EXPECT_EQ(inUse, 1) << c.stored;
  }
}

// A locked world hides its name and earnings and shows the grade it needs. Once the grade is
// reached the name and price appear, but the earnings stay hidden until it is bought.
TEST(WorldMgr, DisplayTextsByState) {
  LoadUnits();
  WorldLinks::Get().timesEarn = [](int) { return 45.0; };
  WorldLinks::Get().minuteEarnTimes = [](int) { return 40.0f; };
  BootEconomy();
  ReachGrade(25);
  const WorldInfo& usa = World(0);
  const WorldInfo& france = World(1);
  EXPECT_EQ(usa.GetWorldName(), "USA");
  // 45 x 40 = 1800 a minute, shortened with the first unit to 1.8K.
  EXPECT_EQ(usa.GetWorldEarnValue(), "$1.8K/min");
  EXPECT_EQ(france.GetWorldName(), "???");
  EXPECT_EQ(france.GetCostDes(), "Lv 50");
  EXPECT_EQ(france.GetWorldEarnValue(), "???");
  EXPECT_EQ(france.GetIconName(true), "flag_Lock");
  EXPECT_EQ(france.GetIconName(false), "flag_France");
  // Grades start at 1, so the progress is (25 - 1) / (50 - 1), about 0.49. Counting from 0 would
  // give 50%.
  EXPECT_FLOAT_EQ(france.GetUnlcokProgress(), 24.0f / 49.0f);
  EXPECT_EQ(france.GetUnlockProgressDes(), "Unlock 49%");
  ReachGrade(50);
  EXPECT_EQ(france.GetWorldName(), "France");
  EXPECT_EQ(france.GetCostDes(), "$10.0K");
  EXPECT_EQ(france.GetWorldEarnValue(), "???");
  EXPECT_EQ(World(2).GetCostDes(), "Lv 100");
  EXPECT_EQ(france.GetUnlockProgressDes(), "Unlock 100%");
}

// The English word is the key for each part of a text, so the translated pieces are put together
// around the numbers. The unit letter K is the same in both languages.
TEST(WorldMgr, DisplayTextsInTheCurrentLanguage) {
  LoadUnits();
  testing::GermanText("France", "Frankreich");
  testing::GermanText("Lv", "Stufe");
  testing::GermanText("min", "Min.");
  testing::GermanText("Unlock", "Freischalten");
  WorldLinks::Get().timesEarn = [](int) { return 45.0; };
  WorldLinks::Get().minuteEarnTimes = [](int) { return 40.0f; };
  BootEconomy();
  SettingsMgr::Instance().SetCurLang(Language::German);
  ReachGrade(25);
  EXPECT_EQ(World(1).GetCostDes(), "Stufe 50");
  EXPECT_EQ(World(1).GetUnlockProgressDes(), "Freischalten 49%");
  EXPECT_EQ(World(0).GetWorldEarnValue(), "$1.8K/Min.");
  EXPECT_EQ(World(0).GetWorldName(), "USA");  // no row: the key itself
  ReachGrade(50);
  EXPECT_EQ(World(1).GetWorldName(), "Frankreich");
  // Puts the shared language setting back so that later tests read English texts.
  SettingsMgr::Instance().SetCurLang(Language::English);
}

TEST(WorldMgr, TheMinimumCarCountOfAWorld) {
  BootEconomy();
  // The struct is a copy, but its members point at the world's own records, so the levels set
  // through it below reach WorldMgr's calculation.
  BottomDatas d = BottomDataMgr::Instance().GetDatas(2);
  EXPECT_EQ(WorldMgr::Instance().GetWorldCarMinCount(2), 4);  // 60 / (15 / 1) x 1
  d.speedData->SetDataLevel(10);                              // speed 1.5
  d.carData->SetDataLevel(4);                                 // 5 cars
  // 60 / (15 / 1.5) = 6 for one car's worth, times 5 cars = 30.
  EXPECT_EQ(WorldMgr::Instance().GetWorldCarMinCount(2), 30);
}

// Only the first close switches automatic closing off, and that it happened is stored. After the
// setting is turned on again by hand, a second close leaves it on.
TEST(WorldMgr, TheStationWindowsFirstCloseTurnsAutoCloseOff) {
  BootEconomy();
  WorldMgr& m = WorldMgr::Instance();
  EXPECT_TRUE(m.IsAutoClose());
  EXPECT_FALSE(m.IsMapClose());
  Send::SendMsg(SendType::CloseStationWin);
  EXPECT_FALSE(m.IsAutoClose());
  EXPECT_TRUE(m.IsMapClose());
  EXPECT_TRUE(LocalSave::GetBool(WorldMgr::SAVE_CLOSE_WIN_KEY, false));
  m.SetIsAutoClose(true);
  Send::SendMsg(SendType::CloseStationWin);
  EXPECT_TRUE(m.IsAutoClose());
}

}  // namespace
}  // namespace lapyard
