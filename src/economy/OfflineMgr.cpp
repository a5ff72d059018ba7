#include "economy/OfflineMgr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/bus/Send.h"
#include "core/refdata/RefOffline.h"
#include "core/save/LocalSave.h"
#include "core/save/Util.h"
#include "core/time/TimeMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/ScreenLinks.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

// The stamps a save can hold: from 1970 to the end of year 9999. Outside these the time
// away overflows.
constexpr int64_t kLastStampSeconds = 253402300799;

int64_t Now() { return TimeMgr::Instance().GetTimeStamp(true); }

}  // namespace

OfflineMgr::~OfflineMgr() { Send::UnregisterReceiver(this); }

void OfflineMgr::SetLastSaveTime(int64_t value) {
  m_lastSaveTime = value;
  LocalSave::SetLong(LAST_SAVE_TIME, value);
}

void OfflineMgr::InitOfflineMoney() {
  offlineDic.clear();
  const double perMinute = WorldMgr::Instance().GetTotatlMinEarn();
  const int rows = static_cast<int>(RefOffline::cacheMap.size());
  offlineDic.reserve(static_cast<size_t>(rows));
  for (int k = 0; k < rows; ++k) {
    // A tier missing from its place in the table is a data error (logged by the look-up)
    // and earns nothing.
    const RefOffline* row = RefOffline::GetRef(k);
    const int multiple = row ? row->Multiple : 0;
    offlineDic.push_back(multiple == 0 ? 0.0 : perMinute * static_cast<double>(kHourShare) * multiple);
  }
}

double OfflineMgr::GetOfflineMoney(int key, float value) const {
  if (key < 0 || static_cast<size_t>(key) >= offlineDic.size()) return 0;
  return offlineDic[static_cast<size_t>(key)] * static_cast<double>(value);
}

double OfflineMgr::HoursGold(float hours) const {
  double total = 0;
  float c = hours;
  if (c > kBeyondTier) {
    total += GetOfflineMoney(kBeyondTier, c - kBeyondTier);
    // The beyond-eight tier has been paid for its hours; the eight tiers below it follow,
    // one full hour each, so that 8.001 hours pay a hair more than 8, not a whole hour.
    for (int k = kBeyondTier - 1; k >= 0; --k) total += GetOfflineMoney(k, 1.0f);
    return total;
  }
  // The partial hour at its own tier, then every full hour below it.
  bool first = true;
  while (c >= 0) {
    const float k = std::floor(c);
    const float v = first ? c - k : 1.0f;
    total += GetOfflineMoney(static_cast<int>(k), v);
    first = false;
    c -= 1;
  }
  return total;
}

void OfflineMgr::SaveTime() { SetLastSaveTime(Now()); }

void OfflineMgr::CheckOffMoeny() { Check(std::nullopt); }

void OfflineMgr::Check(std::optional<int64_t> clockAway) {
  if (isWaitReward) return;
  InitOfflineMoney();
  m_totalMoney = 0;
  int64_t away = Now() - m_lastSaveTime;
  if (clockAway) away = std::min(away, *clockAway);
  // A clock set back measures a negative time: nobody was away for it.
  if (away <= 0) return;
  const float h = static_cast<float>(away) / 3600.0f;
  if (h <= kMinHours) return;
  m_totalMoney = HoursGold(h);
  if (m_totalMoney <= kMinPay) m_totalMoney = kMinPay;
  // Set before the window opens: whatever the window posts as it opens or closes finds the
  // reward waiting.
  isWaitReward = true;
  ScreenLinks::Get().OpenCollectWin(CollectType::Offline, m_totalMoney);
}

void OfflineMgr::Init() {
  const int64_t now = Now();
  m_lastSaveTime = now;
  if (LocalSave::HasKey(LAST_SAVE_TIME)) {
    int64_t saved = 0;
    // A text that does not parse is logged by the parser and counts as absent.
    if (Util::TryLongParse(LocalSave::GetString(LAST_SAVE_TIME, ""), saved)) {
      if (saved < 0 || saved > kLastStampSeconds) {
        engine::Log::Warning(std::string(LAST_SAVE_TIME) + " " + std::to_string(saved) + " is outside 0.." +
                             std::to_string(kLastStampSeconds) + "; now is used");
        SetLastSaveTime(now);
      } else if (saved > now) {
        // Stored under a clock that was ahead: measured from it, the time away would stay
        // negative until that moment comes, and no return would pay.
        engine::Log::Warning(std::string(LAST_SAVE_TIME) + " " + std::to_string(saved) + " is " +
                             std::to_string(saved - now) + " seconds in the future; now is used");
        SetLastSaveTime(now);
      } else {
        m_lastSaveTime = saved;
      }
    }
  }
  isWaitReward = false;
  m_totalMoney = 0;
  InitMsg();
}

void OfflineMgr::InitMsg() {
  Send::RegisterMsg<&OfflineMgr::OnCheckOffline>(SendType::CheckOffline, this);
  Send::RegisterMsg<&OfflineMgr::OnSaveLastTime>(SendType::SaveLastTime, this);
  Send::RegisterMsg<&OfflineMgr::OnCollectOffline>(SendType::CollectOffline, this);
}

void OfflineMgr::ClearMsg() {
  Send::UnregisterMsg<&OfflineMgr::OnCheckOffline>(SendType::CheckOffline, this);
  Send::UnregisterMsg<&OfflineMgr::OnSaveLastTime>(SendType::SaveLastTime, this);
  Send::UnregisterMsg<&OfflineMgr::OnCollectOffline>(SendType::CollectOffline, this);
}

void OfflineMgr::Clear() { ClearMsg(); }

void OfflineMgr::StartBattle() { CheckOffMoeny(); }

void OfflineMgr::OnCheckOffline(const MsgArgs& args) {
  if (args.KindAt(0) == MsgArg::Kind::Long) {
    Check(args.Long(0));
  } else {
    Check(std::nullopt);
  }
}

// Every save stores the moment (the autosave too): after a crash the time already played
// is not paid again as time away.
void OfflineMgr::OnSaveLastTime(const MsgArgs&) { SaveTime(); }

void OfflineMgr::OnCollectOffline(const MsgArgs& args) {
  // One offer, one payment: a second collect, a double tap or a message sent again finds
  // nothing waiting.
  if (!isWaitReward) return;
  int mul = args.Int(0, 1);
  if (mul < 1) {
    engine::Log::Warning("OfflineMgr: a collect multiplier of " + std::to_string(mul) + " is below 1; 1 is used");
    mul = 1;
  }
  const double pay = m_totalMoney * mul;
  isWaitReward = false;
  m_totalMoney = 0;
  ScreenLinks::Get().CreateParticle("collect", glm::vec3(0.0f));
  CurrencyMgr::Instance().AddGold(pay, GoldType::Gold);
  SaveTime();
}

}  // namespace lapyard
