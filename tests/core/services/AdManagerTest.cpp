// The ad layer's interstitial pacing: none in the first minutes after a start (three after
// the very first, one after later ones), counted from the layer's own start; then a pause
// after each advert, rewarded ones included; and none at all with any removal.
#include "services/AdManager.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "core/services/AdsFixture.h"

namespace lapyard::test {
namespace {

using engine::LogCapture;

class AdManagerTest : public AdsFixture {
 protected:
  long Interstitials() const { return Net().Count(AdKind::Interstitial, AdEvent::Displayed); }
  // Asks as the game does, through the door, and plays what shows to its end.
  void AskAndPlay() {
    Ads().ShowInterstitialAD();
    Seconds(SimAdNetwork::kClipSeconds + 0.5);
  }
};

TEST_F(AdManagerTest, TheFirstInterstitialComesThreeMinutesAfterTheLayerStartedThenTenSecondsAfterEachAdvert) {
  AdManager::Instance().Init();
  Seconds(30);  // the game's own start-up and play
  VexaAdManager::Instance().Init();
  LogCapture log;
  Seconds(149);
  AskAndPlay();
  EXPECT_EQ(Interstitials(), 0);
  EXPECT_TRUE(log.Contains("[AdManager] Skip Inter, CutDown Open Time"));
  EXPECT_EQ(LocalSave::GetInt(AdManager::AD_IS_FIRST_OPEN, 1), -1) << "the first start has been handled";

  Seconds(1);  // 180 s and more since the layer started
  log.Clear();
  AskAndPlay();
  EXPECT_EQ(Interstitials(), 1);
  EXPECT_EQ(Layer().InterstitialCount(), 1);
  EXPECT_EQ(LocalSave::GetInt(AdManager::PLAYER_INTERSTITIAL_AD_COUNT, 0), 1);

  // Closed 0.5 s ago: the next waits ten seconds from the close.
  AskAndPlay();
  EXPECT_EQ(Interstitials(), 1);
  EXPECT_TRUE(log.Contains("Skip Inter, IsRemoveAD_false:InterTime_false"));
  Seconds(5);
  AskAndPlay();
  EXPECT_EQ(Interstitials(), 2);

  // A watched rewarded advert starts the pause again too.
  Seconds(20);
  Net().SetMode(AdMode::Watch);
  Ads().ShowRewardAD(AdType::Spin, [] {});
  Seconds(SimAdNetwork::kClipSeconds + 1);
  AskAndPlay();
  EXPECT_EQ(Interstitials(), 2);
  Seconds(5);
  AskAndPlay();
  EXPECT_EQ(Interstitials(), 3);
}

TEST_F(AdManagerTest, ALaterStartWaitsOneMinute) {
  LocalSave::SetInt(AdManager::AD_IS_FIRST_OPEN, -1);
  Start();
  Seconds(59);
  AskAndPlay();
  EXPECT_EQ(Interstitials(), 0);
  AskAndPlay();
  EXPECT_EQ(Interstitials(), 1);
}

class AdRemoval : public AdManagerTest, public ::testing::WithParamInterface<RemoveADType> {};

TEST_P(AdRemoval, KeepsInterstitialsAwayWhileOnlyOlderAloneLeavesRewardedAdvertsPlaying) {
  const RemoveADType type = GetParam();
  LocalSave::SetInt(AdManager::AD_IS_FIRST_OPEN, -1);
  Start();
  Ads().RemoveAD(type);
  Seconds(120);
  AskAndPlay();
  EXPECT_EQ(Net().Count(AdKind::Interstitial, AdEvent::ShowAsked), 0);
  RestartDoor();
  AskAndPlay();
  EXPECT_EQ(Net().Count(AdKind::Interstitial, AdEvent::ShowAsked), 0) << "the removal is kept";
  EXPECT_TRUE(Ads().IsRewardADReady());
  int paid = 0;
  Ads().ShowRewardAD(AdType::Exp, [&paid] { ++paid; });
  const bool advert = type == RemoveADType::Older;
  EXPECT_EQ(paid, advert ? 0 : 1);
  Frames(1);
  EXPECT_EQ(Ads().IsPlayingAD(), advert);
  Seconds(SimAdNetwork::kClipSeconds + 1);
  EXPECT_EQ(paid, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AdRemoval,
                         ::testing::Values(RemoveADType::Older, RemoveADType::LimitDay, RemoveADType::Plus),
                         [](const auto& info) {
                           switch (info.param) {
                             case RemoveADType::Older:
                               return std::string("Older");
                             case RemoveADType::LimitDay:
                               return std::string("LimitDay");
                             default:
                               return std::string("Plus");
                           }
                         });

}  // namespace
}  // namespace lapyard::test
