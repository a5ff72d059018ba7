#pragma once
// One world (station): its price, unlock grade, state, background income, the customer
// timer and the car dispatch while it is current, and its display texts. Owned by WorldMgr
// for the whole process; views hold references to it.

#include <cstdint>
#include <string>
#include <string_view>

#include "economy/EconomyTypes.h"
#include "economy/Purchase.h"
#include "engine/routine/Routine.h"

namespace lapyard {

enum class StationState : int32_t { InUse = 0, Unlock = 1, CanUnlock = 2, Lock = 3 };

std::string_view StationStateName(StationState state);

class WorldInfo {
 public:
  static constexpr double BASE_COST = 10000;
  static constexpr double COST_MUL = kWorldCostStep;
  static constexpr float TOTAL_CREATE_HUMAN_TIME = 15;
  static constexpr std::string_view SAVE_TIP_KEY = "Station_Tip";
  static constexpr std::string_view UNLOCK_KEY = "UnlockStationId";

  // Loads the world's tip and bought flags; its state is set by SetState.
  WorldInfo(WorldId worldID, std::string_view name);

  WorldId WorldID() const { return worldID; }
  const std::string& StationName() const { return stationName_; }
  StationState State() const { return state_; }

  bool IsTip() const { return m_isTip; }
  void SetIsTip(bool value);
  bool IsUnlcok() const { return m_isUnlcok; }
  void SetIsUnlcok(bool value);
  bool IsFinishDrive() const { return m_isFinishDrive; }
  void SetIsFinishDrive(bool value) { m_isFinishDrive = value; }

  // 1000^(world - 1) x 10000: world 1 costs 10 000, world 7 1e22.
  double GetCost() const;
  int GetUnlockLevel() const { return worldID * 50; }
  float GetWorldCostMul() const;
  // State CanUnlock and enough gold.
  bool CanUnlock() const;
  // Why the world cannot be bought now, in this order: bought already, the player's level
  // too low, too little gold; else its cost.
  PurchaseCheck CheckUnlock() const;
  // Buys it when CheckUnlock allows, then chooses it. Returns what the check said.
  PurchaseCheck TryUnlcock();
  void Unlock();
  // Why the world cannot be made the current one: it is already, or it is not bought.
  PurchaseCheck CheckChoose() const;
  void TryChoose();

  // Earnings per minute and per second of the whole world.
  double GetWorldEarn() const;
  double GetWorldSecondsEarn() const;
  int64_t GetCarMinCount() const;
  float GetCreateTime() const;
  float GetGlobalSpeed() const;
  float GetCarCountMul() const;

  std::string GetWorldName() const;
  std::string GetIconName(bool isLock) const;
  std::string GetCostDes() const;
  std::string GetWorldEarnValue() const;
  float GetUnlcokProgress() const;
  std::string GetUnlockProgressDes() const;

  // Lock, CanUnlock, Unlock or InUse from the bought flag, the current world and the grade.
  void SetState();
  // Updates InUse/Unlock of a bought world when the current world changes, without messages.
  void SetBoughtState(int currentWorld);
  // The opening burst of customers, once, when the world is unlocked.
  void InitHuman();
  void StartBattle();
  void Update(float dt, int currentWorld);
  void StopRoutines();

 private:
  engine::Routine CreateHumans(int count);
  void UpdateCustomers(float dt);
  void UpdateDrive();

  WorldId worldID;
  std::string stationName_;
  std::string tipKey_;
  std::string unlockKey_;
  StationState state_ = StationState::Lock;
  bool m_isUnlcok = false;
  bool m_isTip = true;
  bool m_isFinishDrive = true;
  bool isInitHuman = false;
  float curTime = 0;
  float creatorHuamnTime = 0;
  float cutDownTime = 1;
};

}  // namespace lapyard
