#pragma once
// Lap earnings of all eight worlds: every AddEarn [car] pays the car's world, and the
// worlds' income estimates ask here what one lap is worth.

#include <array>
#include <cstdint>
#include <optional>

#include "core/bus/MsgArgs.h"
#include "core/startup/Singleton.h"
#include "economy/EarnInfo.h"

namespace lapyard {

class EarnMgr : public Singleton<EarnMgr> {
 public:
  static constexpr int kWorldCount = 8;

  // One entry per world and the handler; fills the worlds' lap value.
  void Init();
  void InitList();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() {}

  // One plain lap of the world; 0 for an index without an entry.
  double GetTimesEarn(int stationID) const;
  // Null for an index without an entry.
  EarnInfo* GetEarnInfo(int stationID);
  // Laps paid since start-up, in every world.
  int64_t LapCount() const { return lapCount_; }

 private:
  friend class Singleton<EarnMgr>;
  EarnMgr() = default;

  void OnAddEarn(const MsgArgs& args);

  std::array<std::optional<EarnInfo>, kWorldCount> earnInfoDic;
  int64_t lapCount_ = 0;
};

}  // namespace lapyard
