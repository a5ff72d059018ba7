// Our advertisement network as the ad layer sees it: loads that take their time, come back
// empty or fail to show as the tuning says, events that never arrive inside a show call,
// the clip with its close button, the scripted behaviours, the bounded log, and frames
// that allocate nothing.
#include "services/SimAdNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tuning/JsonMgr.h"
#include "core/services/AdsFixture.h"
#include "support/AllocationCounter.h"
#include "support/TempDir.h"

namespace lapyard::test {
namespace {

using Strings = std::vector<std::string>;

// Turns each callback into a line of text in arrival order, so one comparison checks which events
// came, how often and in what order.
struct Heard final : AdNetworkListener {
  Strings events;
  void OnRewardedDisplayed(std::string_view unit) override { events.push_back("rewarded shown " + std::string(unit)); }
  void OnRewardedReward() override { events.push_back("reward"); }
  void OnRewardedFailedToShow() override { events.push_back("rewarded failed"); }
  void OnRewardedClosed() override { events.push_back("rewarded closed"); }
  void OnInterstitialDisplayed(std::string_view) override { events.push_back("interstitial shown"); }
  void OnInterstitialFailedToShow() override { events.push_back("interstitial failed"); }
  void OnInterstitialClosed() override { events.push_back("interstitial closed"); }
  // Empties the list while returning it, so each expectation covers just the events since the
  // previous Take().
  Strings Take() {
    Strings out;
    out.swap(events);
    return out;
  }
};

class SimAdNetworkTest : public ::testing::Test {
 protected:
  // A sixty-fourth is exact in binary, so adding frames up reaches whole seconds without rounding
  // drift.
  static constexpr float kFrame = 1.0f / 64.0f;
  // The tuning goes into the shared JsonMgr instance, so calling this again changes the settings
  // under a network that is already running.
  void Tune(std::string_view json) {
    WriteFile(dir / "tuning.json", json);
    ASSERT_TRUE(JsonMgr::Instance().LoadFile(dir / "tuning.json"));
  }
  // Rounds to the nearest whole frame: 2.9 s gives 186 ticks and 0.1 s gives 6, together the 192
  // ticks of exactly 3 s.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 64 + 0.5); ++i) net.Tick(kFrame);
  }
  TempDir dir;
  SimAdNetwork net;
  Heard heard;
};

TEST_F(SimAdNetworkTest, AnAdvertLoadsAfterTheLoadTimeAndAgainAfterEachShow) {
  Tune(R"({"ad_load_time": 3})");
  net.Start(&heard);
  Seconds(2.9);
  EXPECT_FALSE(net.IsRewardedReady());
  Seconds(0.1);
  EXPECT_TRUE(net.IsRewardedReady());
  EXPECT_TRUE(net.IsInterstitialReady());

  net.ShowRewarded("LevelUp");
  EXPECT_EQ(heard.Take(), Strings{}) << "nothing is reported inside the show call";
  EXPECT_FALSE(net.IsRewardedReady());
  EXPECT_FALSE(net.IsInterstitialReady()) << "nothing else shows over a playing advert";
  net.Tick(kFrame);
  EXPECT_EQ(heard.Take(), (Strings{"rewarded shown sim-rewarded"}));
  Seconds(SimAdNetwork::kClipSeconds);
  EXPECT_EQ(heard.Take(), (Strings{"reward", "rewarded closed"}));
  EXPECT_TRUE(net.IsInterstitialReady()) << "the other kind stayed loaded";
  // The clip alone lasts longer than 2.5 s, so a reload begun at the show call would be finished
  // by now. Not being ready here pins the start of the new load to the end of the show.
  Seconds(2.9);
  EXPECT_FALSE(net.IsRewardedReady());
  Seconds(0.2);
  EXPECT_TRUE(net.IsRewardedReady());
}

TEST_F(SimAdNetworkTest, EmptyLoadsAreTriedAgainAndFailedShowsAreReportedAfterTheCall) {
  Tune(R"({"ad_load_time": 2, "ad_fill_rate": 0})");
  net.Start(&heard);
  Seconds(60);
  EXPECT_FALSE(net.IsRewardedReady());
  // An empty load is followed by the next one without a pause: 60 s at 2 s each makes 30 failures.
  EXPECT_EQ(net.Count(AdKind::Rewarded, AdEvent::LoadFailed), 30);

  // Shown with nothing loaded: a failure, on the next tick.
  net.ShowRewarded("Spin");
  EXPECT_EQ(heard.Take(), Strings{});
  net.Tick(kFrame);
  EXPECT_EQ(heard.Take(), (Strings{"rewarded failed"}));

  Tune(R"({"ad_load_time": 2, "ad_show_fail_rate": 1})");
  // The load under way began while the fill rate was 0 and ends within these 2 s. It comes back
  // filled, so the rate in force when a load ends decides its result.
  Seconds(2);
  // Must hold before the show: with nothing loaded a show fails as well, and the failure below
  // would not come from ad_show_fail_rate.
  ASSERT_TRUE(net.IsInterstitialReady());
  net.ShowInterstitial();
  EXPECT_EQ(heard.Take(), Strings{});
  net.Tick(kFrame);
  EXPECT_EQ(heard.Take(), (Strings{"interstitial failed"}));
  EXPECT_FALSE(net.playback().playing);
  EXPECT_FALSE(net.IsInterstitialReady()) << "the failed advert is gone and loads again";
  Seconds(2);
  EXPECT_TRUE(net.IsInterstitialReady());
}

struct CloseCase {
  const char* name;
  AdMode mode;
  double closeAt;  // seconds into the clip the player taps close; < 0: never
  bool closeTaken;
  Strings events;  // after the advert appeared
};

TEST_F(SimAdNetworkTest, TheCloseButtonComesAfterTwoSecondsAndClosingBeforeTheEndEarnsNothing) {
  const CloseCase cases[] = {
      {"player, left alone", AdMode::Ready, -1, false, {"reward", "rewarded closed"}},
      {"player, closes at 1 s", AdMode::Ready, 1.0, false, {"reward", "rewarded closed"}},
      {"player, closes at 2.5 s", AdMode::Ready, 2.5, true, {"rewarded closed"}},
      {"watch, closes at 4.5 s", AdMode::Watch, 4.5, false, {"reward", "rewarded closed"}},
      {"skip", AdMode::Skip, -1, false, {"rewarded closed"}},
      {"fail", AdMode::Fail, -1, false, {}},
  };
  net.Start(&heard);
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    net.SetMode(c.mode);
    // No tick passes between SetMode and this check, so the scripted modes have to offer an advert
    // without any loading time.
    ASSERT_TRUE(net.IsRewardedReady());
    net.ShowRewarded("Sign");
    net.Tick(kFrame);
    // Take() empties the list even when the comparison is false. In fail mode it removes the
    // failure report too, which is why that case expects no events afterwards.
    const bool shown = heard.Take() == Strings{"rewarded shown sim-rewarded"};
    EXPECT_EQ(shown, c.mode != AdMode::Fail);
    if (c.closeAt >= 0) {
      Seconds(c.closeAt);
      // A refused tap must leave the clip running to its reward, as at 1 s. In watch mode even 4.5
      // s, well past the two seconds, is refused.
      EXPECT_EQ(net.CloseByPlayer(), c.closeTaken);
    }
    if (c.mode == AdMode::Skip) {
      // Split so that the two parts add up to the exact frame: 1.9 s is 122 ticks and 0.1 s is 6,
      // together the 128 ticks of two seconds.
      Seconds(SimAdNetwork::kCloseAfterSeconds - 0.1);
      EXPECT_TRUE(net.playback().playing);
      Seconds(0.1);
      EXPECT_FALSE(net.playback().playing) << "gone the moment it could be closed";
    }
    // A full clip length more, whatever was played before, so the case is over before the next one
    // shows its advert.
    Seconds(SimAdNetwork::kClipSeconds);
    EXPECT_FALSE(net.playback().playing);
    EXPECT_EQ(heard.Take(), c.events);
  }
}

TEST_F(SimAdNetworkTest, TheLogKeepsTheLatestStepsAndCountsThemAll) {
  net.SetMode(AdMode::Watch);
  net.Start(&heard);
  for (int i = 0; i < 20; ++i) {
    net.ShowRewarded("Speed");
    // The extra 0.1 s is 6 ticks in which the show ends and the next advert gets loaded.
    Seconds(SimAdNetwork::kClipSeconds + 0.1);
  }
  // The totals are kept apart from the log, so they stay at 20 after the early entries have been
  // dropped.
  EXPECT_EQ(net.Count(AdKind::Rewarded, AdEvent::Rewarded), 20);
  EXPECT_EQ(net.Count(AdKind::Rewarded, AdEvent::ShowAsked), 20);
  const std::vector<AdLogEntry> log = net.LogEntries();
  ASSERT_EQ(log.size(), SimAdNetwork::kLogKept);
  EXPECT_EQ(log.back().event, AdEvent::Loaded) << "loaded again at once after the last show";
  // Equal times are allowed because several steps can happen in one tick.
  for (size_t i = 1; i < log.size(); ++i) EXPECT_LE(log[i - 1].at, log[i].at);
}

// The steady frames of play: the network loading and playing, the door checking its
// time-limited removal. None of them may allocate.
class AdsSteadyFrames : public AdsFixture {};

TEST_F(AdsSteadyFrames, AllocateNothing) {
  Start();
  Ads().RemoveAD(RemoveADType::LimitDay);
  Ads().SetRemoveADLimitDay(true);
  Seconds(1);  // loading
  // Read after the setup, whose purchase and saving may allocate; only the difference over the
  // steady frames counts.
  long before = Allocations();
  Seconds(0.5);
  EXPECT_EQ(Allocations() - before, 0) << "while loading";

  Ads().SetRemoveADLimitDay(false);
  Seconds(2);
  Layer().ShowRewardAD("Spin", [] {}, {});
  Frames(2);  // shown and reported
  // Without a playing advert the zero below would prove nothing about playback.
  ASSERT_TRUE(Net().playback().playing);
  Ads().SetRemoveADLimitDay(true);
  before = Allocations();
  Seconds(3);
  EXPECT_EQ(Allocations() - before, 0) << "while an advert plays and the removal is checked";
}

}  // namespace
}  // namespace lapyard::test
