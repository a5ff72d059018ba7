#pragma once
// What the ad layer needs of an advertisement network: whether a rewarded advert or an
// interstitial is loaded, a call to show one, and the events of a show. A network loads
// and plays on its own time; it reports through the listener, never from inside a Show
// call, so a caller may set its own state after asking.
//
//   network.Start(&listener);
//   if (network.IsRewardedReady()) network.ShowRewarded("LevelUp");
//   // later: listener.OnRewardedReward(), then listener.OnRewardedClosed()

#include <string_view>

namespace lapyard {

class AdNetworkListener {
 public:
  virtual ~AdNetworkListener() = default;
  // A rewarded advert is on screen; `adUnit` names where it came from (for analytics).
  virtual void OnRewardedDisplayed(std::string_view adUnit) = 0;
  // The player has earned the reward (the advert may still be on screen).
  virtual void OnRewardedReward() = 0;
  // The rewarded advert could not be shown; no close follows.
  virtual void OnRewardedFailedToShow() = 0;
  // The rewarded advert has left the screen, with or without the reward before it.
  virtual void OnRewardedClosed() = 0;
  virtual void OnInterstitialDisplayed(std::string_view adUnit) = 0;
  // The interstitial could not be shown; no close follows.
  virtual void OnInterstitialFailedToShow() = 0;
  virtual void OnInterstitialClosed() = 0;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  // Starts the network: from here it loads adverts and reports to the listener (not owned).
  virtual void Start(AdNetworkListener* listener) = 0;
  // The network's own time goes on by this many real seconds (a frame); loads finish and
  // adverts play here. Never allocates.
  virtual void Tick(float seconds) = 0;

  virtual bool IsRewardedReady() const = 0;
  // `placement` is what the advert is for ("LevelUp"); the network may log it.
  virtual void ShowRewarded(std::string_view placement) = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  // The height a banner takes at the bottom of the screen, in UI points.
  virtual float BannerHeight() const = 0;
};

}  // namespace lapyard
