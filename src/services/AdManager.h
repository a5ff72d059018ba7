#pragma once
// The ad layer under the game's ads door: it paces interstitials (none in the first minutes
// after a start, then a pause after each advert), keeps the one rewarded request that is
// waiting for its advert, grants it a moment after the network reports the reward, counts
// the adverts seen and reports them to analytics, and holds the game's sound while an advert
// is on screen. It drives the network and sits on the start-up object, so it runs every frame
// from its own start, before and beside play.
//
//   AdManager::Instance().Init();      // once, before the game's managers
//   if (AdManager::Instance().IsRewardADReady())
//     AdManager::Instance().ShowRewardAD("LevelUp", [] { /* reward */ }, {});
//
// Game code asks the ads door (VexaAdManager), never this layer directly.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/base/SceneSingleton.h"
#include "engine/routine/Routine.h"
#include "services/AdNetwork.h"

namespace lapyard {

class AdManager final : public SceneSingleton<AdManager>, public AdNetworkListener {
 public:
  static constexpr std::string_view kTypeName = "AdManager";
  static constexpr std::string_view PLAYER_AD_COUNT = "PLAYER_AD_COUNT";
  static constexpr std::string_view PLAYER_INTERSTITIAL_AD_COUNT = "PLAYER_INTERSTITIAL_AD_COUNT";
  static constexpr std::string_view AD_IS_FIRST_OPEN = "AD_IS_FIRST_OPEN";
  static constexpr std::string_view REMOVE_AD_KEY = "REMOVE_NO_KEY";
  // Between the network's reward and the completion action.
  static constexpr float kRewardDelay = 0.1f;

  // The layer's settings; read at Init.
  struct Settings {
    bool enableOpenIntervalTime = true;
    float firstOpenInterstitialIntervalTime = 180.0f;  // after the very first start
    float OpenInterstitialIntervalTime = 60.0f;        // after every later start
    float interstitialIntervalTime = 10.0f;            // after an advert
  };
  Settings settings;

  // The network to drive; set before Init (null: our simulated one).
  void UseNetwork(AdNetwork* network);
  AdNetwork& network() const;

  // Reads the counts and flags, starts the pacing from now and starts the network.
  void Init();
  bool initialised() const { return initialised_; }
  // One frame: the network's time, then the interstitial pacing. Nothing before Init.
  void Step(float deltaTime, float unscaledDeltaTime);

  // Whether the network has a rewarded advert loaded (and none is on screen).
  bool IsRewardADReady() const;
  // Refused (nothing runs) while an advert plays or none is ready. done runs once, a moment
  // after the reward; failed runs when the advert could not be shown; a skip runs neither.
  void ShowRewardAD(std::string_view name, std::function<void()> done, std::function<void()> failed);
  void ShowInterstitialAD();
  bool IsPlayingAD() const { return isPlayingAD_; }
  // What is on screen is a rewarded advert (else an interstitial, when one plays).
  bool IsPlayingRewarded() const { return isPlayingAD_ && playingRewarded_; }

  bool IsRemoveAD() const { return m_isRemoveAD; }
  // The interstitial removal was bought (the door writes the shared key).
  void SetRemoveAD(bool removed) { m_isRemoveAD = removed; }
  float BannerHeight() const;

  int RewardCount() const { return rewardCount_; }
  int InterstitialCount() const { return interstitialCount_; }
  float cutdownOpenTime() const { return cutdownOpenTime_; }
  float interIntervalTime() const { return interIntervalTime_; }
  float curInterTime() const { return curInterTime_; }
  bool isReadyInterTime() const { return isReadyInterTime_; }

  // Network events.
  void OnRewardedDisplayed(std::string_view adUnit) override;
  void OnRewardedReward() override;
  void OnRewardedFailedToShow() override;
  void OnRewardedClosed() override;
  void OnInterstitialDisplayed(std::string_view adUnit) override;
  void OnInterstitialFailedToShow() override;
  void OnInterstitialClosed() override;

 protected:
  void Update() override;

 private:
  engine::Routine GrantLater(std::function<void()> done);
  void SetPlaying(bool playing, bool rewarded);
  void SetRewardCount(int count);
  void SetInterstitialCount(int count);
  void ClearRequest();

  AdNetwork* network_ = nullptr;
  bool initialised_ = false;
  bool m_isRemoveAD = false;
  bool isPlayingAD_ = false;
  bool playingRewarded_ = false;
  int rewardCount_ = 0;
  int interstitialCount_ = 0;
  float cutdownOpenTime_ = 0;
  float interIntervalTime_ = 0;
  float curInterTime_ = 0;
  bool isReadyInterTime_ = false;
  // The waiting rewarded request.
  std::string rewardName_;
  std::function<void()> done_;
  std::function<void()> failed_;
};

}  // namespace lapyard
