#pragma once
// The lucky wheel: six segments from the spin table, six spins a day for an advertisement
// and any number for 50 diamonds each, the very first diamond spin free and on gold. A
// segment pays a 30 s bonus, the flyer's gold, or diamonds.
//
// A spin is paid for (diamonds, or an advert watched) before the wheel turns, and its prize
// is paid when the result window closes. What was drawn is stored the moment it is paid
// for, so a quit while the wheel turns loses nothing: the next start pays it. It is paid
// exactly once, and no new spin starts while one waits.
//
//   const SpinInfo* won = SpinMgr::Instance().TryDiamondUnLock();  // nullptr: refused
//   Send::SendMsg(SendType::RewardSpinResult, &won->Row());         // the result window's close

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "boosters/SpinInfo.h"
#include "core/base/Singleton.h"
#include "core/bus/MsgArgs.h"

namespace lapyard {

class SpinMgr : public Singleton<SpinMgr> {
 public:
  static constexpr std::string_view DAILY_FREE_COUNT = "DAILY_FREE_COUNT";
  static constexpr std::string_view FIRST_SPIN = "FIRST_SPIN";
  // The SpinID drawn and paid for but not yet paid out, and the gold it pays when it is
  // the gold segment (the amount the wheel showed).
  static constexpr std::string_view PENDING_SPIN = "PENDING_SPIN";
  static constexpr std::string_view PENDING_SPIN_GOLD = "PENDING_SPIN_GOLD";
  static constexpr int MAX_DAILY_FREE = 6;
  static constexpr int DIAMOND_COST = 50;
  static constexpr int SINGLE_AREAR_ANGLE = 60;
  static constexpr size_t kSegmentCount = 6;

  // Builds the segments (a row with a negative weight is never drawn), reads the counters,
  // and pays a spin a quit left waiting.
  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }

  const std::vector<SpinInfo>& SpinInfoList() const { return spinInfoList; }
  const std::vector<int>& WeightList() const { return weightList; }
  // The segment's place on the wheel, or -1.
  int IndexOf(const SpinInfo* info) const;

  int DailyFreeCount() const { return m_dailyFreeCount; }
  // Stored, then DailyFreeCountChange.
  void SetDailyFreeCount(int value);
  bool FirstSpin() const { return m_firstSpin; }
  void SetFirstSpin(bool value);

  // An advertisement spin: while spins are left today and none waits, asks for the Spin
  // advert; the result comes through RewardSpin once it has been watched.
  void TryFreeUnLcok();
  // The advert's reward: the draw, one daily spin used, RewardSpin [SpinInfo].
  void Reward();
  // A diamond spin: the first free and on gold, then 50 diamonds each; nullptr when
  // refused (too few diamonds, a spin waiting, no segments), with nothing charged.
  const SpinInfo* TryDiamondUnLock();
  // The free spin's gold segment, or a weighted draw; nullptr only without segments.
  const SpinInfo* SpinResult(bool isFree);
  // The segment a draw r in [0, sum of weights) picks: the first whose running sum exceeds
  // r. With no positive weight, 0 (logged); -1 only for an empty list.
  static int PickIndex(const std::vector<int>& weights, int64_t r);

  bool IsDailyFree() const { return m_dailyFreeCount < MAX_DAILY_FREE; }
  bool IsDiamondEnough() const;
  // The flyer's amount of this moment, kept as the gold segment's prize.
  double GetSpinGoldNum();
  double SpinNum() const { return spinNum; }
  // "(left/6)".
  std::string ProgressDailyFree() const;
  // Time left until midnight, "hh:mm:ss".
  std::string GetNextFreeDes() const;

  // The spin paid for and waiting to be paid out; nullptr when none.
  const SpinInfo* PendingSpin() const { return pending; }
  // Pays the segment waiting; false (logged) when none waits. `row` is the one the window
  // shows: another row than the one drawn is logged, and the one drawn is paid.
  bool GetSpinReward(const RefSpin* row);

 private:
  friend class Singleton<SpinMgr>;
  SpinMgr() = default;

  void BuildList();
  void SetPending(const SpinInfo* info);
  void Pay(const SpinInfo& info, double gold);
  void OnRefreshDaily(const MsgArgs& args);
  void OnRewardSpinResult(const MsgArgs& args);

  std::vector<SpinInfo> spinInfoList;
  std::vector<int> weightList;
  double spinNum = 0;
  int m_dailyFreeCount = 0;
  bool m_firstSpin = true;
  const SpinInfo* pending = nullptr;
  double pendingGold = 0;
};

}  // namespace lapyard
