// The ads door: the time-limited removal's end, the daily allowance of the capped rewards
// and its reset at a new day (also across a restart), stored values that cannot be read,
// and one rewarded request at a time.
#include "services/VexaAdManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/time/TimeMgr.h"
#include "engine/base/Log.h"
#include "core/services/AdsFixture.h"
#include "services/SDKBundle.h"

namespace lapyard::test {
namespace {

using Strings = std::vector<std::string>;
using engine::LogCapture;
using engine::LogLevel;

class VexaAdManagerTest : public AdsFixture {};

TEST_F(VexaAdManagerTest, ATimeLimitedRemovalEndsSevenDaysAfterItsPurchaseToTheSecond) {
  Start();
  Ads().RemoveAD(RemoveADType::LimitDay);
  EXPECT_TRUE(Ads().IsRemoveADLimitDay());
  EXPECT_TRUE(Ads().IsRemoveAllAD());
  EXPECT_EQ(Ads().LastRemoveADTime(), kStart);
  EXPECT_EQ(Ads().RemoveADTime(), kStart + 7 * 86400);
  // Seven days are 604800 s, and the end is saved as decimal text rather than in a binary form.
  EXPECT_EQ(LocalSave::GetString(VexaAdManager::REMOVE_AD_TIME_KEY, ""), std::to_string(kStart + 7 * 86400));
  // The fallback is the opposite of the expected value here and in the check for false further
  // down, so a missing key fails the test instead of passing by default.
  EXPECT_TRUE(LocalSave::GetBool(VexaAdManager::REMOVE_AD_LIMIT_DAY_KEY, false));
  EXPECT_EQ(Take(), Strings{}) << "it was bought active: no change to announce";

  // 6 days 23:59:59 later, checked a few times over: still on.
  clock.SetUtcMicros((kStart + 7 * 86400 - 1) * 1000000 - 20 * 1000000);
  // The clock was set 20 s short of the last second, and playing frames moves it on. These 20 s
  // bring it to one second before the end, with several checks on the way.
  Seconds(20);
  EXPECT_EQ(Ads().GetLimitTime(), 1);
  EXPECT_TRUE(Ads().IsRemoveADLimitDay());
  RestartDoor();
  EXPECT_TRUE(Ads().IsRemoveADLimitDay()) << "a start at that moment finds it on too";

  // At the end's second, the next check (at most 5 s of play later) ends it.
  Seconds(1);
  // The time left is worked out when asked, while the removal flag changes only at a check. The
  // flag is therefore not tested until the longest wait has passed.
  EXPECT_EQ(Ads().GetLimitTime(), 0);
  Seconds(4.9);
  EXPECT_FALSE(Ads().IsRemoveADLimitDay());
  EXPECT_EQ(Take(), (Strings{"RemoveADLimitDayStateChange false"}));
  EXPECT_FALSE(LocalSave::GetBool(VexaAdManager::REMOVE_AD_LIMIT_DAY_KEY, true));
  EXPECT_FALSE(Ads().IsRemoveAllAD());
}

TEST_F(VexaAdManagerTest, AnExpiredRemovalFoundAtAStartEndsThereAndBuyingAgainRestartsTheWeek) {
  LocalSave::SetBool(VexaAdManager::REMOVE_AD_LIMIT_DAY_KEY, true);
  // The stored end equals the present second, the edge case: no time left already counts as
  // expired.
  LocalSave::SetLong(VexaAdManager::REMOVE_AD_TIME_KEY, kStart);
  Start();
  EXPECT_FALSE(Ads().IsRemoveADLimitDay());
  EXPECT_EQ(Take(), (Strings{"RemoveADLimitDayStateChange false"}));

  Ads().RemoveAD(RemoveADType::LimitDay);
  clock.AdvanceSeconds(3 * 86400);
  Ads().RemoveAD(RemoveADType::LimitDay);
  // Three days passed plus seven new ones make ten. Adding to the first period would have given
  // fourteen.
  EXPECT_EQ(Ads().RemoveADTime(), kStart + 10 * 86400) << "from the second purchase, not added to the first";
}

TEST_F(VexaAdManagerTest, StoredTimesThatCannotBeReadCountAsNoPeriodWithOneLineEach) {
  LocalSave::SetBool(VexaAdManager::REMOVE_AD_LIMIT_DAY_KEY, true);
  LocalSave::SetString(VexaAdManager::REMOVE_AD_TIME_KEY, "next week");
  // Larger than a signed 64-bit number can hold, so it fails as a number just as the words do.
  LocalSave::SetString(VexaAdManager::LAST_REMOVE_AD_TIME_KEY, "99999999999999999999");
  LogCapture log;
  Start();
  EXPECT_EQ(Ads().RemoveADTime(), 0);
  EXPECT_EQ(Ads().LastRemoveADTime(), 0);
  // The saved flag says on, yet an unreadable end counts as 0, which is long past, so the removal
  // ends at the start.
  EXPECT_FALSE(Ads().IsRemoveADLimitDay());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "next week"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "99999999999999999999"));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);

  // A number beyond the stamps a save can hold is brought back to the last one, not
  // wrapped into the past or overflowing the time left.
  log.Clear();
  // The lowest 64-bit value can be read as a number, so it takes the other path: a warning and a
  // correction to 0, not an error.
  LocalSave::SetString(VexaAdManager::REMOVE_AD_TIME_KEY, "-9223372036854775808");
  RestartDoor();
  EXPECT_EQ(Ads().RemoveADTime(), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  // With the end at 0 and the clock at kStart the time left is -kStart, just above this bound.
  // Subtracting the clock from the raw value would have overflowed.
  EXPECT_GT(Ads().GetLimitTime(), -kStart - 1);
}

TEST_F(VexaAdManagerTest, WithAllAdvertsRemovedTheCappedRewardsStopAtTenADayAndComeBackAtTheNextDay) {
  Start();
  // Held by pointer so that it can be replaced further down, as a restart of the game would.
  auto time = std::make_unique<TimeMgr>();
  time->Init();
  time->StartBattle();
  Ads().RemoveAD(RemoveADType::LimitDay);
  // Drops what the setup announced, so the count of events below belongs to the rewards alone.
  Take();

  int skins = 0;
  // No frames are played in between: with adverts removed the reward runs inside the call.
  for (int i = 0; i < 11; ++i) Ads().ShowRewardAD(AdType::NewSkin, [&skins] { ++skins; });
  EXPECT_EQ(skins, 10) << "the eleventh of the day is refused";
  EXPECT_TRUE(Ads().IsMaxRewardPlusCount(AdType::NewSkin));
  EXPECT_FALSE(Ads().IsMaxRewardPlusCount(AdType::DoubleIncome));
  EXPECT_EQ(Ads().GetRewardPlusCount(AdType::NewSkin), 10);
  // Eleven requests give ten events, so the refused one announces nothing.
  EXPECT_EQ(Take().size(), 10u) << "one RewadPlusCountChange per counted reward";
  int speeds = 0;
  for (int i = 0; i < 15; ++i) Ads().ShowRewardAD(AdType::Speed, [&speeds] { ++speeds; });
  EXPECT_EQ(speeds, 15) << "the other rewards have no cap";
  EXPECT_EQ(Ads().GetRewardPlusCount(AdType::Speed), 0);

  // The clock finds the next day: the allowance is whole again.
  clock.AdvanceSeconds(86400);
  // Asking is also what carries out the reset; the clock moving on does not clear the counts by
  // itself.
  EXPECT_TRUE(time->IsDayInterval());
  EXPECT_EQ(Ads().GetRewardPlusCount(AdType::NewSkin), 0);
  // One announcement covers the whole reset, though two kinds of reward are capped.
  EXPECT_EQ(Take(), (Strings{"RewadPlusCountChange"}));
  for (int i = 0; i < 10; ++i) Ads().ShowRewardAD(AdType::NewSkin, [&skins] { ++skins; });
  EXPECT_EQ(skins, 20);

  // Spent again, then the game ends and starts two days later: the start finds the new day.
  Ads().ShowRewardAD(AdType::NewSkin, [&skins] { ++skins; });
  EXPECT_EQ(skins, 20);
  clock.AdvanceSeconds(2 * 86400);
  RestartDoor();
  EXPECT_TRUE(Ads().IsMaxRewardPlusCount(AdType::NewSkin)) << "the count is kept until the day is checked";
  time = std::make_unique<TimeMgr>();
  time->Init();
  time->StartBattle();
  // IsDayInterval is not called this time: Init and StartBattle find the new day on their own.
  EXPECT_EQ(Ads().GetRewardPlusCount(AdType::NewSkin), 0);
  Ads().ShowRewardAD(AdType::NewSkin, [&skins] { ++skins; });
  EXPECT_EQ(skins, 21);
}

TEST_F(VexaAdManagerTest, WithoutTheRemovalsTheCappedRewardsAreUnlimitedAndNeverCounted) {
  Start();
  auto time = std::make_unique<TimeMgr>();
  time->Init();
  time->StartBattle();
  Net().SetMode(AdMode::Watch);
  int boosts = 0;
  // Twelve is above the cap of ten, so a count kept by mistake would show as missing boosts.
  for (int i = 0; i < 12; ++i) {
    ASSERT_TRUE(Ads().IsRewardADReady());
    Ads().ShowRewardAD(AdType::DoubleIncome, [&boosts] { ++boosts; });
    // Long enough for the clip, its close and the delayed reward, so the next request is not
    // refused as a second one.
    Seconds(6);
  }
  clock.AdvanceSeconds(86400);
  EXPECT_TRUE(time->IsDayInterval());
  EXPECT_EQ(boosts, 12);
  // Asks for the key itself, because a stored 0 would read the same as no count. The day change
  // above must not create it either.
  EXPECT_FALSE(LocalSave::HasKey("Reward_Plus_DoubleIncome"));
  EXPECT_FALSE(LocalSave::HasKey("Reward_Plus_NewSkin"));
}

TEST_F(VexaAdManagerTest, ARequestWhileAnAdvertPlaysIsRefusedAndTheFirstIsPaidOnce) {
  Start();
  Net().SetMode(AdMode::Ready);
  int first = 0, second = 0, failed = 0;
  Ads().ShowRewardAD(AdType::LevelUp, [&first] { ++first; });
  Seconds(1);
  EXPECT_TRUE(Ads().IsPlayingAD());
  EXPECT_FALSE(Ads().IsRewardADReady()) << "no second advert while one is on screen";
  // Opened after the first request, so the line found can only come from the refused one.
  LogCapture log;
  Ads().ShowRewardAD(AdType::Offline, [&second] { ++second; }, [&failed] { ++failed; });
  EXPECT_TRUE(log.Contains("refused"));
  Seconds(10);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(failed, 0) << "a refusal is no failure to show";
  // The door turns the second request away itself; the network never hears of it.
  EXPECT_EQ(Net().Count(AdKind::Rewarded, AdEvent::ShowAsked), 1);
}

TEST_F(VexaAdManagerTest, TheRewardRunsATenthOfASecondAfterTheNetworksRewardAndIsReported) {
  Start();
  Net().SetMode(AdMode::Watch);
  // Leaves only the events of this one advert, since the list at the end is compared whole.
  SDKBundle::ClearEvents();
  int paid = 0;
  Ads().ShowRewardAD(AdType::LevelUp, [&paid] { ++paid; });
  // The advert appears on the next frame and plays its clip.
  Frames(1 + static_cast<int>(SimAdNetwork::kClipSeconds * 64));
  EXPECT_EQ(Net().Count(AdKind::Rewarded, AdEvent::Rewarded), 1);
  // The advert is already over while its reward is still waiting, so not playing does not mean
  // paid.
  EXPECT_FALSE(Ads().IsPlayingAD());
  EXPECT_EQ(paid, 0) << "not yet: a tenth of a second after the reward";
  // Seven frames are 0.109 s, the first whole number of frames past a tenth of a second; six would
  // be 0.094 s.
  Frames(7);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Layer().RewardCount(), 1);
  EXPECT_EQ(LocalSave::GetInt(AdManager::PLAYER_AD_COUNT, 0), 1);

  Strings ids;
  // Flattens both forms into one list in the order sent, so the comparison also catches an extra,
  // missing or misplaced event.
  for (const AnalyticsEvent& e : SDKBundle::Events()) {
    if (e.form == AnalyticsEvent::Form::Attribution) {
      ids.push_back("attribution " + e.name);
    } else {
      for (const std::string& id : e.DesignIds()) ids.push_back(id);
    }
  }
  EXPECT_EQ(ids, (Strings{"ad_aa_Total_Event:ad_aa_Reward_Showed:ad_LevelUp_Reward_Showed",
                          "ad_aa_Total_Event:ad_Total_Reward_Showed:sim-rewarded", "attribution ad_Total_Reward_Showed",
                          "attribution ad_Reward_Count_1"}));
}

}  // namespace
}  // namespace lapyard::test
