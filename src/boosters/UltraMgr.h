#pragma once
// Ultra mode: while it runs, the offers that normally cost a rewarded advert (the speed,
// double-gold and experience bonuses, the flying bonus, the triple reward for time away)
// are free. Bought with diamonds, the first time free; its time runs only during play.
//
//   if (UltraMgr::Instance().IsActiveUltra()) ...   // the offer needs no advert

#include "boosters/TimedModeInfo.h"
#include "core/base/Singleton.h"
#include "core/bus/MsgArgs.h"

namespace lapyard {

class UltraMgr : public Singleton<UltraMgr> {
 public:
  static constexpr std::string_view FIRST_ULTRA = "FIRST_ULTRA";
  static constexpr std::string_view ULTRA_TIME = "ULTRA_TIME";

  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() {}
  void Update();

  void SetCost();
  double costNum() const { return info_.costNum; }
  bool FirstUltra() const { return info_.First(); }
  float UltraTime() const { return info_.Time(); }
  void SetUltraTime(float value) { info_.SetTime(value); }
  bool IsActiveUltra() const;
  bool CanBuy() const;
  bool TryBuy();

 private:
  friend class Singleton<UltraMgr>;
  UltraMgr() = default;
  void OnJsonFinish(const MsgArgs& args);

  TimedModeInfo info_{{FIRST_ULTRA, ULTRA_TIME, SendType::UltraTimeChange, "ultra_mode_cost"}};
};

}  // namespace lapyard
