/*
 * Draws the lucky wheel's prizes, holds each one until it is paid, and keeps the daily and
 * first-spin counters. A spin is drawn by SpinResult, saved by SetPending and paid by
 * GetSpinReward, which the RewardSpinResult message triggers. The pending pointer ties these steps
 * together: both ways of asking for a spin refuse while it is set. It points into spinInfoList,
 * which is rebuilt only in Init, so Init has to run before any spin and pointers to segments must
 * not be kept across another Init.
 */
#include "boosters/SpinMgr.h"

#include <algorithm>
#include <cmath>

#include "boosters/BonusMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefEnums.h"
#include "core/save/LocalSave.h"
#include "core/time/TimeMgr.h"
#include "economy/CurrencyMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "services/VexaAdManager.h"

namespace lapyard {
namespace {

std::string RowName(const RefSpin& row) {
  std::string out = "RefSpin ";
  out += std::to_string(row.SpinID);
  return out;
}

}  // namespace

void SpinMgr::Init() {
  // Drops this object's handlers before InitMsg adds them again, so a repeated Init does not start
  // from leftover registrations.
  ClearMsg();
  BuildList();
  m_dailyFreeCount = LocalSave::GetInt(DAILY_FREE_COUNT, 0);
  // A stored 9 becomes 6, which leaves no spins today, and a stored -2 becomes 0. The corrected
  // value is saved directly, without posting DailyFreeCountChange.
  if (m_dailyFreeCount < 0 || m_dailyFreeCount > MAX_DAILY_FREE) {
    engine::Log::Warning(std::string(DAILY_FREE_COUNT) + " " + std::to_string(m_dailyFreeCount) + " is outside 0.." +
                         std::to_string(MAX_DAILY_FREE) + "; " + std::to_string(std::clamp(m_dailyFreeCount, 0, MAX_DAILY_FREE)) +
                         " is used");
    m_dailyFreeCount = std::clamp(m_dailyFreeCount, 0, MAX_DAILY_FREE);
    LocalSave::SetInt(DAILY_FREE_COUNT, m_dailyFreeCount);
  }
  m_firstSpin = LocalSave::GetBool(FIRST_SPIN, true);
  spinNum = 0;
  pending = nullptr;
  pendingGold = 0;
  InitMsg();

  // A spin the last session paid for and quit before paying out.
  if (!LocalSave::HasKey(PENDING_SPIN)) return;
  const int id = LocalSave::GetInt(PENDING_SPIN, 0);
  const double gold = LocalSave::GetDouble(PENDING_SPIN_GOLD, 0);
  const auto found = std::find_if(spinInfoList.begin(), spinInfoList.end(),
                                  [id](const SpinInfo& s) { return s.Row().SpinID == id; });
  if (found == spinInfoList.end()) {
    engine::Log::Error("SpinMgr: the spin waiting to be paid, " + std::to_string(id) +
                       ", is not in the spin table; it is dropped");
    SetPending(nullptr);
    return;
  }
  engine::Log::Info("SpinMgr: paying the spin the last session left waiting, " + RowName(found->Row()));
  // Set directly and not through SetPending, which would work the gold out again: spinNum was just
  // zeroed, so the flyer's present amount would replace the one saved with the spin.
  pending = &*found;
  pendingGold = gold;
  GetSpinReward(&found->Row());
}

void SpinMgr::BuildList() {
  spinInfoList.clear();
  weightList.clear();
  spinInfoList.reserve(RefSpin::cacheMap.size());
  weightList.reserve(RefSpin::cacheMap.size());
  for (const RefSpin& row : RefSpin::cacheMap) {
    int weight = row.Weight;
    if (weight < 0) {
      // The segment keeps its place on the wheel, so the others keep theirs.
      engine::Log::Error(RowName(row) + ": a weight of " + std::to_string(weight) +
                         " is below 0; the row is refused and never drawn");
      weight = 0;
    }
    if (row.RewardType == RewardType::Diamond && row.RewardNum <= 0) {
      engine::Log::Warning(RowName(row) + ": a diamond segment paying " + std::to_string(row.RewardNum) +
                           " diamonds pays nothing");
    }
    // The segment keeps a pointer to the table's row, so the rows in cacheMap must stay in place
    // while the list is in use. Both lists grow together: weightList[i] belongs to
    // spinInfoList[i], and SpinResult relies on that.
    spinInfoList.emplace_back(row);
    weightList.push_back(weight);
  }
  if (spinInfoList.size() != kSegmentCount) {
    engine::Log::Error("SpinMgr: the wheel has " + std::to_string(kSegmentCount) + " segments, the spin table " +
                       std::to_string(spinInfoList.size()) + " rows");
  }
}

void SpinMgr::InitMsg() {
  Send::RegisterMsg<&SpinMgr::OnRefreshDaily>(SendType::RefreshDaily, this);
  Send::RegisterMsg<&SpinMgr::OnRewardSpinResult>(SendType::RewardSpinResult, this);
}

void SpinMgr::ClearMsg() {
  Send::UnregisterMsg<&SpinMgr::OnRefreshDaily>(SendType::RefreshDaily, this);
  Send::UnregisterMsg<&SpinMgr::OnRewardSpinResult>(SendType::RewardSpinResult, this);
}

// Compares addresses, not contents, so a copy of a segment gives -1; pass a pointer that came from
// this list.
int SpinMgr::IndexOf(const SpinInfo* info) const {
  for (size_t i = 0; i < spinInfoList.size(); ++i) {
    if (&spinInfoList[i] == info) return static_cast<int>(i);
  }
  return -1;
}

// Takes the value as given. The callers in this class keep it in range: the daily refresh passes
// 0, and Reward adds one only after IsDailyFree.
void SpinMgr::SetDailyFreeCount(int value) {
  m_dailyFreeCount = value;
  LocalSave::SetInt(DAILY_FREE_COUNT, value);
  Send::SendMsg(SendType::DailyFreeCountChange);
}

void SpinMgr::SetFirstSpin(bool value) {
  m_firstSpin = value;
  LocalSave::SetBool(FIRST_SPIN, value);
}

void SpinMgr::TryFreeUnLcok() {
  if (!IsDailyFree()) return;
  if (pending) {
    engine::Log::Warning("SpinMgr: a spin is still waiting to be paid; no new spin");
    return;
  }
  // The advert ends a few seconds later, when the window that asked may be gone.
  VexaAdManager::Instance().ShowRewardAD(AdType::Spin, [] { SpinMgr::Instance().Reward(); });
}

void SpinMgr::Reward() {
  // Checked again because the count rises only here, not when the advert is asked for, so the last
  // spin may have been used in the meantime.
  if (!IsDailyFree()) {
    engine::Log::Warning("SpinMgr: an advert spin arrived with none left today; not drawn");
    return;
  }
  // A spin paid for while the advert played (a diamond spin from the console) is paid out
  // first: the advert watched must not be for nothing, nor the earlier spin lost.
  if (pending) {
    engine::Log::Warning("SpinMgr: a spin was still waiting when an advert spin arrived; it is paid first");
    // Null skips the comparison with a window's row. The call also clears pending, so the
    // SetPending below does not overwrite an unpaid prize.
    GetSpinReward(nullptr);
  }
  const SpinInfo* info = SpinResult(false);
  if (!info) return;
  // Saved before RewardSpin is posted, so a handler that asks for payment at once finds the spin
  // waiting.
  SetPending(info);
  SetDailyFreeCount(m_dailyFreeCount + 1);
  Send::SendMsg(SendType::RewardSpin, info);
}

const SpinInfo* SpinMgr::TryDiamondUnLock() {
  if (pending) {
    engine::Log::Warning("SpinMgr: a spin is still waiting to be paid; no new spin");
    return nullptr;
  }
  // Tested before any diamonds are taken: with at least one segment SpinResult cannot return null,
  // so a charged spin has a prize.
  if (spinInfoList.empty()) return nullptr;
  // Comes before the balance check, so the first spin works with fewer than 50 diamonds.
  if (m_firstSpin) {
    const SpinInfo* info = SpinResult(true);
    SetPending(info);
    SetFirstSpin(false);
    return info;
  }
  if (!IsDiamondEnough()) return nullptr;
  CurrencyMgr::Instance().MinusGold(DIAMOND_COST, GoldType::Diamond);
  const SpinInfo* info = SpinResult(false);
  SetPending(info);
  return info;
}

const SpinInfo* SpinMgr::SpinResult(bool isFree) {
  if (spinInfoList.empty()) {
    engine::Log::Error("SpinMgr: the wheel has no segments");
    return nullptr;
  }
  // If the table has no gold row, the free spin falls through to the weighted draw.
  if (isFree) {
    for (const SpinInfo& s : spinInfoList) {
      if (s.Row().RewardType == RewardType::Gold) return &s;
    }
  }
  // Summed in 64 bits so that large int weights cannot overflow the total.
  int64_t sum = 0;
  for (int w : weightList) sum += w;
  int64_t r = 0;
  if (sum > 0) {
    r = static_cast<int64_t>(std::floor(engine::Random::Global().Unit() * static_cast<double>(sum)));
    // Keeps r below the sum even if the random unit or the rounding reaches the top end.
    r = std::clamp<int64_t>(r, 0, sum - 1);
  }
  const int index = PickIndex(weightList, r);
  // The list is not empty here, so -1 is not expected; the max keeps a negative index from
  // becoming a huge size_t.
  return &spinInfoList[static_cast<size_t>(std::max(index, 0))];
}

int SpinMgr::PickIndex(const std::vector<int>& weights, int64_t r) {
  if (weights.empty()) return -1;
  int64_t running = 0;
  int lastPositive = -1;
  // With weights {10, 0, 30, 60} and r = 25 the running sum goes 10, then 40, so index 2 is
  // picked. An r of 9 gives index 0 and an r of 10 gives index 2: each segment owns as many values
  // of r as its weight.
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    running += weights[i];
    lastPositive = static_cast<int>(i);
    if (running > r) return lastPositive;
  }
  if (lastPositive < 0) {
    engine::Log::Error("SpinMgr: no segment has a positive weight; the first is drawn");
    return 0;
  }
  // A draw at or past the sum is a caller's slip; the last segment that can be drawn.
  return lastPositive;
}

bool SpinMgr::IsDiamondEnough() const { return CurrencyMgr::Instance().Diamond() >= DIAMOND_COST; }

double SpinMgr::GetSpinGoldNum() {
  // Not a plain getter: it replaces spinNum, which SetPending later saves as the gold prize.
  spinNum = BonusMgr::Instance().GetShowFlyNum();
  return spinNum;
}

std::string SpinMgr::ProgressDailyFree() const {
  std::string out = "(";
  // Shows what is left, not what is used: a count of 2 gives "(4/6)".
  out += std::to_string(MAX_DAILY_FREE - m_dailyFreeCount);
  out += '/';
  out += std::to_string(MAX_DAILY_FREE);
  out += ')';
  return out;
}

std::string SpinMgr::GetNextFreeDes() const { return TimeMgr::Instance().GetNexDayInterval(); }

// Keeps memory and the save in step. Null deletes both keys, because Init takes the mere presence
// of PENDING_SPIN to mean that a prize is owed.
void SpinMgr::SetPending(const SpinInfo* info) {
  pending = info;
  if (!info) {
    pendingGold = 0;
    LocalSave::Store().DeleteKey(PENDING_SPIN);
    LocalSave::Store().DeleteKey(PENDING_SPIN_GOLD);
    return;
  }
  // The gold the wheel showed; a spin asked for with no wheel laid out takes this moment's.
  pendingGold = 0;
  if (info->Row().RewardType == RewardType::Gold) pendingGold = spinNum > 0 ? spinNum : GetSpinGoldNum();
  LocalSave::SetInt(PENDING_SPIN, info->Row().SpinID);
  LocalSave::SetGold(PENDING_SPIN_GOLD, pendingGold);
}

bool SpinMgr::GetSpinReward(const RefSpin* row) {
  if (!pending) {
    engine::Log::Warning("SpinMgr: no spin is waiting to be paid; nothing paid");
    return false;
  }
  // A mismatch is only logged, since the window's row never decides the prize.
  if (row && row->SpinID != pending->Row().SpinID) {
    engine::Log::Warning("SpinMgr: the window shows " + RowName(*row) + " but " + RowName(pending->Row()) +
                         " was drawn; the one drawn is paid");
  }
  const SpinInfo& won = *pending;
  // Copied because SetPending(nullptr) zeroes pendingGold. The won reference stays good, as
  // clearing the pointer leaves the segment in the list.
  const double gold = pendingGold;
  // Cleared first: what the payment posts may ask for a new spin.
  SetPending(nullptr);
  Pay(won, gold);
  return true;
}

// Expects the spin to be cleared already and does no check of its own, so calling it twice would
// pay twice. The three bonus types share one message that carries the type's number; gold uses the
// saved amount, diamonds the row's.
void SpinMgr::Pay(const SpinInfo& info, double gold) {
  const RefSpin& row = info.Row();
  switch (row.RewardType) {
    case RewardType::Speed:
    case RewardType::DoubleGold:
    case RewardType::Exp:
      Send::SendMsg(SendType::RewardBonus, static_cast<int32_t>(row.RewardType));
      return;
    case RewardType::Gold:
      CurrencyMgr::Instance().AddGold(gold, GoldType::Gold);
      return;
    case RewardType::Diamond:
      CurrencyMgr::Instance().AddGold(row.RewardNum, GoldType::Diamond);
      return;
  }
}

// Gives back all six advert spins; a spin still waiting to be paid is left alone.
void SpinMgr::OnRefreshDaily(const MsgArgs&) { SetDailyFreeCount(0); }

void SpinMgr::OnRewardSpinResult(const MsgArgs& args) { GetSpinReward(args.Ptr<const RefSpin>(0)); }

}  // namespace lapyard
