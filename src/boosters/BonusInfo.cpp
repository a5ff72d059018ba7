#include "boosters/BonusInfo.h"

#include <cmath>
#include <string>

#include "boosters/BonusMgr.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/save/Util.h"
#include "core/settings/SettingsMgr.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

// The time left as the save may hold it: a damaged value never runs a bonus past the cap,
// and one that is not a number would keep a bonus up that never counts down.
float RepairedTime(std::string_view key, float stored) {
  if (std::isnan(stored)) {
    engine::Log::Warning("BonusInfo: the stored time of " + std::string(key) + " is not a number; 0 is used");
    return 0.0f;
  }
  if (stored >= 0.0f && stored <= BonusInfo::maxBoostTime) return stored;
  const float used = stored < 0.0f ? 0.0f : BonusInfo::maxBoostTime;
  engine::Log::Warning("BonusInfo: the stored time " + Util::FormatDouble(stored) + " of " + std::string(key) +
                       " is outside 0..1800; " + Util::FormatDouble(used) + " is used");
  return used;
}

}  // namespace

BonusInfo::BonusInfo(AdType type, std::string_view saveKey, std::string_view iconName, float totalUpTime,
                     SendType sendType, SendType overSendType)
    : sendType(sendType),
      overSendType(overSendType),
      bonusType_(type),
      saveKey_(saveKey),
      iconName_(iconName),
      totalUpTime_(totalUpTime) {
  const float stored = LocalSave::GetFloat(saveKey_, 0.0f);
  m_bonusTime = RepairedTime(saveKey_, stored);
  if (m_bonusTime != stored) LocalSave::SetFloat(saveKey_, m_bonusTime);
  isBonusUp_ = m_bonusTime > 0;
  globalValue_ = isBonusUp_ ? UpGlobalValue() : defaultGlobalValue;
}

void BonusInfo::SetBonusTime(float value) {
  // Never below 0 either: a fraction of a second left must not be saved as a negative time.
  m_bonusTime = value > maxBoostTime ? maxBoostTime : (value > 0.0f ? value : 0.0f);
  if (m_bonusTime <= 0) {
    isBonusUp_ = false;
    globalValue_ = defaultGlobalValue;
    Send::SendMsg(overSendType);
  }
  LocalSave::SetFloat(saveKey_, m_bonusTime);
  OnBonusTimeChange();
}

void BonusInfo::OnBonusTimeChange() {
  Send::SendMsg(SendType::BonusTimeChange, static_cast<BonusInfo*>(this), m_bonusTime);
  Send::SendMsg(sendType);
}

void BonusInfo::Tick(float deltaTime) {
  if (!isBonusUp_) return;
  cutDownTime += deltaTime;
  if (cutDownTime >= 1.0f) {
    cutDownTime = 0;
    SetBonusTime(BonusTime() - 1.0f);
  }
}

void BonusInfo::Reward() {
  // Up before the time is set: whoever hears BonusTimeChange sees the bonus running.
  globalValue_ = UpGlobalValue();
  isBonusUp_ = true;
  SetBonusTime(BonusTime() + TotalUpTime());
  SettingsMgr::Instance().PlayVibrate(engine::HapticKind::MediumImpact);
  Send::SendMsg(sendType);
  Send::SendMsg(SendType::HideBtnBonus);
}

BonusSpeedInfo::BonusSpeedInfo()
    : BonusInfo(AdType::Speed, "BonusSpeed", "icon_Speed", BonusMgr::TOTAL_BONUS_TIME, SendType::GlobalSpeedChange,
                SendType::BonusOver) {}

BonusEarnInfo::BonusEarnInfo()
    : BonusInfo(AdType::DoubleGold, "BonusEarn", "icon_Price", BonusMgr::TOTAL_BONUS_TIME, SendType::GlobalEarnChange,
                SendType::BonusOver) {}

BonusExpInfo::BonusExpInfo()
    : BonusInfo(AdType::Exp, "BonusExp", "bonus_exp", BonusMgr::TOTAL_BONUS_TIME, SendType::GlobalExpChange,
                SendType::BonusOver) {}

BoostInfo::BoostInfo()
    : BonusInfo(AdType::Boost, "RewardPermanent", "", REWARD_BOOST_TIME, SendType::GlobalBoostChange,
                SendType::BoostOver) {}

void BoostInfo::Reward() {
  globalValue_ = UpGlobalValue();
  isBonusUp_ = true;
  SetBonusTime(BonusTime() + TotalUpTime());
  BonusMgr& mgr = BonusMgr::Instance();
  mgr.SetBoostCount(mgr.BoostCount() + 1);
  Send::SendMsg(sendType);
}

}  // namespace lapyard
