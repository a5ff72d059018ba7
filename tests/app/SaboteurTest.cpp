// The saboteur in a whole game: its visits with the tuning on and none by default, the
// ways it is sent away, the cars' slow-down, and a damaged road across a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/SaboteurMgr.h"
#include "core/save/LocalSave.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "ui/BaseWindow.h"
#include "core/tuning/JsonMgr.h"
#include "station/CarLinks.h"
#include "support/GameHarness.h"
#include "support/RunProgram.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::Recorder;
using testing::RunConsole;
using testing::ScriptRun;

void UseTuning(const std::string& json) {
  test::TempDir dir;
  test::WriteFile(dir / "tuning.json", json);
  ASSERT_TRUE(JsonMgr::Instance().LoadFile(dir / "tuning.json"));
}

constexpr const char* kSaboteurOn = R"({"saboteur_enable": true})";

SaboteurState State() { return SaboteurMgr::Instance().CurSaboteurInfo()->CurState(); }

struct Booted {
  Booted() { EXPECT_TRUE(h.StartUp()); }
  // Play at the harness's fixed step.
  void Seconds(double seconds) {
    const long frames = std::lround(seconds * 60.0);
    for (long i = 0; i < frames; ++i) h.game->Frame();
  }
  // A script ends the run (it quits the game), so it comes last.
  ScriptRun Run(const std::string& script) {
    ScriptRun r = RunConsole(h, script);
    EXPECT_EQ(r.code, 0) << r.Failures();
    return r;
  }
  GameHarness h;
};

const SaboteurInfo& Info() { return *SaboteurMgr::Instance().CurSaboteurInfo(); }

bool Shown(std::string_view path) {
  const engine::GameObject* o = nullptr;
  if (BaseWindow* main = WindowMgr::Instance().GetWindow("MainWindow")) o = main->gameObject().Find(path);
  return o && o->activeInHierarchy();
}

TEST(Saboteur, ComesAfterItsTipRunsWaitsAndSlowsTheCarsUntilTheDamageEnds) {
  Booted g;
  UseTuning(kSaboteurOn);
  GradeMgr::Instance().SetCurGrade(5);
  Recorder rec;
  rec.Hear({SendType::ShowSaboteur, SendType::SaboteurDestorySuccess, SendType::HideSaboteur,
            SendType::ClearSaboteur});
  WindowMgr& windows = WindowMgr::Instance();
  g.Seconds(74.9);
  EXPECT_FALSE(windows.IsOpen("TipSaboteurWindow"));
  g.Seconds(0.2);
  ASSERT_TRUE(windows.IsOpen("TipSaboteurWindow"));
  // The tip holds the first visit for as long as it is open.
  g.Seconds(30);
  EXPECT_EQ(State(), SaboteurState::None);
  EXPECT_TRUE(rec.With("msg").empty());
  windows.CloseWindow("TipSaboteurWindow");
  EXPECT_EQ(State(), SaboteurState::Move);
  EXPECT_EQ(rec.With("msg"), std::vector<std::string>{"msg ShowSaboteur"});
  // Five seconds along its path, then fifteen of countdown; the cars keep their speed.
  g.Seconds(4.9);
  EXPECT_EQ(State(), SaboteurState::Move);
  g.Seconds(0.2);
  EXPECT_EQ(State(), SaboteurState::Wait);
  EXPECT_FLOAT_EQ(CarLinks::Get().DestorySpeed(), 1.0f);
  const glm::vec3 end = Info().CurSaboteurData().position;
  g.Seconds(14.8);
  EXPECT_EQ(State(), SaboteurState::Wait);
  EXPECT_FALSE(Shown("Root/BottomPanel/btnRepair"));
  g.Seconds(0.3);
  ASSERT_EQ(State(), SaboteurState::Destory);
  EXPECT_EQ(Info().CurSaboteurData().position, end) << "it waited at its end";
  EXPECT_FLOAT_EQ(CarLinks::Get().DestorySpeed(), 0.75f);
  EXPECT_EQ(rec.With("msg"), (std::vector<std::string>{"msg ShowSaboteur", "msg SaboteurDestorySuccess",
                                                       "msg HideSaboteur"}));
  g.Seconds(1);
  EXPECT_TRUE(Shown("Root/BottomPanel/btnRepair"));
  const float left = Info().DestoryTime();
  EXPECT_GT(left, 88.0f);
  EXPECT_LT(left, 89.0f);
  g.Seconds(left - 0.1f);
  EXPECT_EQ(State(), SaboteurState::Destory);
  EXPECT_FLOAT_EQ(CarLinks::Get().DestorySpeed(), 0.75f);
  g.Seconds(0.2);
  EXPECT_EQ(State(), SaboteurState::None);
  EXPECT_FLOAT_EQ(CarLinks::Get().DestorySpeed(), 1.0f);
  EXPECT_EQ(rec.With("msg").back(), "msg ClearSaboteur");
  g.Seconds(1);
  EXPECT_FALSE(Shown("Root/BottomPanel/btnRepair"));
  // The tip is shown once: the next visit comes straight after its interval.
  g.Seconds(73.5);
  EXPECT_EQ(State(), SaboteurState::None);
  g.Seconds(1);
  EXPECT_EQ(State(), SaboteurState::Move);
  EXPECT_FALSE(windows.IsOpen("TipSaboteurWindow"));
}

TEST(Saboteur, TheConsoleFollowsAVisitAndItsTipIsClosedByItsButton) {
  Booted g;
  UseTuning(kSaboteurOn);
  const ScriptRun r = g.Run(
      "set grade 5\nexpect saboteur \"None 75\"\nadvance 74.9\nexpect saboteur \"None 1\"\nadvance 0.2\n"
      "expect saboteur \"None tip\"\ntap TipSaboteurWindow/Root/btnClose\nexpect saboteur \"Move 5\"\nadvance 4.9\n"
      "expect saboteur \"Move 1\"\nadvance 0.2\nexpect saboteur \"Wait 15\"\nadvance 15\nexpect saboteur \"Destory 90\"\n"
      "advance 1\nexpect ui Root/BottomPanel/btnRepair pressable\n");
  EXPECT_EQ(r.code, 0);
}

// Off by the default tuning whatever the level, and below its level when switched on.
class SaboteurAway : public ::testing::TestWithParam<std::pair<const char*, int>> {};

TEST_P(SaboteurAway, NoVisit) {
  Booted g;
  UseTuning(GetParam().first);
  Recorder rec;
  rec.Hear({SendType::ShowSaboteur});
  g.Run("set grade " + std::to_string(GetParam().second) + "\nadvance 300\nexpect saboteur \"None off\"\n"
        "expect window TipSaboteurWindow closed\n");
  EXPECT_TRUE(rec.With("msg").empty());
  EXPECT_FLOAT_EQ(CarLinks::Get().DestorySpeed(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Saboteur, SaboteurAway,
                         ::testing::Values(std::pair{"{}", 30}, std::pair{kSaboteurOn, 4},
                                           std::pair{R"({"saboteur_enable": true, "saboteur_level": 8})", 7}));

// How it is sent away: a tap while it runs or waits, the repair advert while the road is
// damaged, the super manager while it waits. Each ends the visit and any slow-down, and the
// next visit comes a whole interval later.
struct Away {
  const char* name;
  const char* reach;  // from the start of its run
  const char* send;
  const char* after;  // what the script says right after
};

class SaboteurSentAway : public ::testing::TestWithParam<Away> {};

TEST_P(SaboteurSentAway, EndsTheVisitAndTheSlowDown) {
  const Away& a = GetParam();
  Booted g;
  UseTuning(kSaboteurOn);
  GradeMgr::Instance().SetCurGrade(5);
  CurrencyMgr::Instance().SetDiamond(0);
  SaboteurMgr::Instance().SetIsTipSaboteur(false);
  g.Seconds(75.1);
  ASSERT_EQ(State(), SaboteurState::Move);
  const ScriptRun r = g.Run(std::string(a.reach) + a.send);
  EXPECT_TRUE(r.Has(a.after)) << a.name;
  EXPECT_EQ(State(), SaboteurState::None);
  EXPECT_FLOAT_EQ(CarLinks::Get().DestorySpeed(), 1.0f);
  // The interval starts again from the send-off (the advert took some of it).
  const float left = SaboteurMgr::Instance().curShowTime;
  EXPECT_GT(left, 60.0f);
  EXPECT_LE(left, 75.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Saboteur, SaboteurSentAway,
    ::testing::Values(Away{"TapWhileRunning", "advance 2\n", "saboteur tap\n", "saboteur tap: chased away"},
                      Away{"TapWhileWaiting", "advance 10\n", "saboteur tap\n", "saboteur tap: chased away"},
                      Away{"RepairAdvert", "advance 25\n",
                           "tap Root/BottomPanel/btnRepair\nadvance 1\nexpect ui RepairSaboteurWindow/Root/btnRepair "
                           "pressable\ntap RepairSaboteurWindow/Root/btnRepair\nadvance 12\n",
                           "expect ui RepairSaboteurWindow/Root/btnRepair pressable: ok"},
                      Away{"SuperManager", "advance 4.7\n", "buy manager\nadvance 0.2\n",
                           "buy manager: free, 60 s left, diamonds 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// The repair needs an advert: its button is locked while none can be had, and an advert
// that fails mends nothing.
TEST(Saboteur, TheRepairWaitsForAnAdvertThatPlays) {
  Booted g;
  UseTuning(kSaboteurOn);
  GradeMgr::Instance().SetCurGrade(5);
  SaboteurMgr::Instance().SetIsTipSaboteur(false);
  g.Seconds(96);
  ASSERT_EQ(State(), SaboteurState::Destory);
  g.Run("ads loading\ntap Root/BottomPanel/btnRepair\nadvance 1\n"
        "expect ui RepairSaboteurWindow/Root/btnRepair \"not pressable\"\nads fail\nadvance 1\n"
        "tap RepairSaboteurWindow/Root/btnRepair\nadvance 10\nexpect window RepairSaboteurWindow closed\n");
  EXPECT_EQ(State(), SaboteurState::Destory);
  EXPECT_FLOAT_EQ(CarLinks::Get().DestorySpeed(), 0.75f);
}

TEST(Saboteur, ATapOnADamagedRoadMendsNothing) {
  Booted g;
  UseTuning(kSaboteurOn);
  GradeMgr::Instance().SetCurGrade(5);
  SaboteurMgr::Instance().SetIsTipSaboteur(false);
  g.Seconds(96);
  ASSERT_EQ(State(), SaboteurState::Destory);
  const ScriptRun r = g.Run("saboteur tap\npost ClickSaboteur\n");
  EXPECT_TRUE(r.Has("saboteur tap: nothing to tap (Destory)"));
  EXPECT_EQ(State(), SaboteurState::Destory);
}

TEST(Saboteur, TheTipWindowClosedAnyWayLetsTheFirstVisitCome) {
  Booted g;
  UseTuning(kSaboteurOn);
  GradeMgr::Instance().SetCurGrade(5);
  g.Seconds(76);
  ASSERT_TRUE(WindowMgr::Instance().IsOpen("TipSaboteurWindow"));
  // As a change of game state closes the windows.
  WindowMgr::Instance().CloseWindow("TipSaboteurWindow");
  g.Seconds(1);
  EXPECT_EQ(State(), SaboteurState::Move);
}

TEST(Saboteur, TheSlowDownKeepsTheCarsMovingWhateverTheTuningSays) {
  struct Case {
    float slow;
    float kept;
  };
  Booted g;
  for (const Case& c : {Case{0.25f, 0.75f}, Case{0.0f, 1.0f}, Case{1.0f, 0.0f}}) {
    UseTuning(R"({"saboteur_slowspeed": )" + std::to_string(c.slow) + "}");
    LocalSave::SetFloat(SaboteurInfo::SABOTEUR_DESTORY_TIME, 10.0f);
    SaboteurMgr::Instance().CurSaboteurInfo()->SetDestoryTime(10.0f);
    const float speed = CarLinks::Get().DestorySpeed();
    if (c.kept > 0) {
      EXPECT_FLOAT_EQ(speed, c.kept) << c.slow;
    }
    EXPECT_GT(speed, 0.0f) << c.slow;
    EXPECT_LE(speed, 1.0f) << c.slow;
  }
}

// A real restart: the damage goes on with the time that was left; a saboteur that was only
// waiting is not brought back.
TEST(Saboteur, ADamagedRoadSurvivesARestartAndAWaitingSaboteurDoesNot) {
  test::TempDir dir;
  test::WriteFile(dir / "tuning.json", kSaboteurOn);
  test::WriteFile(dir / "first.script",
                  "set grade 5\nadvance 76\ntap TipSaboteurWindow/Root/btnClose\nadvance 50.5\n"
                  "expect saboteur \"Destory 60\"\n");
  // The repair is offered again at once.
  test::WriteFile(dir / "second.script",
                  "expect saboteur \"Destory 60\"\nadvance 30\nexpect saboteur \"Destory 30\"\n"
                  "expect ui Root/BottomPanel/btnRepair pressable\n");
  // The damage's last 30 s, a whole interval, and the run and two seconds of the wait.
  test::WriteFile(dir / "waiting.script", "advance 112\nexpect saboteur \"Wait 13\"\n");
  test::WriteFile(dir / "after.script", "expect saboteur \"None 75\"\nexpect pref SABOTEUR_DESTORY_TIME 0\n");
  const std::string common = "--headless --profile " + (dir / "p").string() + " --tuning " + (dir / "tuning.json").string();
  for (const char* script : {"first", "second", "waiting", "after"}) {
    const testing::ProgramRun run =
        testing::RunProgram(common + " --script " + (dir / (std::string(script) + ".script")).string(),
                            testing::Stderr::Dropped);
    EXPECT_EQ(run.code, 0) << script << "\n" << run.out;
  }
}

}  // namespace
}  // namespace lapyard
