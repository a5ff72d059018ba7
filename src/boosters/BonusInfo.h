#pragma once
// One timed multiplier: the speed, double-gold and double-experience bonuses (30 s a
// reward) and the boost (120 s a reward). Each holds at most 30 minutes, counts down in
// whole seconds and keeps its time left in the save at every tick, so it goes on after a
// restart with the seconds it had (time does not run while the game is closed).

#include <string_view>

#include "core/bus/SendType.h"
#include "services/AdType.h"

namespace lapyard {

class BonusInfo {
 public:
  static constexpr float maxBoostTime = 1800.0f;

  virtual ~BonusInfo() = default;

  virtual bool CanShow() const = 0;
  virtual bool CanReward() const = 0;
  // Starts the bonus or adds its time to the time left.
  virtual void Reward();
  // The share of the most time it can hold (the boost's time bar); 0 for the others.
  virtual float GetProgress() const { return 0.0f; }

  AdType BonusType() const { return bonusType_; }
  std::string_view IconName() const { return iconName_; }
  std::string_view saveKey() const { return saveKey_; }
  float TotalUpTime() const { return totalUpTime_; }
  float UpGlobalValue() const { return static_cast<float>(upgradeMul); }
  float globalValue() const { return globalValue_; }
  bool isBonusUp() const { return isBonusUp_; }

  float BonusTime() const { return m_bonusTime; }
  // Capped at maxBoostTime; at 0 or below the bonus ends (overSendType). Saved, then
  // BonusTimeChange and sendType are posted.
  void SetBonusTime(float value);
  // Posts BonusTimeChange [this, time left] and sendType.
  void OnBonusTimeChange();
  // The per-frame countdown while running.
  void Tick(float deltaTime);

 protected:
  BonusInfo(AdType type, std::string_view saveKey, std::string_view iconName, float totalUpTime, SendType sendType,
            SendType overSendType);

  int upgradeMul = 2;
  float defaultGlobalValue = 1.0f;
  float globalValue_ = 1.0f;
  bool isBonusUp_ = false;
  float m_bonusTime = 0;
  float cutDownTime = 0;
  SendType sendType;
  SendType overSendType;

 private:
  AdType bonusType_;
  std::string_view saveKey_;
  std::string_view iconName_;
  float totalUpTime_;
};

class BonusSpeedInfo final : public BonusInfo {
 public:
  BonusSpeedInfo();
  bool CanShow() const override { return true; }
  bool CanReward() const override { return true; }
};

class BonusEarnInfo final : public BonusInfo {
 public:
  BonusEarnInfo();
  bool CanShow() const override { return true; }
  bool CanReward() const override { return true; }
};

class BonusExpInfo final : public BonusInfo {
 public:
  BonusExpInfo();
  bool CanShow() const override { return true; }
  bool CanReward() const override { return true; }
};

class BoostInfo final : public BonusInfo {
 public:
  static constexpr float REWARD_BOOST_TIME = 120.0f;
  BoostInfo();
  bool CanShow() const override { return true; }
  bool CanReward() const override { return true; }
  // 120 s more, and one more boost of the series.
  void Reward() override;
  float GetProgress() const override { return BonusTime() / maxBoostTime; }
};

}  // namespace lapyard
