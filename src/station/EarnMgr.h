#pragma once
// Lap earnings of all eight worlds: every AddEarn [car] pays the car's world, and the
// worlds' income estimates ask here what one lap is worth.

#include <array>
#include <cstdint>
#include <optional>

#include "economy/EconomyTypes.h"
#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"
#include "station/EarnInfo.h"

namespace lapyard {

class EarnMgr : public Singleton<EarnMgr> {
 public:

  // One entry per world and the handler; fills the worlds' lap value.
  void Init();
  void InitList();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() {}

  // One plain lap of the world; 0 for an index without an entry.
  double GetTimesEarn(WorldId worldID) const;
  // Null for an index without an entry.
  EarnInfo* GetEarnInfo(WorldId worldID);
  // Laps paid since start-up, in every world.
  int64_t LapCount() const { return lapCount_; }
  // Gold credited in the last 60 s of game time, to the second: every rise of the balance
  // (laps, the worlds in the background, collects, and also a developer's cheat).
  double GoldLastMinute();

 private:
  friend class Singleton<EarnMgr>;
  EarnMgr() = default;

  void OnAddEarn(const MsgArgs& args);
  void OnGoldChange(const MsgArgs& args);
  // Moves the window on to the second of game time `now`, emptying the seconds passed.
  void AdvanceMeter(int64_t now);

  static constexpr int kMeterSeconds = 60;

  std::array<std::optional<EarnInfo>, kWorldCount> earnInfoDic;
  int64_t lapCount_ = 0;
  // Gold credited in each of the last 60 seconds, by second modulo 60.
  std::array<double, kMeterSeconds> meter_{};
  int64_t meterSecond_ = 0;
};

}  // namespace lapyard
