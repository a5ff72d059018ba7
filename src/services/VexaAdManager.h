#pragma once
// The game's one door to advertisements. Every rewarded choice asks here with what it is
// for and what to do once the reward is earned; the remove-ads purchases are kept here and
// asked of here. Behind the door, AdManager paces interstitials and keeps the pending
// request, and the ad network (a simulated one of ours) loads and plays the adverts.
//
//   if (VexaAdManager::Instance().IsRewardADReady())
//     VexaAdManager::Instance().ShowRewardAD(AdType::Speed, [] { BonusMgr::Instance().RewardBonus(AdType::Speed); });
//
// A completion action may run a few frames later, after the advert has been watched, when
// the window that asked may have closed: it goes through managers or bus posts, never
// through a pointer to a window or view.

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/base/Singleton.h"
#include "core/bus/MsgArgs.h"
#include "services/AdType.h"

namespace lapyard {

enum class RemoveADType : int32_t { None = 0, Older = 1, LimitDay = 2, Plus = 3 };

class VexaAdManager : public Singleton<VexaAdManager> {
 public:
  static constexpr std::string_view REMOVE_AD_KEY = "REMOVE_NO_KEY";
  static constexpr std::string_view REMOVE_AD_PLUS_KEY = "REMOVE_AD_PLUS_KEY";
  static constexpr std::string_view REMOVE_AD_LIMIT_DAY_KEY = "REMOVE_AD_LIMIT_DAY_KEY";
  static constexpr std::string_view LAST_REMOVE_AD_TIME_KEY = "LAST_REMOVE_AD_TIME_KEY";
  static constexpr std::string_view REMOVE_AD_TIME_KEY = "REMOVE_AD_TIME_KEY";
  static constexpr std::string_view REWARD_PLUS_PREFIX = "Reward_Plus_";
  // The daily allowance of the capped rewards while all adverts are removed.
  static constexpr int MaxRewardPlusCount = 10;
  // Seconds between two checks of the time-limited removal's end.
  static constexpr float checkTime = 5.0f;

  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  // The per-frame step: the time-limited removal's end check.
  void Update();

  // A rewarded advert can be had now: always with Plus or LimitDay, otherwise only when the
  // network has one loaded (owning only the interstitial removal does not count).
  bool IsRewardADReady() const;
  // Refused (nothing shown, nothing run) when the daily cap is reached, when an advert is
  // playing or when none is ready. With Plus or LimitDay, done runs at once. Otherwise done
  // runs once the advert has been watched to its end; failed runs when it could not be
  // shown. A skipped advert runs neither.
  void ShowRewardAD(AdType adType, std::function<void()> done, std::function<void()> failed = {});
  // Nothing with any removal; otherwise the ad layer shows one when its pacing allows.
  void ShowInterstitialAD();
  // A rewarded or interstitial advert is on screen.
  bool IsPlayingAD() const;

  bool IsRemoveAllAD() const { return m_isRemoveADPlus || m_isRemoveADLimitDay; }
  void RemoveAD(RemoveADType type);
  // The time-limited removal from now for removeDay days (restarts a running period).
  void SetLimit(double removeDay);
  // The same period counted from a given moment (Unix seconds): a purchase delivered late
  // runs from when it was paid for, not from when it arrived.
  void SetLimitFrom(int64_t start, double removeDay);
  // Seconds until the time-limited removal ends; negative once it has.
  int64_t GetLimitTime() const;
  void CheckLimitTime();

  int GetRewardPlusCount(AdType type) const;
  bool IsMaxRewardPlusCount(AdType type) const;
  void AddRewardPlusCount(AdType type, int addCount);
  void ResetRewardPlusCount();

  void ShowBannerAD() {}
  void HideBannerAD() {}
  static float GetBannerHeigh();
  static inline bool IsBannerShow = false;
  static inline bool isWaitShow = true;

  bool IsOlderRemoveAD() const { return m_isOlderRemoveAD; }
  void SetOlderRemoveAD(bool value);
  bool IsRemoveADPlus() const { return m_isRemoveADPlus; }
  void SetRemoveADPlus(bool value);
  bool IsRemoveADLimitDay() const { return m_isRemoveADLimitDay; }
  void SetRemoveADLimitDay(bool value);
  int64_t LastRemoveADTime() const { return m_LastRemoveADTime; }
  void SetLastRemoveADTime(int64_t value);
  int64_t RemoveADTime() const { return m_RemoveADTime; }
  void SetRemoveADTime(int64_t value);

 private:
  friend class Singleton<VexaAdManager>;
  VexaAdManager() = default;

  void OnRefreshDaily(const MsgArgs& args);

  bool m_isOlderRemoveAD = false;
  bool m_isRemoveADPlus = false;
  bool m_isRemoveADLimitDay = false;
  int64_t m_LastRemoveADTime = 0;
  int64_t m_RemoveADTime = 0;
  float curCheckTime = 0;
};

}  // namespace lapyard
