// The timed multipliers: rewards stack up to the 30-minute cap, the time falls in whole
// seconds and is saved at each one, a bonus ends at 0 with its message, a restart goes on
// with the seconds left, and damaged saved times are repaired.
#include "boosters/BonusInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/boosters/BonusFixture.h"
#include "core/save/LocalSave.h"
#include "engine/audio/Haptics.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::BonusTest;
using testing::MsgLog;

using BonusInfoTest = BonusTest;

TEST_F(BonusInfoTest, RewardsStackAndNeverHoldMoreThanThirtyMinutes) {
  struct Case {
    const char* what;
    AdType type;
    float saved;  // time left before the rewards, as a start finds it in the save
    int rewards;
    float left;
  };
  const Case cases[] = {
      {"three speed bonuses", AdType::Speed, 0, 3, 90},
      {"61 speed bonuses", AdType::Speed, 0, 61, 1800},
      {"double gold near the cap", AdType::DoubleGold, 1785, 1, 1800},
      {"experience on a running one", AdType::Exp, 12, 1, 42},
      {"two boosts", AdType::Boost, 0, 2, 240},
      {"a boost at 1790", AdType::Boost, 1790, 1, 1800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* key : {"BonusSpeed", "BonusEarn", "BonusExp", "RewardPermanent"}) LocalSave::SetFloat(key, 0);
    LocalSave::SetFloat(Info(c.type).saveKey(), c.saved);
    Restart();
    BonusInfo& info = Info(c.type);
    ASSERT_EQ(info.isBonusUp(), c.saved > 0);
    MsgLog log({SendType::BonusTimeChange});
    for (int i = 0; i < c.rewards; ++i) Bonus().RewardBonus(c.type);
    EXPECT_EQ(info.BonusTime(), c.left);
    EXPECT_EQ(LocalSave::GetFloat(info.saveKey(), -1), c.left);
    EXPECT_TRUE(info.isBonusUp());
    EXPECT_EQ(info.globalValue(), 2.0f);
    EXPECT_EQ(Bonus().GetGlobalValue(c.type), 2.0f);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back(), "BonusTimeChange ptr " + std::to_string(static_cast<int>(c.left)) + "f");
  }
}

// Whoever hears the first BonusTimeChange of a reward (the fireworks, the boost widget)
// must find the bonus running already.
struct Seen {
  bool up = false;
  float value = 0;
  static void On(void* self, const MsgArgs& a) {
    const BonusInfo* info = a.Ptr<BonusInfo>(0);
    ASSERT_NE(info, nullptr);
    static_cast<Seen*>(self)->up = info->isBonusUp();
    static_cast<Seen*>(self)->value = BonusMgr::Instance().GetGlobalValue(info->BonusType());
  }
};

TEST_F(BonusInfoTest, ARewardIsRunningWhenItsFirstTimeChangeIsHeard) {
  Seen seen;
  Send::RegisterMsg(SendType::BonusTimeChange, BroadcastCallBack::Function<&Seen::On>(&seen));
  for (AdType type : {AdType::Exp, AdType::Boost}) {
    Bonus().RewardBonus(type);
    EXPECT_TRUE(seen.up) << AdTypeName(type);
    EXPECT_EQ(seen.value, 2.0f) << AdTypeName(type);
  }
  Send::UnregisterReceiver(&seen);
}

TEST_F(BonusInfoTest, TheTimeFallsInWholeSecondsSavedAtEachAndTheBonusEndsAtZero) {
  engine::Haptics::DefaultRecorder().Clear();
  Bonus().RewardBonus(AdType::Speed);
  EXPECT_EQ(engine::Haptics::DefaultRecorder().Count(engine::HapticKind::MediumImpact), 1);
  BonusInfo& speed = Info(AdType::Speed);
  MsgLog log({SendType::BonusTimeChange, SendType::GlobalSpeedChange, SendType::BonusOver});

  Seconds(0.5f);
  EXPECT_EQ(speed.BonusTime(), 30);
  EXPECT_TRUE(log.lines.empty()) << "nothing between the seconds";
  Seconds(0.5f);
  EXPECT_EQ(speed.BonusTime(), 29);
  EXPECT_EQ(LocalSave::GetFloat("BonusSpeed", -1), 29);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"BonusTimeChange ptr 29f", "GlobalSpeedChange"}));

  // What a tick finds over one second is dropped: sixteen frames of 3/16 s (three seconds)
  // count two, at the sixth and the twelfth frame.
  for (int i = 0; i < 16; ++i) Frame(0.1875f);
  EXPECT_EQ(speed.BonusTime(), 27);

  log.lines.clear();
  Seconds(27);
  EXPECT_EQ(speed.BonusTime(), 0);
  EXPECT_FALSE(speed.isBonusUp());
  EXPECT_EQ(speed.globalValue(), 1.0f);
  EXPECT_EQ(Bonus().GetGlobalValue(AdType::Speed), 1.0f);
  EXPECT_FALSE(Bonus().IsGlobalSpeedUp());
  EXPECT_EQ(LocalSave::GetFloat("BonusSpeed", -1), 0);
  EXPECT_EQ(log.Of(SendType::BonusOver).size(), 1u);
  EXPECT_EQ(log.Of(SendType::BonusTimeChange).size(), 27u);
  EXPECT_EQ(log.lines.back(), "GlobalSpeedChange");

  // An ended bonus counts no more.
  log.lines.clear();
  Seconds(5);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(BonusInfoTest, ARestartGoesOnWithTheWholeSecondsLeftAndOneAtZeroIsNotRunning) {
  Bonus().RewardBonus(AdType::Speed);
  Bonus().RewardBonus(AdType::DoubleGold);
  Seconds(10);
  Bonus().RewardBonus(AdType::Exp);
  Seconds(30);  // the three run out
  Bonus().RewardBonus(AdType::Speed);
  Seconds(4.5f);
  ASSERT_EQ(Info(AdType::Speed).BonusTime(), 26);

  MsgLog log({SendType::BonusTimeChange});
  Restart();
  EXPECT_EQ(log.lines.size(), 4u) << "the battle start tells the widgets where each bonus stands";
  EXPECT_EQ(Info(AdType::Speed).BonusTime(), 26);
  EXPECT_TRUE(Bonus().IsGlobalSpeedUp());
  EXPECT_EQ(Bonus().GetGlobalValue(AdType::Speed), 2.0f);
  for (AdType ended : {AdType::DoubleGold, AdType::Exp, AdType::Boost}) {
    EXPECT_EQ(Info(ended).BonusTime(), 0) << AdTypeName(ended);
    EXPECT_FALSE(Bonus().IsGlobalUp(ended)) << AdTypeName(ended);
    EXPECT_EQ(Bonus().GetGlobalValue(ended), 1.0f) << AdTypeName(ended);
  }
  // The half second counted before the close is not carried over.
  Seconds(0.75f);
  EXPECT_EQ(Info(AdType::Speed).BonusTime(), 26);
  Seconds(0.25f);
  EXPECT_EQ(Info(AdType::Speed).BonusTime(), 25);
}

TEST_F(BonusInfoTest, DamagedSavedTimesAreRepairedWithOneLogLine) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* key;
    AdType type;
    float stored;
    float used;
    const char* logged;  // "" when the value is sound
  };
  const Case cases[] = {
      {"BonusSpeed", AdType::Speed, nan, 0, "the stored time of BonusSpeed is not a number; 0 is used"},
      {"BonusEarn", AdType::DoubleGold, 5000, 1800, "the stored time 5000 of BonusEarn is outside 0..1800; 1800 is used"},
      {"BonusExp", AdType::Exp, -3, 0, "the stored time -3 of BonusExp is outside 0..1800; 0 is used"},
      {"RewardPermanent", AdType::Boost, inf, 1800, "of RewardPermanent is outside 0..1800; 1800 is used"},
      {"RewardPermanent", AdType::Boost, -inf, 0, "of RewardPermanent is outside 0..1800; 0 is used"},
      {"BonusSpeed", AdType::Speed, 1800, 1800, ""},
      {"BonusExp", AdType::Exp, 12.5f, 12.5f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + std::string(" ") + std::to_string(c.stored));
    LocalSave::SetFloat(c.key, c.stored);
    LogCapture log;
    Restart();
    EXPECT_EQ(Info(c.type).BonusTime(), c.used);
    EXPECT_EQ(Info(c.type).isBonusUp(), c.used > 0);
    EXPECT_EQ(LocalSave::GetFloat(c.key, -1), c.used) << "the repair is saved";
    if (*c.logged) {
      EXPECT_EQ(log.Count(LogLevel::Warning), 1);
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged));
    } else {
      EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    }
    // A repaired bonus counts down as any other.
    if (c.used > 0) {
      Seconds(1);
      EXPECT_EQ(Info(c.type).BonusTime(), c.used - 1);
    }
    LocalSave::SetFloat(c.key, 0);
  }
}

}  // namespace
}  // namespace lapyard
