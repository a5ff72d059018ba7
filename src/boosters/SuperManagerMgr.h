#pragma once
// The super manager: while it runs the station plays itself. Every frame it buys what the
// gold allows of the world on screen (refits, the station's statistics, the waiting area),
// takes the level-up with its reward, chases a waiting saboteur away, takes an order, keeps
// the tap boost going and collects a free flyer. Bought with diamonds, the first time free;
// its time runs only during play.

#include "boosters/TimedModeInfo.h"
#include "core/base/Singleton.h"
#include "core/bus/MsgArgs.h"

namespace lapyard {

class SuperManagerMgr : public Singleton<SuperManagerMgr> {
 public:
  static constexpr std::string_view FIRST_SUPER_MGR = "FIRST_SUPER_MGR";
  static constexpr std::string_view SUPER_MANAGER_TIME = "SUPER_MANAGER_TIME";

  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() {}
  void Update();

  void SetCost();
  double costNum() const { return info_.costNum; }
  bool FirstSuperMgr() const { return info_.First(); }
  float SuperMgrTime() const { return info_.Time(); }
  void SetSuperMgrTime(float value) { info_.SetTime(value); }
  bool IsActiveSuperMgr() const;
  bool CanBuy() const;
  bool TryBuy();

 private:
  friend class Singleton<SuperManagerMgr>;
  SuperManagerMgr() = default;
  void OnJsonFinish(const MsgArgs& args);

  TimedModeInfo info_{{FIRST_SUPER_MGR, SUPER_MANAGER_TIME, SendType::SuperMgrTimeChange, "super_manager_cost"}};
};

}  // namespace lapyard
