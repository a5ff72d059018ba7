/*
 * Keeps the sign-in sequence from two saved values, the number of days signed and the date of the
 * last sign. RefreshList turns them into a state for each SignInfo, and the queries and TrySign
 * call it first, so a passed midnight is noticed without any event. TrySign stores the progress,
 * then pays the reward and announces it; SignByAdvert ends in the same call with a doubled reward.
 * Init must run after the RefSign table is loaded, since the list points at its rows.
 */
#include "boosters/SignMgr.h"

#include <algorithm>

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/save/Util.h"
#include "core/time/LocalTime.h"
#include "economy/CurrencyMgr.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "services/SDKBundle.h"
#include "services/VexaAdManager.h"

namespace lapyard {
namespace {

engine::CivilTime Today() { return LocalNow(engine::Clock::Current()).Midnight(); }

// Goes through a day number, so month and year ends need no special case.
engine::CivilTime AddDays(const engine::CivilTime& date, int64_t days) {
  return engine::CivilFromDays(engine::DaysFromCivil(date.year, date.month, date.day) + days);
}

std::string DayName(const RefSign& row) {
  std::string out = "RefSign day ";
  out += std::to_string(row.DayID);
  return out;
}

}  // namespace

void SignMgr::Init() {
  if (std::optional<engine::CivilTime> saved = LocalSave::GetDateTime(LAST_SIGNED_TIME)) {
    m_lastsignedTime = saved->Midnight();
  } else {
    if (LocalSave::HasKey(LAST_SIGNED_TIME)) {
      engine::Log::Warning(std::string(LAST_SIGNED_TIME) + " \"" + LocalSave::GetString(LAST_SIGNED_TIME, "") +
                           "\" is not a date; taken as absent");
    }
    // A fresh install can sign at once.
    m_lastsignedTime = AddDays(Today(), -1);
  }
  // A date that cannot be read counts as never signed too, which keeps RefreshList moving the last
  // sign to yesterday.
  neverSigned_ = !LocalSave::HasKey(LAST_SIGNED_TIME) || !LocalSave::GetDateTime(LAST_SIGNED_TIME);
  const int stored = SignDay();
  if (stored < 0 || stored > MAX_SIGN_DAY) {
    // A stored -2 becomes 0 and a 9 becomes 7; the repaired value is written back so the warning
    // does not return at the next start.
    const int repaired = std::clamp(stored, 0, MAX_SIGN_DAY);
    engine::Log::Warning(std::string(SIGN_IN_DAY) + " " + std::to_string(stored) + " is outside 0.." +
                         std::to_string(MAX_SIGN_DAY) + "; " + std::to_string(repaired) + " is used");
    SetSignDay(repaired);
  }
  signInfoList.clear();
  signInfoList.reserve(RefSign::cacheMap.size());
  for (const RefSign& row : RefSign::cacheMap) {
    bool valid = true;
    if (row.SignType == SignType::Skin && (row.SkinID < 0 || row.SkinID >= kSkinCount)) {
      // Signing it would use up the day and grant nothing.
      engine::Log::Error(DayName(row) + ": skin " + std::to_string(row.SkinID) + " is outside 0.." +
                         std::to_string(kSkinCount - 1) + "; the day is refused and cannot be signed");
      valid = false;
    }
    signInfoList.emplace_back(row, valid);
  }
  nextDayTimeDes.clear();
  nextDayTimeDes.reserve(text_.size());
  currentTime = 0;
  RefreshList();
}

int SignMgr::SignDay() const { return LocalSave::GetInt(SIGN_IN_DAY, 0); }

void SignMgr::SetSignDay(int value) { LocalSave::SetInt(SIGN_IN_DAY, value); }

void SignMgr::SetLastSignedTime(const engine::CivilTime& value) {
  m_lastsignedTime = value;
  neverSigned_ = false;
  LocalSave::SetDateTime(LAST_SIGNED_TIME, value);
}

void SignMgr::Update() {
  currentTime += engine::Time().deltaTime;
  if (currentTime < 1) return;
  currentTime = 0;
  // This check refreshes the list as well, so within about a second after midnight the next day
  // opens and the countdown stops.
  if (HasCanSign()) return;
  const std::string_view text = FormatHms(SecondsToMidnight(), text_);
  if (text == nextDayTimeDes) return;
  nextDayTimeDes.assign(text);
  Send::SendMsg(SendType::NewSignDayTimeChange, std::string_view(nextDayTimeDes));
}

int64_t SignMgr::SecondsToMidnight() {
  const engine::Clock& clock = engine::Clock::Current();
  // Both sides are UTC seconds; local midnight has to be converted before the subtraction.
  return LocalToUtcSeconds(clock, AddDays(Today(), 1)) - UtcSeconds(clock);
}

bool SignMgr::HasCanSign() { return CanSignInfo() != nullptr; }

void SignMgr::RefreshList() {
  // Until the first sign the last one is always yesterday, whatever the clock did since
  // the start.
  if (neverSigned_) m_lastsignedTime = AddDays(Today(), -1);
  // On the day of the last sign this is 0 and the next day stays locked; from 1 upward it opens,
  // and a gap of 5 still opens only one.
  dayInterval = WholeDaysBetween(m_lastsignedTime, Today());
  const int signDay = SignDay();
  for (SignInfo& day : signInfoList) day.Refresh(signDay, dayInterval);
}

SignInfo* SignMgr::GetSignInfo(int day) {
  for (SignInfo& s : signInfoList) {
    if (s.Row().DayID == day) return &s;
  }
  return nullptr;
}

// The pointer leads into signInfoList and is good until Init rebuilds the list.
SignInfo* SignMgr::CanSignInfo() {
  RefreshList();
  for (SignInfo& s : signInfoList) {
    if (s.State() == SignState::CanSign) return &s;
  }
  return nullptr;
}

bool SignMgr::TrySign(SignInfo* info, int mul) {
  RefreshList();
  if (!info || info->State() != SignState::CanSign) {
    engine::Log::Warning("SignMgr: that day cannot be signed now; nothing signed");
    return false;
  }
  // Progress is stored before the reward goes out, so a listener that asks again during the
  // messages finds the day signed and cannot collect twice.
  SetSignDay(SignDay() + 1);
  SetLastSignedTime(Today());
  dayInterval = 0;
  // Only this day needs a new state: the following one was locked by the refresh above and stays
  // so with an interval of 0.
  info->Refresh(SignDay(), dayInterval);
  Reward(*info, mul);
  Send::SendMsg(SendType::SignDayChange, static_cast<int32_t>(SignDay()));
  // Uses the raised count: signing the fourth day sends "sign_day_4".
  std::string event = "sign_day_";
  event += std::to_string(SignDay());
  SDKBundle::TrackCustomEvent(event);
  return true;
}

void SignMgr::SignByAdvert(int dayId) {
  // The day's number is captured, not its SignInfo, because the list may be rebuilt while the
  // advert runs.
  VexaAdManager::Instance().ShowRewardAD(AdType::Sign, [dayId] {
    SignMgr& sign = SignMgr::Instance();
    SignInfo* day = sign.GetSignInfo(dayId);
    sign.RefreshList();
    if (!day || day->State() != SignState::CanSign) {
      engine::Log::Warning("SignMgr: day " + std::to_string(dayId) +
                           " can no longer be signed when its advert ended; nothing signed");
      return;
    }
    sign.TrySign(day, 2);
  });
}

void SignMgr::Reward(const SignInfo& info, int mul) {
  const RefSign& row = info.Row();
  // A row of 5 with mul 2 pays 10.
  const int amount = mul * row.RewardNum;
  if (info.Type() == SignType::Diamond) {
    CurrencyMgr::Instance().AddGold(amount, GoldType::Diamond);
  } else {
    // For a skin the amount is a number of levels; SkinMgr adds them one by one.
    Send::SendMsg(SendType::AddSignSkin, static_cast<int32_t>(row.SkinID), static_cast<int32_t>(amount));
  }
  if (onSigned) onSigned(info, amount);
}

}  // namespace lapyard
