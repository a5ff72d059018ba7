#pragma once
// The saboteur's timing: once the player's level reaches the tuning's level, a saboteur
// comes every saboteur_frequency seconds of play without one (the very first after a
// one-time tip window), runs its path and waits; a tap, the Repair advert or the super
// manager sends it away. Off unless the tuning switches it on (saboteur_enable).
//
//   float f = SaboteurMgr::Instance().GetDestorySpeed();   // 0.75 while the road is damaged

#include <memory>
#include <string_view>

#include "boosters/SaboteurInfo.h"
#include "core/base/Singleton.h"
#include "core/bus/MsgArgs.h"

namespace lapyard {

class SaboteurMgr : public Singleton<SaboteurMgr> {
 public:
  static constexpr std::string_view TIP_SABOTEUR = "TIP_SABOTEUR";
  static constexpr std::string_view TIP_REPAIR = "TIP_REPAIR";
  static constexpr std::string_view kPathGroup = "Road";
  static constexpr std::string_view kPathName = "SaboreturPath";

  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() {}
  void Update();

  // The share of their speed the cars keep: 1 − saboteur_slowspeed (kept below a whole
  // loss) while the road is damaged, else 1.
  float GetDestorySpeed() const;
  bool IsDestory() const;
  void ShowSaboteur();
  // The player chased it away (only while it is on screen: running or waiting).
  void ClickSaboteur();
  // The super manager: a waiting saboteur is chased away.
  void AutoRunData();

  SaboteurInfo* CurSaboteurInfo() const { return saboteurInfo.get(); }
  bool IsTipSaboteur() const { return m_isTipSaboteur; }
  void SetIsTipSaboteur(bool value);
  bool IsTipRepair() const { return m_isTipRepair; }
  void SetIsTipRepair(bool value);

  // Seconds until the next appearance; below 0 while the first one waits for its tip.
  float curShowTime = 0;
  // Opens the one-time tip window, whose closing posts ConfirmStopSaboteur; without one
  // the saboteur comes at once.
  void (*openTipWindow)() = nullptr;

 private:
  friend class Singleton<SaboteurMgr>;
  SaboteurMgr() = default;

  void UpdateShowSaboteur(float dt);
  void OnClickSaboteur(const MsgArgs& args);
  void OnRepairRoad(const MsgArgs& args);
  void OnConfirmStopSaboteur(const MsgArgs& args);
  void OnJsonFinish(const MsgArgs& args);
  void OnSaveData(const MsgArgs& args);

  std::unique_ptr<SaboteurInfo> saboteurInfo;
  bool m_isTipSaboteur = true;
  bool m_isTipRepair = true;
};

}  // namespace lapyard
