#include "services/AdManager.h"

#include "core/base/CoDelegator.h"
#include "core/save/LocalSave.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "services/SDKBundle.h"
#include "services/SimAdNetwork.h"

namespace lapyard {
namespace {

std::string_view Flag(bool value) { return value ? "true" : "false"; }

// The counts analytics hears about.
bool IsMilestone(int count) { return count == 1 || count == 5 || count == 10 || count == 15 || count == 20; }

void TrackCount(std::string_view kind, int count) {
  if (!IsMilestone(count)) return;
  std::string name = "ad_";
  name += kind;
  name += "_Count_";
  name += std::to_string(count);
  SDKBundle::TrackAttributionEvent(name);
}

void TrackDisplayed(std::string_view showed, std::string_view adUnit) {
  SDKBundle::TrackCustomEvent("ad_aa_Total_Event", {showed, adUnit});
  SDKBundle::TrackAttributionEvent(showed);
}

}  // namespace

void AdManager::UseNetwork(AdNetwork* network) { network_ = network; }

AdNetwork& AdManager::network() const { return network_ ? *network_ : SimAdNetwork::Instance(); }

void AdManager::Init() {
  rewardCount_ = LocalSave::GetInt(PLAYER_AD_COUNT, 0);
  interstitialCount_ = LocalSave::GetInt(PLAYER_INTERSTITIAL_AD_COUNT, 0);
  m_isRemoveAD = LocalSave::GetInt(REMOVE_AD_KEY, -1) == 1;
  if (settings.enableOpenIntervalTime) {
    const bool firstOpen = LocalSave::GetInt(AD_IS_FIRST_OPEN, 1) == 1;
    cutdownOpenTime_ = firstOpen ? settings.firstOpenInterstitialIntervalTime : settings.OpenInterstitialIntervalTime;
    interIntervalTime_ = cutdownOpenTime_;
    // Written now, flushed with the game's next save: a start is only "first" once.
    LocalSave::SetInt(AD_IS_FIRST_OPEN, -1);
  } else {
    cutdownOpenTime_ = 0;
    interIntervalTime_ = settings.interstitialIntervalTime;
  }
  curInterTime_ = interIntervalTime_;
  isReadyInterTime_ = false;
  initialised_ = true;
  network().Start(this);
}

void AdManager::Update() { Step(engine::Time().deltaTime, engine::Time().unscaledDeltaTime); }

void AdManager::Step(float deltaTime, float unscaledDeltaTime) {
  if (!initialised_) return;
  network().Tick(unscaledDeltaTime);
  if (m_isRemoveAD || isReadyInterTime_) return;
  // The pause after a start runs out first; only then the pause between adverts counts.
  if (cutdownOpenTime_ > 0) {
    cutdownOpenTime_ -= deltaTime;
    if (cutdownOpenTime_ <= 0) {
      cutdownOpenTime_ = 0;
      interIntervalTime_ = settings.interstitialIntervalTime;
    }
    return;
  }
  curInterTime_ += deltaTime;
  if (curInterTime_ >= interIntervalTime_) {
    curInterTime_ = 0;
    isReadyInterTime_ = true;
  }
}

bool AdManager::IsRewardADReady() const { return initialised_ && !isPlayingAD_ && network().IsRewardedReady(); }

void AdManager::ShowRewardAD(std::string_view name, std::function<void()> done, std::function<void()> failed) {
  if (isPlayingAD_) {
    engine::Log::Info("[AdManager] Skip Reward, an advert is playing: " + std::string(name));
    return;
  }
  if (!IsRewardADReady()) return;
  rewardName_ = name;
  done_ = std::move(done);
  failed_ = std::move(failed);
  std::string showed = "ad_aa_Reward_Showed:ad_";
  showed += name;
  showed += "_Reward_Showed";
  SDKBundle::TrackCustomEvent("ad_aa_Total_Event", {showed});
  // Playing before the network is asked: whatever it reports comes after.
  SetPlaying(true, true);
  network().ShowRewarded(name);
}

void AdManager::ShowInterstitialAD() {
  if (cutdownOpenTime_ > 0) {
    engine::Log::Info("[AdManager] Skip Inter, CutDown Open Time");
    return;
  }
  if (m_isRemoveAD || !isReadyInterTime_) {
    std::string text = "Skip Inter, IsRemoveAD_";
    text += Flag(m_isRemoveAD);
    text += ":InterTime_";
    text += Flag(isReadyInterTime_);
    engine::Log::Info(text);
    return;
  }
  // Never over an advert on screen: its close would end this one's state too.
  if (isPlayingAD_ || !network().IsInterstitialReady()) return;
  SetInterstitialCount(interstitialCount_ + 1);
  curInterTime_ = 0;
  isReadyInterTime_ = false;
  SetPlaying(true, false);
  network().ShowInterstitial();
}

float AdManager::BannerHeight() const { return network().BannerHeight(); }

void AdManager::OnRewardedDisplayed(std::string_view adUnit) { TrackDisplayed("ad_Total_Reward_Showed", adUnit); }

void AdManager::OnRewardedReward() {
  SetRewardCount(rewardCount_ + 1);
  rewardName_.clear();
  failed_ = nullptr;
  // The action leaves the request now: a later close or request cannot run or drop it.
  CoDelegator::Instance().StartRoutine(GrantLater(std::move(done_)), "AdReward", this);
  done_ = nullptr;
}

engine::Routine AdManager::GrantLater(std::function<void()> done) {
  co_await engine::WaitSeconds{kRewardDelay, true};
  // A rewarded advert starts the interstitial pause again.
  curInterTime_ = 0;
  isReadyInterTime_ = false;
  if (done) done();
}

void AdManager::OnRewardedFailedToShow() {
  std::function<void()> failed = std::move(failed_);
  ClearRequest();
  SetPlaying(false, false);
  if (failed) failed();
}

void AdManager::OnRewardedClosed() {
  // Closed without a reward before it (a skip): the request ends with nothing run.
  ClearRequest();
  SetPlaying(false, false);
}

void AdManager::OnInterstitialDisplayed(std::string_view adUnit) {
  TrackDisplayed("ad_Total_Interstitial_Showed", adUnit);
}

void AdManager::OnInterstitialFailedToShow() { SetPlaying(false, false); }

void AdManager::OnInterstitialClosed() {
  SetPlaying(false, false);
  curInterTime_ = 0;
  isReadyInterTime_ = false;
}

void AdManager::SetPlaying(bool playing, bool rewarded) {
  // An advert has the sound to itself: the game's music and sounds hold until it is gone.
  if (playing != isPlayingAD_) {
    engine::AudioPlayer& audio = engine::Audio::Current();
    playing ? audio.Pause() : audio.Resume();
  }
  isPlayingAD_ = playing;
  playingRewarded_ = rewarded;
}

void AdManager::ClearRequest() {
  rewardName_.clear();
  done_ = nullptr;
  failed_ = nullptr;
}

void AdManager::SetRewardCount(int count) {
  rewardCount_ = count;
  LocalSave::SetInt(PLAYER_AD_COUNT, count);
  TrackCount("Reward", count);
}

void AdManager::SetInterstitialCount(int count) {
  interstitialCount_ = count;
  LocalSave::SetInt(PLAYER_INTERSTITIAL_AD_COUNT, count);
  TrackCount("Interstitial", count);
}

}  // namespace lapyard
