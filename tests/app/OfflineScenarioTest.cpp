// The gold of the time away as a player meets it: the collect window on a return and at the
// start of play, one payment for one offer, across restarts of the real program, and a
// crash that does not pay the time already played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/LocalSave.h"
#include "core/save/Util.h"
#include "app/ScriptWords.h"
#include "core/tool/ToolMgr.h"
#include "economy/OfflineMgr.h"
#include "ui/CollectWindow.h"
#include "ui/WindowMgr.h"
#include "support/GameHarness.h"
#include "support/ProfileRuns.h"
#include "support/RunProgram.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"

namespace lapyard {
namespace {

namespace fs = std::filesystem;
using testing::GameHarness;
using testing::RunConsole;
using testing::ScriptRun;

// The numbers of the answers to `get NAME` ("gold = 12"), in order.
std::vector<double> Values(const ScriptRun& r, const std::string& name) {
  std::vector<double> out;
  const std::string prefix = name + " = ";
  for (const std::string& l : r.lines) {
    if (l.rfind(prefix, 0) == 0) out.push_back(std::stod(l.substr(prefix.size())));
  }
  return out;
}

TEST(OfflineScenario, AReturnAfterThreeHoursOffersTheGoldOnceInTheCollectWindow) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  const ScriptRun r = RunConsole(h,
                                 "get offline\n"
                                 "focus lost\n"
                                 "clock advance 10800\n"
                                 "focus gained\n"
                                 "advance 1.5\n"
                                 "expect window CollectWindow open\n"
                                 "get offline\n"
                                 "get ui CollectWindow/Root/BG/txtTitle\n"
                                 "get ui CollectWindow/Root/img/gold/txtGold\n"
                                 "get gold\n"
                                 "tap CollectWindow/Root/btnCollect2\n"
                                 "get gold\n"
                                 "expect window CollectWindow closed\n"
                                 "get offline\n"
                                 "collect offline\n"
                                 // Focus back again without leaving: no time away, no window.
                                 "focus gained\n"
                                 "advance 1.5\n"
                                 "expect window CollectWindow closed\n");
  ASSERT_EQ(r.code, 0) << r.Failures();
  const std::vector<double> offline = Values(r, "offline");
  ASSERT_EQ(offline.size(), 3u);
  EXPECT_EQ(offline[0], 0);
  EXPECT_EQ(offline[2], 0);
  // Three hours at the shipped tiers (100, 90, 80) of a minute's earnings at 7.5 %.
  const double offered = offline[1];
  EXPECT_GE(offered, OfflineMgr::kMinPay);
  EXPECT_TRUE(r.Has("ui CollectWindow/Root/BG/txtTitle = shown \"Welcome back\" not pressable"));
  EXPECT_TRUE(r.Has("ui CollectWindow/Root/img/gold/txtGold = shown \"+" + ToolMgr::ACNum(offered, false, 3) +
                    "\" not pressable"));
  const std::vector<double> gold = Values(r, "gold");
  ASSERT_EQ(gold.size(), 2u);
  EXPECT_NEAR(gold[1] - gold[0], offered, 1.0);
  EXPECT_TRUE(r.Has("collect offline: nothing waiting, gold " + script::NumberText(gold[1])));
}

TEST(OfflineScenario, TheConsoleCollectPaysTheMultiplierOnceAndClosesTheWindow) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  const ScriptRun r = RunConsole(h,
                                 "focus lost\n"
                                 "clock advance 36000\n"
                                 "focus gained\n"
                                 "advance 1.5\n"
                                 "get offline\n"
                                 "get gold\n"
                                 "collect offline 3\n"
                                 "get gold\n"
                                 "expect window CollectWindow closed\n"
                                 "expect offline 0\n");
  ASSERT_EQ(r.code, 0) << r.Failures();
  const std::vector<double> offline = Values(r, "offline");
  const std::vector<double> gold = Values(r, "gold");
  ASSERT_EQ(offline.size(), 1u);
  ASSERT_EQ(gold.size(), 2u);
  EXPECT_NEAR(gold[1] - gold[0], 3 * offline[0], 1.0);
}

// The level button's window asked for while the reward for time away is on screen: the
// reward stays and is paid, the level-up is collected afterwards.
TEST(OfflineScenario, ALevelUpAskedForMeanwhileDoesNotTakeTheOffersPlace) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  const ScriptRun r = RunConsole(h,
                                 "post AddExp d:200\n"
                                 "focus lost\n"
                                 "clock advance 10800\n"
                                 "focus gained\n"
                                 "advance 1.5\n"
                                 "post OpenLevelCollect\n"
                                 "advance 1.5\n"
                                 "expect ui CollectWindow/Root/BG/txtTitle text \"Welcome back\"\n"
                                 "get offline\n"
                                 "get gold\n"
                                 "tap CollectWindow/Root/btnCollect2\n"
                                 "get gold\n"
                                 "expect offline 0\n"
                                 "expect grade 1\n"
                                 "post OpenLevelCollect\n"
                                 "advance 1.5\n"
                                 "expect ui CollectWindow/Root/BG/txtTitle text Upgrade\n"
                                 "tap CollectWindow/Root/btnCollect2\n"
                                 "expect grade 2\n");
  ASSERT_EQ(r.code, 0) << r.Failures();
  const std::vector<double> offline = Values(r, "offline");
  const std::vector<double> gold = Values(r, "gold");
  ASSERT_EQ(offline.size(), 1u);
  ASSERT_EQ(gold.size(), 2u);
  EXPECT_NEAR(gold[1] - gold[0], offline[0], 1.0);
}

struct BadCollect {
  const char* line;
  const char* answer;
};

void PrintTo(const BadCollect& c, std::ostream* os) { *os << c.line; }

class OfflineConsole : public ::testing::TestWithParam<BadCollect> {};

TEST_P(OfflineConsole, ABadCollectLineStopsTheScriptWithItsReason) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  const ScriptRun r = RunConsole(h, std::string(GetParam().line) + "\n");
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.Has(GetParam().answer)) << ::testing::PrintToString(r.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OfflineConsole,
    ::testing::Values(BadCollect{"collect", "line 1: usage: collect offline [MUL]"},
                      BadCollect{"collect gold", "line 1: usage: collect offline [MUL]"},
                      BadCollect{"collect offline 0", "line 1: collect offline needs a multiplier from 1 to 100, not '0'"},
                      BadCollect{"collect offline x3",
                                 "line 1: collect offline needs a multiplier from 1 to 100, not 'x3'"},
                      BadCollect{"collect offline 3 4", "line 1: usage: collect offline [MUL]"}));

// The autosave stores the moment with the rest: a run that ends without its quit is paid,
// at the next start, only the time since that save.
TEST(OfflineScenario, ACrashAfterMinutesOfPlayPaysNoneOfThemAsTimeAway) {
  GameHarness h;
  // Back from a long time away: collected at once, so the measurement starts at the start.
  LocalSave::SetLong(OfflineMgr::LAST_SAVE_TIME, h.clock.UtcMicros() / 1000000 - 86400);
  ASSERT_TRUE(h.StartUp());
  const ScriptRun r = RunConsole(h,
                                 "expect window CollectWindow open\n"
                                 "advance 1.5\n"
                                 "tap CollectWindow/Root/btnCollect2\n"
                                 "advance 200\n");
  ASSERT_EQ(r.code, 0) << r.Failures();
  ASSERT_GT(h.store.flushes, 0);
  const int64_t now = h.clock.UtcMicros() / 1000000;
  int64_t stored = 0;
  ASSERT_TRUE(Util::TryLongParse(h.store.mem.GetString(OfflineMgr::LAST_SAVE_TIME, ""), stored));
  EXPECT_GE(stored, now - 31);

  // The crash: no quit, and the next run starts from what the store holds.
  WindowMgr::Instance().CloseWindow<CollectWindow>();
  OfflineMgr::Instance().Clear();
  OfflineMgr restarted;
  restarted.Init();
  restarted.StartBattle();
  EXPECT_FALSE(restarted.isWaitReward);
  EXPECT_EQ(restarted.TotalMoney(), 0);
  restarted.Clear();
}

// Three runs of the program on one profile: left three hours ago, collected at the start
// of the second run, nothing to collect in the third.
class OfflineProgram : public ::testing::Test, public testing::ProfileRuns {
 protected:
  static std::vector<double> Numbers(const std::string& out, const std::string& name) {
    std::vector<double> found;
    const std::string prefix = name + " = ";
    for (size_t at = out.find(prefix); at != std::string::npos; at = out.find(prefix, at + 1)) {
      if (at == 0 || out[at - 1] == '\n') found.push_back(std::stod(out.substr(at + prefix.size())));
    }
    return found;
  }
};

TEST_F(OfflineProgram, AnOfferCollectedIsNotOfferedAgainAfterARestart) {
  // The quit stores its moment under the clock set back: the next start is three hours on.
  const testing::ProgramRun left = RunOnProfile("clock advance -10800\nquit\n");
  ASSERT_EQ(left.code, 0) << left.out;
  const testing::ProgramRun back = RunOnProfile(
      "expect window CollectWindow open\n"
      "advance 1.5\n"
      "get offline\n"
      "get gold\n"
      "tap CollectWindow/Root/btnCollect2\n"
      "get gold\n"
      "expect offline 0\n"
      "quit\n"
      "get gold\n");
  ASSERT_EQ(back.code, 0) << back.out;
  const std::vector<double> offered = Numbers(back.out, "offline");
  const std::vector<double> gold = Numbers(back.out, "gold");
  ASSERT_EQ(offered.size(), 1u);
  ASSERT_EQ(gold.size(), 3u);
  EXPECT_GE(offered[0], OfflineMgr::kMinPay);
  EXPECT_NEAR(gold[1] - gold[0], offered[0], 1.0);

  const testing::ProgramRun again = RunOnProfile("expect window CollectWindow closed\nexpect offline 0\nget gold\nquit\n");
  ASSERT_EQ(again.code, 0) << again.out;
  const std::vector<double> goldAgain = Numbers(again.out, "gold");
  ASSERT_EQ(goldAgain.size(), 1u);
  // The purse as the quit left it, give or take the earnings of the frames before the look.
  EXPECT_NEAR(goldAgain[0], gold[2], offered[0] / 4);
}

}  // namespace
}  // namespace lapyard
