// What the timed bonuses do to a running game: each doubles its own quantity of the station
// (car and walking speed, lap pay, experience gained) and nothing else, and every quantity
// is back when the bonus ends. The console reads the seconds left.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "boosters/BonusMgr.h"
#include "core/bus/Send.h"
#include "economy/GradeMgr.h"
#include "station/CarMgr.h"
#include "station/EarnMgr.h"
#include "station/HumanMgr.h"
#include "support/GameHarness.h"
#include "support/ScriptRun.h"

namespace lapyard {
namespace {

using testing::GameHarness;

struct Measure {
  const char* name;
  double (*read)();
};

double ExpGained() {
  GradeMgr& grade = GradeMgr::Instance();
  grade.SetCurExp(0);
  Send::SendMsg(SendType::AddExp, 10.0);
  return grade.CurExp();
}

const Measure kMeasures[] = {
    {"car speed", [] { return static_cast<double>(CarMgr::Instance().GetGlobalSpeed(0)); }},
    {"walking speed", [] { return static_cast<double>(HumanMgr::Instance().HumanSpeed); }},
    {"lap pay", [] { return EarnMgr::Instance().GetEarnInfo(0)->GetEarn(); }},
    {"experience", ExpGained},
};

TEST(BonusEffects, EachBonusDoublesItsOwnQuantityOfTheStationUntilItEnds) {
  struct Case {
    AdType bonus;
    const char* doubles;  // the measure it doubles
  };
  const Case cases[] = {
      {AdType::Speed, "car speed"},
      {AdType::Speed, "walking speed"},
      {AdType::DoubleGold, "lap pay"},
      {AdType::Boost, "lap pay"},
      {AdType::Exp, "experience"},
  };
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  BonusMgr& bonus = BonusMgr::Instance();
  double plain[std::size(kMeasures)];
  for (size_t m = 0; m < std::size(kMeasures); ++m) plain[m] = kMeasures[m].read();

  for (AdType type : {AdType::Speed, AdType::DoubleGold, AdType::Exp, AdType::Boost}) {
    SCOPED_TRACE(AdTypeName(type));
    bonus.RewardBonus(type);
    h.game->Frame();
    for (size_t m = 0; m < std::size(kMeasures); ++m) {
      bool doubled = false;
      for (const Case& c : cases) doubled = doubled || (c.bonus == type && std::string(c.doubles) == kMeasures[m].name);
      EXPECT_DOUBLE_EQ(kMeasures[m].read(), plain[m] * (doubled ? 2.0 : 1.0)) << kMeasures[m].name;
    }
    bonus.GetBonusInfo(type)->SetBonusTime(1);
    for (int i = 0; i < 70; ++i) h.game->Frame();
    ASSERT_FALSE(bonus.IsGlobalUp(type));
    for (size_t m = 0; m < std::size(kMeasures); ++m) {
      EXPECT_DOUBLE_EQ(kMeasures[m].read(), plain[m]) << kMeasures[m].name << " after the end";
    }
  }
}

// The seconds a bonus had left at the last session's end run on from the first frame of
// the next, with the station at the bonus's speed from its start.
TEST(BonusEffects, ASavedBonusRunsOnFromTheStartOfTheNextSession) {
  double plainSpeed = 0;
  {
    GameHarness first;
    ASSERT_TRUE(first.StartUp());
    plainSpeed = CarMgr::Instance().GetGlobalSpeed(0);
  }
  GameHarness h;
  h.store.SetFloat("BonusSpeed", 26);
  h.store.SetFloat("RewardPermanent", 0);
  ASSERT_TRUE(h.StartUp());
  EXPECT_TRUE(BonusMgr::Instance().IsGlobalSpeedUp());
  EXPECT_EQ(CarMgr::Instance().GetGlobalSpeed(0), plainSpeed * 2);
  EXPECT_FALSE(BonusMgr::Instance().IsGlobalUp(AdType::Boost));
  const testing::ScriptRun r = RunConsole(h, "expect bonus speed 26\nadvance 3.1\nexpect bonus speed 23\nquit\n");
  EXPECT_EQ(r.code, 0) << r.Failures();
  EXPECT_EQ(h.store.GetFloat("BonusSpeed", -1), 23);
}

TEST(BonusEffects, TheConsoleReadsTheSecondsLeftOfEachBonus) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  const testing::ScriptRun r = RunConsole(h,
                                          "post RewardBonus i:0\n"
                                          "post RewardBonus i:1\npost RewardBonus i:1\n"
                                          "post RewardBonus i:7\n"
                                          "advance 2.5\n"
                                          "get bonus speed\nget bonus gold\nget bonus exp\nget bonus boost\n"
                                          "get bonus flyer\n");
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.Has("bonus speed = 28")) << ::testing::PrintToString(r.lines);
  EXPECT_TRUE(r.Has("bonus gold = 58"));
  EXPECT_TRUE(r.Has("bonus exp = 0"));
  EXPECT_TRUE(r.Has("line 10: get bonus needs a bonus speed, gold, exp or boost, not 'flyer'"))
      << ::testing::PrintToString(r.lines);
  EXPECT_TRUE(r.Has("bonus boost = 118"));
}

}  // namespace
}  // namespace lapyard
