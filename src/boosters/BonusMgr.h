#pragma once
// The station's short multipliers and offers: the speed, double-gold and double-experience
// bonuses offered one at a time in turn (the first one a free speed bonus), the boost that
// pays 100 diamonds when six follow each other, and the flying bonus that crosses the
// screen now and then with a lump of gold. The rest of the game asks only for the factor in
// force: GetGlobalValue(AdType::Speed) is 2 while the speed bonus runs, else 1.
//
//   float speed = BonusMgr::Instance().GetGlobalValue(AdType::Speed);
//   BonusMgr::Instance().RewardBonus(AdType::DoubleGold);     // +30 s of double gold

#include <array>
#include <memory>
#include <string_view>

#include "boosters/BonusInfo.h"
#include "core/base/Singleton.h"
#include "core/bus/MsgArgs.h"

namespace lapyard {

class TeachInfo;

class BonusMgr : public Singleton<BonusMgr> {
 public:
  static constexpr std::string_view BONUS_INDEX = "Bonus_Index";
  static constexpr std::string_view BOOST_REWARD_COUNT = "BOOST_REWARD_COUNT";
  static constexpr std::string_view FREE_BONUS_KEY = "Free_Bonus_Key";
  static constexpr std::string_view FREE_FLY_KEY = "Free_Fly_Key";
  static constexpr float TOTAL_BONUS_TIME = 30.0f;
  static constexpr float AUTO_CLICK_FREE_TIME = 4.0f;
  static constexpr int BONUS_COUNT = 3;
  static constexpr int MAX_BOOST_COUNT = 6;
  static constexpr int BOOST_SUPER_COUNT = 100;
  static constexpr float minTime = 55.0f;
  static constexpr float maxTime = 65.0f;
  static constexpr float bonusDisplayTime = 15.0f;

  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  // Every bonus posts its state.
  void StartBattle();
  // The per-frame step: the bonus countdowns, the offer, the boost offer, the flying bonus.
  void Update();

  // 1 or 2; 1 for a type without a bonus.
  float GetGlobalValue(AdType type) const;
  bool IsGlobalGoldUp() const;
  bool IsGlobalExpUp() const;
  bool IsGlobalSpeedUp() const;
  bool IsGlobalUp(AdType type) const;
  // nullptr (with the error "BonusInfo is null <type>") for a type without a bonus.
  BonusInfo* GetBonusInfo(AdType type) const;
  BonusInfo* Boost() const { return GetBonusInfo(AdType::Boost); }
  bool CanReward(AdType type) const;
  bool CanShowBonus(AdType type) const;

  // max(500, 2 % of the per-minute earnings of every unlocked world).
  double GetFlyNum() const;
  // The amount of the flyer coming on screen (a free one pays 20 %, at least 200); kept as flyNum.
  double GetShowFlyNum();
  double flyNum = 0;

  bool HasFree(std::string_view key) const;
  // Stores the flag and posts FreeStateChange [key].
  void SetHasFree(std::string_view key, bool value);

  void RewardBonus(AdType type);
  // Whether taking the offer needs no advert: the first, free one, ultra mode, or every
  // advert removed.
  bool IsOfferFree() const;
  // A tap on the offer of that type: rewarded at once when free, otherwise once an advert
  // has been watched (nothing happens when it is skipped or fails). Taking the first one
  // uses up the free offer.
  void TakeBonus(AdType type);
  // The super manager's collection of a free flyer on screen, once it has been there 4 s.
  void AutoRunData();

  int BonusIndex() const { return m_bonusIndex; }
  void SetBonusIndex(int value);
  int BoostCount() const { return m_boostCount; }
  // A count of MAX_BOOST_COUNT (the sixth boost of a series) pays BOOST_SUPER_COUNT diamonds
  // and starts a new series at 0.
  void SetBoostCount(int value);
  bool IsShowPermanentReward() const { return isShowPermanentReward_; }

  // The offer the player sees next (the free speed bonus first) and the rotation's step.
  BonusInfo* GetShowBonusInfo();

  // State the widgets and tests read.
  float curShowTime = 0;
  bool isShow = true;
  float curWaitTime = 0;
  bool isDisplay = false;
  float curFlyBonusTime = 0;
  bool isShowFlyBonus = true;
  bool isFlyFree = false;
  float flyFreeTime = 0;

 private:
  friend class Singleton<BonusMgr>;
  BonusMgr() = default;

  void InitList();
  void ResetFlyTime();
  bool IsFlyFree() const;
  // The bonus of a type, quietly nullptr for a type without one.
  BonusInfo* Find(AdType type) const;
  void BoostReward();
  // Opens the flyer's reward window with that gold.
  void RewardFlyBonus(double amount);
  void RewardSuperGold();

  void OnHideBtnBonus(const MsgArgs& args);
  void OnRewardBonus(const MsgArgs& args);
  void OnShowBoostAD(const MsgArgs& args);
  void OnBoostOver(const MsgArgs& args);
  void OnFlyBonusClick(const MsgArgs& args);
  void OnFreeFlyClick(const MsgArgs& args);
  void OnResetFlyBonus(const MsgArgs& args);
  void OnCollectFlyBonus(const MsgArgs& args);

  std::unique_ptr<BonusInfo> bonusSpeed, bonusEarn, bonusExp, boost;
  int m_bonusIndex = 1;
  int m_boostCount = 0;
  bool isShowPermanentReward_ = false;
  TeachInfo* teachFly = nullptr;
  TeachInfo* teachBonus = nullptr;
  TeachInfo* teachBoost = nullptr;
};

}  // namespace lapyard
