#include "services/VexaAdManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "services/AdManager.h"

namespace lapyard {
namespace {

// The rewards capped per day while every advert is removed: the two most generous.
constexpr std::array<AdType, 2> kLimitRewardADList = {AdType::DoubleIncome, AdType::NewSkin};

bool IsLimited(AdType type) {
  return std::find(kLimitRewardADList.begin(), kLimitRewardADList.end(), type) != kLimitRewardADList.end();
}

std::string RewardPlusKey(AdType type) {
  std::string key(VexaAdManager::REWARD_PLUS_PREFIX);
  key += AdTypeName(type);
  return key;
}

// The stamps a save can hold: from 1970 to the end of year 9999.
constexpr int64_t kLastStampSeconds = 253402300799;

// A stored stamp; text that does not parse is logged by the reader and read as 0 (no
// period), one outside the years a stamp can hold is brought inside with one line.
int64_t ReadStamp(std::string_view key) {
  const int64_t stored = LocalSave::GetLong(key, 0);
  const int64_t stamp = std::clamp<int64_t>(stored, 0, kLastStampSeconds);
  if (stamp != stored) {
    engine::Log::Warning(std::string(key) + " " + std::to_string(stored) + " is outside 0.." +
                         std::to_string(kLastStampSeconds) + "; " + std::to_string(stamp) + " is used");
  }
  return stamp;
}

int64_t NowSeconds() {
  const int64_t us = engine::Clock::Current().UtcMicros();
  return us / 1000000 - (us % 1000000 < 0 ? 1 : 0);
}

}  // namespace

void VexaAdManager::Init() {
  m_isOlderRemoveAD = LocalSave::GetInt(REMOVE_AD_KEY, -1) == 1;
  m_isRemoveADPlus = LocalSave::GetBool(REMOVE_AD_PLUS_KEY, false);
  m_isRemoveADLimitDay = LocalSave::GetBool(REMOVE_AD_LIMIT_DAY_KEY, false);
  m_LastRemoveADTime = ReadStamp(LAST_REMOVE_AD_TIME_KEY);
  m_RemoveADTime = ReadStamp(REMOVE_AD_TIME_KEY);
  curCheckTime = 0;
  CheckLimitTime();
  InitMsg();
}

void VexaAdManager::InitMsg() { Send::RegisterMsg<&VexaAdManager::OnRefreshDaily>(SendType::RefreshDaily, this); }

void VexaAdManager::ClearMsg() { Send::UnregisterMsg<&VexaAdManager::OnRefreshDaily>(SendType::RefreshDaily, this); }

void VexaAdManager::Update() {
  if (!m_isRemoveADLimitDay) return;
  curCheckTime += engine::Time().smoothDeltaTime;
  if (curCheckTime < checkTime) return;
  curCheckTime = 0;
  CheckLimitTime();
}

bool VexaAdManager::IsRewardADReady() const { return IsRemoveAllAD() || AdManager::Instance().IsRewardADReady(); }

bool VexaAdManager::IsPlayingAD() const { return AdManager::Instance().IsPlayingAD(); }

void VexaAdManager::ShowRewardAD(AdType adType, std::function<void()> done, std::function<void()> failed) {
  if (IsMaxRewardPlusCount(adType)) return;
  // One request at a time: a second one would take the place of the first's reward.
  if (IsPlayingAD()) {
    engine::Log::Info("ShowRewardAD refused, an advert is playing: " + std::string(AdTypeName(adType)));
    return;
  }
  auto completion = [adType, done = std::move(done)] {
    VexaAdManager::Instance().AddRewardPlusCount(adType, 1);
    if (done) done();
  };
  if (IsRemoveAllAD()) {
    completion();
    return;
  }
  AdManager::Instance().ShowRewardAD(AdTypeName(adType), std::move(completion), std::move(failed));
}

void VexaAdManager::ShowInterstitialAD() {
  if (m_isRemoveADPlus || m_isRemoveADLimitDay || m_isOlderRemoveAD) return;
  AdManager::Instance().ShowInterstitialAD();
}

void VexaAdManager::RemoveAD(RemoveADType type) {
  switch (type) {
    case RemoveADType::Older:
      SetOlderRemoveAD(true);
      break;
    case RemoveADType::LimitDay:
      SetRemoveADLimitDay(true);
      SetLimit(7);
      break;
    case RemoveADType::Plus:
      SetRemoveADPlus(true);
      break;
    case RemoveADType::None:
      break;
  }
}

void VexaAdManager::SetLimit(double removeDay) { SetLimitFrom(NowSeconds(), removeDay); }

void VexaAdManager::SetLimitFrom(int64_t start, double removeDay) {
  // Days beyond any period a purchase gives are taken as none, so the end stays a time.
  const double days = std::isfinite(removeDay) ? std::clamp(removeDay, 0.0, 36500.0) : 0.0;
  start = std::clamp<int64_t>(start, 0, kLastStampSeconds);
  SetLastRemoveADTime(start);
  SetRemoveADTime(start + std::llround(days * 86400.0));
  CheckLimitTime();
}

int64_t VexaAdManager::GetLimitTime() const { return m_RemoveADTime - NowSeconds(); }

void VexaAdManager::CheckLimitTime() {
  const bool active = GetLimitTime() > 0;
  if (active == m_isRemoveADLimitDay) return;
  SetRemoveADLimitDay(active);
  Send::SendMsg(SendType::RemoveADLimitDayStateChange, active);
}

int VexaAdManager::GetRewardPlusCount(AdType type) const { return LocalSave::GetInt(RewardPlusKey(type), 0); }

bool VexaAdManager::IsMaxRewardPlusCount(AdType type) const {
  return IsRemoveAllAD() && IsLimited(type) && GetRewardPlusCount(type) > MaxRewardPlusCount - 1;
}

void VexaAdManager::AddRewardPlusCount(AdType type, int addCount) {
  if (!IsRemoveAllAD() || !IsLimited(type)) return;
  LocalSave::SetInt(RewardPlusKey(type), GetRewardPlusCount(type) + addCount);
  Send::SendMsg(SendType::RewadPlusCountChange);
}

void VexaAdManager::ResetRewardPlusCount() {
  for (AdType type : kLimitRewardADList) {
    // Only a count that was ever kept is written: without the removals nothing is counted,
    // and the save gains no key for it.
    const std::string key = RewardPlusKey(type);
    if (LocalSave::HasKey(key)) LocalSave::SetInt(key, 0);
  }
  Send::SendMsg(SendType::RewadPlusCountChange);
}

void VexaAdManager::OnRefreshDaily(const MsgArgs&) { ResetRewardPlusCount(); }

float VexaAdManager::GetBannerHeigh() { return AdManager::Instance().BannerHeight(); }

void VexaAdManager::SetOlderRemoveAD(bool value) {
  m_isOlderRemoveAD = value;
  LocalSave::SetInt(REMOVE_AD_KEY, value ? 1 : -1);
  // The ad layer keeps the same flag under the same key.
  AdManager::Instance().SetRemoveAD(value);
}

void VexaAdManager::SetRemoveADPlus(bool value) {
  m_isRemoveADPlus = value;
  LocalSave::SetBool(REMOVE_AD_PLUS_KEY, value);
}

void VexaAdManager::SetRemoveADLimitDay(bool value) {
  m_isRemoveADLimitDay = value;
  LocalSave::SetBool(REMOVE_AD_LIMIT_DAY_KEY, value);
}

void VexaAdManager::SetLastRemoveADTime(int64_t value) {
  m_LastRemoveADTime = value;
  LocalSave::SetLong(LAST_REMOVE_AD_TIME_KEY, value);
}

void VexaAdManager::SetRemoveADTime(int64_t value) {
  m_RemoveADTime = value;
  LocalSave::SetLong(REMOVE_AD_TIME_KEY, value);
}

}  // namespace lapyard
