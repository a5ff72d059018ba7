// The player level: experience gains with and without the bonus, the cumulative maximum,
// the level-up collect that pays once per grade, the super manager's level-up, the first-run
// analytics event and the repair of a damaged maximum.
#include "economy/GradeMgr.h"

#include <gtest/gtest.h>

#include "core/economy/EconomyFixture.h"
#include "core/save/LocalSave.h"
#include "engine/base/Log.h"
#include "services/SDKBundle.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::BootEconomy;
using testing::MsgLog;

// World 0 earns 1000 a lap at 5 laps a minute: a level-up offers 5000 x 0.02f.
void EarnFiveThousandAMinute() {
  WorldLinks& links = WorldLinks::Get();
  links.timesEarn = [](int w) { return w == 0 ? 1000.0 : 0.0; };
  links.minuteEarnTimes = [](int w) { return w == 0 ? 5.0f : 0.0f; };
}

// Fills exactly to the maximum of the moment, so it works at whatever grade a test has reached;
// reaching the maximum is enough for a level-up, nothing has to exceed it.
void FillExperience() {
  GradeMgr& g = GradeMgr::Instance();
  g.SetCurExp(g.MaxExp());
}

TEST(GradeMgr, AFirstRunStartsAtGradeOneAndSendsTheLevelEventOnce) {
  BootEconomy();
  GradeMgr& g = GradeMgr::Instance();
  EXPECT_EQ(g.CurGrade(), 1);
  EXPECT_EQ(g.CurExp(), 0);
  EXPECT_EQ(g.MaxExp(), 130);
  EXPECT_FLOAT_EQ(g.GradeProgress(), 0);
  // The fallback is false, so a true here can only come from the save: Init has stored the flag.
  EXPECT_TRUE(LocalSave::GetBool(GradeMgr::FIRST_LOG_GRADE, false));
  ASSERT_EQ(SDKBundle::Events().size(), 1u);
  EXPECT_EQ(SDKBundle::Events()[0].DesignIds(), (std::vector<std::string>{"level:1"}));

  g.ClearMsg();
  g.Init();  // a later start: the flag is set
  // The event list is not cleared in between, so a size still at 1 means the second Init sent
  // nothing.
  EXPECT_EQ(SDKBundle::Events().size(), 1u);
}

TEST(GradeMgr, ExperienceGainsAddOnePointSixTimesTheBonus) {
  BootEconomy();
  GradeMgr& g = GradeMgr::Instance();
  MsgLog log{SendType::CanGradeUp, SendType::ExpChange};
  Send::SendMsg(SendType::AddExp, 50.0);
  // The factor is the single-precision 1.6f widened to double, so 50 gives about 80.0000012; a
  // plain 1.6 would miss by more than EXPECT_DOUBLE_EQ allows.
  EXPECT_DOUBLE_EQ(g.CurExp(), 50.0 * static_cast<double>(1.6f));
  EXPECT_EQ(LocalSave::GetDouble(GradeMgr::CUR_EXP_NAME, -1), g.CurExp());
  // 80 of 130 is 0.61538464, and the trailing f shows that the argument is a float. Below the
  // maximum no CanGradeUp is sent.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"ExpChange 0.61538464f"}));

  WorldLinks::Get().expBonus = [] { return 2.0f; };
  g.SetCurExp(0);
  log.lines.clear();
  Send::SendMsg(SendType::AddExp, 100.0);
  // 100 x 1.6 x the bonus of 2 = 320.
  EXPECT_NEAR(g.CurExp(), 320, 1e-4);
  EXPECT_EQ(log.Of(SendType::CanGradeUp).size(), 1u);  // 320 of 130: full, and it keeps counting
  Send::SendMsg(SendType::AddExp, 100.0);
  EXPECT_NEAR(g.CurExp(), 640, 1e-3);
  EXPECT_EQ(log.Of(SendType::CanGradeUp).size(), 2u);

  LogCapture errors;
  Send::SendMsg(SendType::AddExp, std::numeric_limits<double>::quiet_NaN());
  Send::SendMsg(SendType::AddExp, std::numeric_limits<double>::infinity());
  // Experience only grows: a negative gain would be saved and restored as it stands.
  Send::SendMsg(SendType::AddExp, -5.0);
  // Finite, so it has to be refused for its sign. The error quotes the gain as sent; multiplied by
  // 3.2 it would no longer fit a double.
  Send::SendMsg(SendType::AddExp, -1e308);
  EXPECT_NEAR(g.CurExp(), 640, 1e-3);
  EXPECT_NEAR(LocalSave::GetDouble(GradeMgr::CUR_EXP_NAME, -1), 640, 1e-3);
  // One error for each refused gain: NaN, infinity, -5 and -1e308. Neither the value in memory nor
  // the saved one has moved.
  EXPECT_EQ(errors.Count(LogLevel::Error), 4);
  EXPECT_TRUE(errors.Contains(LogLevel::Error, "an experience gain of -1e+308 is negative and is ignored"));
}

TEST(GradeMgr, EachLevelUpRaisesTheMaximumByTheStepOfTheNewGrade) {
  BootEconomy();
  GradeMgr& g = GradeMgr::Instance();
  // The maxima of grades 2 to 10, each the one before plus a step: 130 + 1210 = 1340, then 1340 +
  // 4990 = 6330. The steps do not rise steadily: grade 4 adds 19570, grade 5 only 1030.
  const double maxima[] = {1340, 6330, 25900, 26930, 28140, 32050, 45140, 89010, 90940};
  int grade = 1;
  for (double expected : maxima) {
    // About 16 million after the factor, more than any maximum in the list, so one gain is enough
    // for each grade. The surplus is dropped, hence the 0 below.
    Send::SendMsg(SendType::AddExp, 1e7);
    g.TryGradeUp();
    ++grade;
    EXPECT_EQ(g.CurGrade(), grade);
    EXPECT_EQ(g.CurExp(), 0);
    EXPECT_EQ(g.MaxExp(), expected) << "grade " << grade;
    EXPECT_EQ(LocalSave::GetInt(GradeMgr::GRADE, 0), grade);
    EXPECT_EQ(LocalSave::GetDouble(GradeMgr::MAX_EXP_NAME, 0), expected);
  }

  // From grade 50 on the steps are a thousand times larger (grade / 50 = 1).
  g.SetCurGrade(49);
  // Only the difference is checked, so the result does not depend on the maximum that the jump to
  // grade 49 leaves behind.
  const double before = g.MaxExp();
  FillExperience();
  g.TryGradeUp();
  EXPECT_EQ(g.MaxExp() - before, 9900130);
}

TEST(GradeMgr, CollectingDropsTheSurplusAndPaysTheOfferOnce) {
  BootEconomy();
  EarnFiveThousandAMinute();
  GradeMgr& g = GradeMgr::Instance();
  CurrencyMgr& c = CurrencyMgr::Instance();
  // 0.02f widened to double is slightly below 0.02, so the offer is 99.99999776482582, the amount
  // that GoldChange carries below, while the purse shows 100.
  EXPECT_DOUBLE_EQ(g.GetColletGold(), 5000 * 0.019999999552965164);

  // 20 above the maximum of 130; they are lost at the level-up and not carried into grade 2.
  g.SetCurExp(150);
  // The first start has already sent its level event; without this the indexes below would be off
  // by one.
  SDKBundle::ClearEvents();
  MsgLog log{SendType::GradeChange, SendType::GoldChange};
  Send::SendMsg(SendType::GradeUpClick, 1);
  EXPECT_EQ(g.CurGrade(), 2);
  EXPECT_EQ(g.CurExp(), 0);
  EXPECT_EQ(g.MaxExp(), 1340);
  EXPECT_EQ(c.Gold(), 100);
  // Paid first, then the level-up.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"GoldChange 99.99999776482582 100", "GoldChange", "GradeChange 1 2"}));
  ASSERT_EQ(SDKBundle::Events().size(), 2u);
  // Levelkey names the grade reached, LevelReward the grade that was left.
  EXPECT_EQ(SDKBundle::Events()[0].DesignIds(),
            (std::vector<std::string>{"level:Levelkey:2", "level:LevelReward:1"}));
  EXPECT_EQ(SDKBundle::Events()[1].name, "level_Total_Count");

  // A second click for the same grade pays nothing.
  Send::SendMsg(SendType::GradeUpClick, 3);
  // The first collect left 0 of 1340, so no level-up is due. The refused click does not leave its
  // 3 in mul either.
  EXPECT_EQ(c.Gold(), 100);
  EXPECT_EQ(g.CurGrade(), 2);
  EXPECT_EQ(g.mul, 1);

  // The advertisement's triple reward.
  FillExperience();
  Send::SendMsg(SendType::GradeUpClick, 3);
  // 100 held + 3 x 100 offered = 400.
  EXPECT_EQ(c.Gold(), 400);
  EXPECT_EQ(g.CurGrade(), 3);
  // Index 2 follows the two events of the first collect, so the refused click sent none.
  EXPECT_EQ(SDKBundle::Events()[2].DesignIds(),
            (std::vector<std::string>{"level:Levelkey:3", "level:LevelReward:2"}));
}

TEST(GradeMgr, TheSuperManagersLevelUpMeansTheOpenWindowNoLongerPays) {
  BootEconomy();
  EarnFiveThousandAMinute();
  GradeMgr& g = GradeMgr::Instance();
  MsgLog log{SendType::SuperMgrClickLevel, SendType::GradeChange};
  g.AutoRunData();  // not enough experience
  EXPECT_TRUE(log.lines.empty());

  FillExperience();
  g.AutoRunData();
  EXPECT_EQ(g.CurGrade(), 2);
  // The grade has already changed when SuperMgrClickLevel goes out, so its receivers find the new
  // grade.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"GradeChange 1 2", "SuperMgrClickLevel"}));
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 100);

  // The automatic level-up emptied the experience, so this late click finds nothing to collect and
  // the 100 is not paid twice.
  Send::SendMsg(SendType::GradeUpClick, 1);  // the collect window opened before
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 100);
  EXPECT_EQ(g.CurGrade(), 2);
}

TEST(GradeMgr, ADamagedMaximumIsRepairedToTheFirstMaximum) {
  const char* stored[] = {"-500", "0", "rubbish"};
  for (const char* text : stored) {
    // Written as text, because a number setter could not store "rubbish".
    LocalSave::SetString(GradeMgr::MAX_EXP_NAME, text);
    // Has to exist before Init, which logs the warning while it reads the save.
    LogCapture log;
    GradeMgr::Instance().Init();
    GradeMgr::Instance().ClearMsg();
    EXPECT_EQ(GradeMgr::Instance().MaxExp(), 130) << text;
    // The repair is written back to the save, not just held in memory.
    EXPECT_EQ(LocalSave::GetDouble(GradeMgr::MAX_EXP_NAME, 0), 130) << text;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "maximum experience")) << text;
    // With a maximum of 0 or -500 an experience of 0 would already count as full.
    EXPECT_FALSE(GradeMgr::Instance().CanGradeUp()) << text;
  }
}

TEST(GradeMgr, TheStoredProgressIsReadBack) {
  // Stored before the boot, since Init is what reads them. 32050 is the maximum that belongs to
  // grade 7, and 1000.5 is exact in binary, so plain equality holds.
  LocalSave::SetInt(GradeMgr::GRADE, 7);
  LocalSave::SetString(GradeMgr::CUR_EXP_NAME, "1000.5");
  LocalSave::SetString(GradeMgr::MAX_EXP_NAME, "32050");
  BootEconomy();
  EXPECT_EQ(GradeMgr::Instance().CurGrade(), 7);
  EXPECT_EQ(GradeMgr::Instance().CurExp(), 1000.5);
  EXPECT_EQ(GradeMgr::Instance().MaxExp(), 32050);
}

}  // namespace
}  // namespace lapyard
