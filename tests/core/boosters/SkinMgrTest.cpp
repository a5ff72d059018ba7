// The skins: the first reward is skin 14 and the first five are five different skins of
// the fixed eight, later ones draw evenly from all 24 and level up owned ones; the free
// skin's cool-down runs in play and while away and never grows with a clock set back; a
// free skin only when it is ready, a diamond one only with the diamonds, an advert one only
// once watched and within the day's cap; the factor the cars earn by; the stored values
// checked at load.
#include "boosters/SkinMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>

#include "core/boosters/SkinFixture.h"
#include "economy/CurrencyMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "services/SDKBundle.h"
#include "station/CarInfo.h"
#include "station/CarLinks.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::SkinScreen;
using testing::SkinTest;

using SkinMgrTest = SkinTest;

// The index of the skin the last reward gave.
int LastSkin() { return SkinMgr::Instance().TempSkinInfo()->SkinIndex(); }

// A linear search of the manager's own list, so the tests follow that list if it changes. Skin 14
// is not in it, which the first-rewards test relies on.
bool InFixedEight(int index) {
  return std::find(SkinMgr::randomList.begin(), SkinMgr::randomList.end(), index) != SkinMgr::randomList.end();
}

// One way of earning the first five rewards. The seed fixes the draws, so a failing case can be
// run again with the same picks.
struct FirstRewardsCase {
  const char* name;
  CatchType type;
  uint32_t seed;
};

class FirstRewardsTest : public SkinTest, public ::testing::WithParamInterface<FirstRewardsCase> {};

// Five rewards are taken by one route and the skin each gave is read back through LastSkin. The
// order matters: got[0] is the fixed first skin and the rest come from the pool.
TEST_P(FirstRewardsTest, AreSkin14ThenFourDifferentSkinsOfTheFixedEight) {
  const FirstRewardsCase& c = GetParam();
  engine::Random::Global().Seed(c.seed);
  // Enough for five diamond skins at 50 each, 250 in all, so the price never decides the result
  // here.
  CurrencyMgr::Instance().SetDiamond(1000);
  Adverts(AdMode::Watch);
  std::vector<int> got;
  for (int i = 0; i < SkinMgr::RANDOM_COUNT; ++i) {
    // A free reward restarts the 600 second cool-down, so without this reset the second one would
    // be refused and the count below would stay at 1.
    if (c.type == CatchType::Free) SkinMgr::Instance().SetGetNewTime(0);
    if (c.type == CatchType::AD) {
      Skins().WatchNewSkinAD();
      // The advert pays only when it ends, so frames have to run before the count is read. 40
      // seconds is 2560 frames of 1/64 s.
      Seconds(40);
    } else {
      Get(c.type);
    }
    // Stops at the first reward that was not given; otherwise LastSkin would report the previous
    // skin again and the failure would look like a repeat.
    ASSERT_EQ(Skins().RewardCount(), i + 1);
    got.push_back(LastSkin());
  }
  EXPECT_EQ(got[0], SkinMgr::FIRST_SKIN);
  // The first reward is left out because it is not drawn from the eight. Four distinct values that
  // all lie in the eight also differ from skin 14, so the five are different.
  const std::set<int> later(got.begin() + 1, got.end());
  EXPECT_EQ(later.size(), 4u) << "no repeats among the first five";
  for (int s : later) EXPECT_TRUE(InFixedEight(s)) << s;
  // The first draw's pick stays out of the pool although skin 14 was given instead.
  EXPECT_EQ(Skins().RandomPoolSize(), 3u);
  EXPECT_EQ(Skins().UnlockCount(), 5);
  EXPECT_TRUE(Skins().HasClickSkin());
  EXPECT_EQ(LocalSave::GetInt(SkinMgr::REWARD_COUNT, 0), 5);

  // The last reward's event must be the newest one, as it is taken from the back of the list. Its
  // properties are read by position, so reordering them breaks these checks.
  const AnalyticsEvent& e = SDKBundle::Events().back();
  EXPECT_EQ(e.name, "UnlockCar");
  EXPECT_EQ(e.properties[0], (std::pair<std::string, std::string>{"SumCar", "5"}));
  EXPECT_EQ(e.properties[1].second, IntText(got.back()));
  EXPECT_EQ(e.properties[2].second, CatchTypeName(c.type));
  EXPECT_EQ(e.properties[3], (std::pair<std::string, std::string>{"Levelkey", "1"}));
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores. Diamond runs with two seeds so that one lucky order of draws does not
// carry the test.
INSTANTIATE_TEST_SUITE_P(SkinMgr, FirstRewardsTest,
                         ::testing::Values(FirstRewardsCase{"Free", CatchType::Free, 1},
                                           FirstRewardsCase{"Diamond", CatchType::Diamond, 2},
                                           FirstRewardsCase{"Advert", CatchType::AD, 3},
                                           FirstRewardsCase{"DiamondOtherSeed", CatchType::Diamond, 99}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SkinMgrTest, SkinsOfTheEightOwnedAtStartLeaveThePoolAndTheFirstFiveStayDifferent) {
  // The levels are written straight into the save, and the Clear and Init that follow make the
  // manager read them. Five of the eight are then owned, which leaves 8 - 5 = 3 in the pool.
  for (int owned : {6, 9, 15, 16, 17}) LocalSave::SetInt("New_Skin_Level_" + IntText(owned), 1);
  SkinMgr::Instance().Clear();
  SkinMgr::Instance().Init();
  ASSERT_EQ(Skins().RandomPoolSize(), 3u);
  CurrencyMgr::Instance().SetDiamond(1000);
  std::vector<int> got;
  // One draw more than the pool can serve: the sizes go 3, 2, 1, 0 and the fourth reward comes
  // with the pool already empty. The checks below look at the first three skins and at the empty
  // pool, not at which skin came fourth.
  for (int i = 0; i < 4; ++i) {
    Get(CatchType::Diamond);
    got.push_back(LastSkin());
  }
  EXPECT_EQ(got[0], 14);
  // The pool held 7, 8 and 12; the first draw took one of them, the next two the others.
  EXPECT_EQ(std::set<int>(got.begin() + 1, got.begin() + 3).size(), 2u);
  for (int i = 1; i < 3; ++i) EXPECT_TRUE(got[static_cast<size_t>(i)] == 7 || got[static_cast<size_t>(i)] == 8 ||
                                          got[static_cast<size_t>(i)] == 12);
  EXPECT_EQ(Skins().RandomPoolSize(), 0u);
}

// A statistical test with a fixed seed, so it gives the same result on each run. A change in how
// many random numbers a reward uses gives other draws, but even ones should still stay within the
// wide limits.
TEST_F(SkinMgrTest, LaterRewardsDrawEvenlyFromAll24AndLevelUpOwnedSkins) {
  engine::Random::Global().Seed(7);
  // 4805 skins at 50 diamonds cost 240,250, so the purse cannot run dry midway and cut the sample
  // short.
  CurrencyMgr::Instance().SetDiamond(1e9);
  constexpr int kDraws = 4800;
  for (int i = 0; i < SkinMgr::RANDOM_COUNT; ++i) Get(CatchType::Diamond);
  // The first five follow their own rule and would skew the count, so their levels are subtracted
  // from the totals below.
  const std::vector<int> afterFive = Levels();
  for (int i = 0; i < kDraws; ++i) Get(CatchType::Diamond);
  const std::vector<int> levels = Levels();
  // Each reward adds exactly one level, to a new or an owned skin, so the levels sum to the number
  // of rewards: 4800 + 5 = 4805.
  EXPECT_EQ(std::accumulate(levels.begin(), levels.end(), 0), kDraws + SkinMgr::RANDOM_COUNT);
  // 200 expected per skin; a skin the draw missed or favoured lies far outside this band
  // (the band is over six standard deviations wide on each side).
  double chi2 = 0;
  for (int i = 0; i < SkinMgr::SKIN_COUNT; ++i) {
    const int drawn = levels[static_cast<size_t>(i)] - afterFive[static_cast<size_t>(i)];
    EXPECT_GT(drawn, 110) << "skin " << i;
    EXPECT_LT(drawn, 290) << "skin " << i;
    // The squared distance from the expected 4800 / 24 = 200, divided by 200: a skin drawn 214
    // times adds 196 / 200 = 0.98. The sum catches many small biases that each stay inside the
    // band above. Even draws average about 23, with a deviation near 6.8, so 60 is far out.
    chi2 += (drawn - 200.0) * (drawn - 200.0) / 200.0;
  }
  EXPECT_LT(chi2, 60.0) << "23 degrees of freedom";
  EXPECT_EQ(Skins().UnlockCount(), 24);
  EXPECT_EQ(LocalSave::GetInt("New_Skin_Level_3", -1), levels[3]);
}

// A level is worth 10 %: level 3 reads 30, level 10 reads 100 and gives a factor of 1 + 1.0 = 2.
// The level text is padded to two digits, so 3 shows as 03.
TEST_F(SkinMgrTest, ALevel10SkinShowsLv10AndX100PercentAndDoublesItsCarsLap) {
  SkinInfo* skin = Skins().AddNewSkin(3, 10);
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->GetLevelDes(), "Lv 10");
  EXPECT_EQ(skin->GetFactorDes(), "<sprite=0>x100%");
  EXPECT_EQ(Skins().AddNewSkin(4, 3)->GetLevelDes(), "Lv 03");
  EXPECT_EQ(Skins().GetSkinInfo(4)->GetFactorToString(), "30");

  // The cars see the owned skins, in index order, and earn by their factor.
  const std::vector<const SkinInfo*> owned = CarLinks::Get().UnlockNewSkins();
  // Skins 3 and 4 were raised above; skins at level 0 must not be offered to the cars.
  ASSERT_EQ(owned.size(), 2u);
  EXPECT_EQ(CarLinks::Get().SkinIndex(owned[0]), 3);
  CarInfo car(0, 0, nullptr);
  EXPECT_EQ(car.GetNewSkinMul(), 1.0f);
  car.SetNewSkinData(skin);
  EXPECT_FLOAT_EQ(car.GetNewSkinMul(), 2.0f);
  // The car is not given the skin again, so its factor has to follow the skin's present level: 11
  // levels make 1 + 1.1 = 2.1. A factor copied when the skin was set would still read 2.0.
  Skins().AddNewSkin(3, 1);
  EXPECT_FLOAT_EQ(car.GetNewSkinMul(), 2.1f) << "a level more is 10 % more on the same car";
}

// Tries both edges of the index range: 24 is one past the end, -1 one before the start, and 23 is
// the last valid skin, which must still gain its two levels after the refusals.
TEST_F(SkinMgrTest, ASignInSkinOutsideTheTwentyFourIsLoggedAndChangesNothing) {
  LogCapture log;
  Send::SendMsg(SendType::AddSignSkin, int32_t{24}, int32_t{1});
  Send::SendMsg(SendType::AddSignSkin, int32_t{-1}, int32_t{1});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Skin index not exist : 24"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Skin index not exist : -1"));
  EXPECT_EQ(Skins().UnlockCount(), 0);
  Send::SendMsg(SendType::AddSignSkin, int32_t{23}, int32_t{2});
  EXPECT_EQ(Skins().GetSkinInfo(23)->Level(), 2);
}

// The cool-down moves in steps of one second, or 64 frames. After the two half seconds 599 are
// left; 598 more leave 1, which is not ready yet, and the last second brings it to exactly 0.
TEST_F(SkinMgrTest, TheFreeSkinRestartsTheCoolDownWhichCountsDownInWholeSecondsInPlay) {
  ASSERT_TRUE(Skins().IsNewSkinReady());
  Get(CatchType::Free);
  EXPECT_EQ(Skins().GetNewTime(), 600.0f);
  EXPECT_EQ(LocalSave::GetFloat(SkinMgr::GET_NEW_SKIN_TIME, -1), 600.0f);
  Seconds(0.5f);
  EXPECT_EQ(Skins().GetNewTime(), 600.0f) << "no step before a whole second";
  Seconds(0.5f);
  EXPECT_EQ(Skins().GetNewTime(), 599.0f);
  Seconds(598);
  EXPECT_FALSE(Skins().IsNewSkinReady());
  Seconds(1);
  EXPECT_TRUE(Skins().IsNewSkinReady());
  EXPECT_EQ(Skins().GetNewTime(), 0.0f);
}

TEST_F(SkinMgrTest, AFreeSkinIsRefusedWhileTheCoolDownRunsWhoeverAsks) {
  // The first free skin is allowed because a fresh start has no cool-down left; it starts the 600
  // seconds that the second request then meets.
  Get(CatchType::Free);
  const std::vector<int> levels = Levels();
  Seconds(3);
  const float left = Skins().GetNewTime();
  LogCapture log;
  Get(CatchType::Free);
  EXPECT_EQ(Levels(), levels);
  EXPECT_EQ(Skins().RewardCount(), 1);
  EXPECT_EQ(Skins().GetNewTime(), left) << "the cool-down is not restarted either";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "AddNewSkin Free refused"));
}

// The price is tried at its edge: 49 diamonds give nothing and stay untouched, 50 are accepted and
// leave 0.
TEST_F(SkinMgrTest, ADiamondSkinNeedsFiftyDiamondsAndTakesThem) {
  CurrencyMgr::Instance().SetDiamond(49);
  Get(CatchType::Diamond);
  EXPECT_EQ(Skins().RewardCount(), 0);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 49);
  CurrencyMgr::Instance().SetDiamond(50);
  Get(CatchType::Diamond);
  EXPECT_EQ(Skins().RewardCount(), 1);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);
  EXPECT_TRUE(Skins().IsNewSkinReady()) << "a bought skin leaves the free one alone";
}

TEST_F(SkinMgrTest, AnUnknownWayOfGettingASkinIsLoggedAndGivesNothing) {
  LogCapture log;
  Send::SendMsg(SendType::AddNewSkin, int32_t{7});
  // This message carries no catch type at all and must give nothing either.
  Send::SendMsg(SendType::AddNewSkin);
  EXPECT_EQ(Skins().RewardCount(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "AddNewSkin: no catch type 7"));
}

// The cool-down across a restart: what was left, the wall clock's move while the game was
// closed, what is left at the next start.
struct AwayCase {
  const char* name;
  float left;
  double away;
  float after;
};

class CoolDownAwayTest : public SkinTest, public ::testing::WithParamInterface<AwayCase> {};

// Time away is taken off and the result stops at 0: 600 left and 100 away gives 500, 600 left and
// 700 away gives 0. A negative time away counts as none, so 300 with the clock an hour back stays
// 300 instead of becoming 3900.
TEST_P(CoolDownAwayTest, RunsOnWhileAwayAndNeverGrowsWithAClockSetBack) {
  const AwayCase& c = GetParam();
  Skins().SetGetNewTime(c.left);
  Restart(c.away);
  EXPECT_EQ(Skins().GetNewTime(), c.after);
  EXPECT_EQ(Skins().IsNewSkinReady(), c.after == 0.0f);
}

INSTANTIATE_TEST_SUITE_P(SkinMgr, CoolDownAwayTest,
                         ::testing::Values(AwayCase{"TakenThenAway700", 600, 700, 0},
                                           AwayCase{"Away100", 600, 100, 500},
                                           AwayCase{"AwayExactlyTheRest", 250, 250, 0},
                                           AwayCase{"ClockSetBackAnHour", 300, -3600, 300},
                                           AwayCase{"ReadyAndClockSetBack", 0, -3600, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SkinMgrTest, TimeAwayOnAReturnShortensTheCoolDownButANegativeOneDoesNot) {
  Get(CatchType::Free);
  // Subtracting this unchecked would lengthen the wait to 5600 seconds. The next two messages take
  // 600 down to 150 and then to 0, not below.
  Send::SendMsg(SendType::RefreshOfflineTime, int64_t{-5000});
  EXPECT_EQ(Skins().GetNewTime(), 600.0f);
  Send::SendMsg(SendType::RefreshOfflineTime, int64_t{450});
  EXPECT_EQ(Skins().GetNewTime(), 150.0f);
  Send::SendMsg(SendType::RefreshOfflineTime, int64_t{10000});
  EXPECT_EQ(Skins().GetNewTime(), 0.0f);
  EXPECT_TRUE(Skins().IsNewSkinReady());
  // The focus-regain path of the clock: a real focus loss and return an hour later.
  Get(CatchType::Free);
  // The clock has to move between the two focus messages, since that gap is what is measured. No
  // frame runs here, so the cool-down can end only through the time away, 3600 seconds against
  // 600.
  Send::SendMsg(SendType::FocusOut);
  clock.AdvanceSeconds(3600);
  Send::SendMsg(SendType::FocusOn);
  EXPECT_TRUE(Skins().IsNewSkinReady());
}

struct StoredCase {
  const char* name;
  float stored;
  float kept;
};

class StoredCoolDownTest : public SkinTest, public ::testing::WithParamInterface<StoredCase> {};

// The restart takes no time, so what is read back is the stored value after its check alone. The
// corrected value must also be written to the save, or the same warning would return at each
// start.
TEST_P(StoredCoolDownTest, IsKeptWithinZeroTo600WithOneLogLine) {
  const StoredCase& c = GetParam();
  LocalSave::SetFloat(SkinMgr::GET_NEW_SKIN_TIME, c.stored);
  LogCapture log;
  Restart(0);
  EXPECT_EQ(Skins().GetNewTime(), c.kept);
  EXPECT_EQ(LocalSave::GetFloat(SkinMgr::GET_NEW_SKIN_TIME, -1), c.kept);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "GET_NEW_SKIN_TIME is outside 0..600"));
}

INSTANTIATE_TEST_SUITE_P(SkinMgr, StoredCoolDownTest,
                         ::testing::Values(StoredCase{"TooLong", 1e9f, 600}, StoredCase{"Negative", -30, 0},
                                           StoredCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SkinMgrTest, DamagedStoredLevelsAndCountsLoadAsNothingOwned) {
  LocalSave::SetInt("New_Skin_Level_5", -3);
  LocalSave::SetInt(SkinMgr::REWARD_COUNT, -8);
  LogCapture log;
  Restart(0);
  EXPECT_EQ(Skins().GetSkinInfo(5)->Level(), 0);
  EXPECT_EQ(LocalSave::GetInt("New_Skin_Level_5", -1), 0);
  EXPECT_EQ(Skins().RewardCount(), 0);
  // One warning for the level and one for the reward count, and no others from the restart.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_EQ(Skins().UnlockCount(), 0);
}

TEST_F(SkinMgrTest, LevelsCountsAndFlagsSurviveARestart) {
  CurrencyMgr::Instance().SetDiamond(500);
  for (int i = 0; i < 3; ++i) Get(CatchType::Diamond);
  const std::vector<int> levels = Levels();
  Restart(10);
  EXPECT_EQ(Levels(), levels);
  EXPECT_EQ(Skins().RewardCount(), 3);
  EXPECT_TRUE(Skins().HasClickSkin());
  // The pool is built again from the skins still not owned.
  EXPECT_EQ(Skins().RandomPoolSize(), 6u);
}

// What an advert for a skin comes to, by how the network behaves.
struct AdvertCase {
  const char* name;
  AdMode mode;
  bool gives;
};

class SkinAdvertTest : public SkinTest, public ::testing::WithParamInterface<AdvertCase> {};

TEST_P(SkinAdvertTest, GivesASkinOnlyOnceWatchedAndLeavesTheCoolDownAlone) {
  const AdvertCase& c = GetParam();
  // Starts a cool-down and makes the reward count 1, so the test can see both whether the advert
  // adds a second skin and whether it disturbs the timer.
  Get(CatchType::Free);
  Seconds(2);
  Adverts(c.mode);
  const std::vector<int> levels = Levels();
  Skins().WatchNewSkinAD();
  EXPECT_EQ(Skins().RewardCount(), 1) << "nothing before the advert's end";
  Seconds(40);
  // Holds for the skipped and failing cases too, which shows that the missing skin there comes
  // from how the advert ended and not from it never being asked for.
  EXPECT_EQ(SimAdNetwork::Instance().Count(AdKind::Rewarded, AdEvent::ShowAsked), 1) << "the advert was shown";
  EXPECT_EQ(Skins().RewardCount(), c.gives ? 2 : 1);
  EXPECT_EQ(Levels() != levels, c.gives);
  if (c.gives) {
    EXPECT_EQ(Skins().LastCatchType(), CatchType::AD);
  }
  // 600 less the 2 seconds before the advert and the 40 after it. Had the advert's skin restarted
  // the timer as a free one does, more than 558 would be left.
  EXPECT_EQ(Skins().GetNewTime(), 558.0f) << "counted on by play only";
}

INSTANTIATE_TEST_SUITE_P(SkinMgr, SkinAdvertTest,
                         ::testing::Values(AdvertCase{"Watched", AdMode::Watch, true},
                                           AdvertCase{"Skipped", AdMode::Skip, false},
                                           AdvertCase{"FailsToShow", AdMode::Fail, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// No frame runs between the message and the check, so with adverts removed the reward must come
// within the message itself. The request past the cap leaves the count where it was.
TEST_F(SkinMgrTest, WithEveryAdvertRemovedTenSkinsADayComeAtOnceAndTheEleventhIsRefused) {
  VexaAdManager::Instance().RemoveAD(RemoveADType::Plus);
  for (int i = 1; i <= VexaAdManager::MaxRewardPlusCount; ++i) {
    Send::SendMsg(SendType::WatchNewSkinAD);
    EXPECT_EQ(Skins().RewardCount(), i);
  }
  EXPECT_TRUE(VexaAdManager::Instance().IsMaxRewardPlusCount(AdType::NewSkin));
  Send::SendMsg(SendType::WatchNewSkinAD);
  EXPECT_EQ(Skins().RewardCount(), VexaAdManager::MaxRewardPlusCount);
}

// The new car window depends on a saved first-time flag, so closing twice opens it once, and
// closing before any skin is owned must not use the flag up.
TEST_F(SkinMgrTest, LeavingTheShowroomOpensTheNewCarWindowOnceAndTheTipWhenSkinsOutnumberCars) {
  Send::SendMsg(SendType::CloseNewSkin);
  EXPECT_TRUE(SkinScreen().empty()) << "no skin yet";
  Get(CatchType::Free);
  Send::SendMsg(SendType::CloseNewSkin);
  Send::SendMsg(SendType::CloseNewSkin);
  EXPECT_EQ(SkinScreen(), (std::vector<std::string>{"new car 10"}));
  EXPECT_FALSE(Skins().FirstGetSkin());
  // Read with a default of true, so the check fails if the cleared flag was never written to the
  // save.
  EXPECT_FALSE(LocalSave::GetBool(SkinMgr::FIRST_GET_SKIN, true));
  // No car is on the lot here: one owned skin is already one too many.
  Send::SendMsg(SendType::ResetSkinCamera);
  EXPECT_EQ(SkinScreen().back(), "skin tip");
}

}  // namespace
}  // namespace lapyard
