#pragma once
// One station refit of one world: its levels, bought with gold once the player's grade
// allows the next one, the super upgrade granted after a rewarded advertisement, the tip
// of a newly buyable refit, and its display texts. Owned by RefitMgr for the process;
// views hold references to it.

#include <cstdint>
#include <string>
#include <string_view>

#include "economy/EconomyTypes.h"
#include "economy/Purchase.h"
#include "core/refdata/RefRefit.h"

namespace lapyard {

enum class RefitItemState : int32_t { Unlcok = 0, Lock = 1 };

class RefitInfo {
 public:
  static constexpr std::string_view SUPER_REFIT = "SUPER_REFIT";
  static constexpr std::string_view SAVE_TIP_KEY = "Station_Tip";
  static constexpr int SUPER_MUL = 5;
  static constexpr double STATION_COST_MUL = kWorldCostStep;

  // Loads the level, the super flag and the world's tip flag, then Refresh().
  RefitInfo(const RefRefit& row, WorldId worldID, int refitIndex);

  const RefRefit& refRefit() const { return refRefit_; }
  WorldId WorldID() const { return worldID_; }
  int RefitIndex() const { return refitIndex_; }
  RefitItemState itemState() const { return itemState_; }

  int CurLevel() const { return m_curLevel; }
  // Writes "Refit" + Des + world.
  void SetCurLevel(int level);
  // The world's tip flag: one stored flag shared by all refits of the world and the world.
  bool IsTip() const { return m_isTip; }
  void SetIsTip(bool value);
  bool IsSuperRefit() const { return m_isSuperRefit; }
  // Granting it (true) shows the unlock window in its super mode; then the flag is written.
  void SetIsSuperRefit(bool value);

  // The price of the next level.
  double GetCost() const;
  bool CanBuy() const;
  bool IsMax() const { return m_curLevel >= refRefit_.MaxLevel; }
  // UnlockLevel + 50 x world + AddLevel x level: each level bought asks more of the grade.
  int GetUnlcokLevel() const;
  int GetAddUnlockLevel() const { return refRefit_.AddLevel * m_curLevel; }

  // Why a press would be refused, in this order: another world than the current one, no
  // level left, the player's level too low, too little gold; else the cost.
  PurchaseCheck CheckUpgrade() const;
  // When CheckUpgrade allows it: the interstitial first (a player's purchase, when the
  // tuning asks for it), then Unlock. Returns what the check said.
  PurchaseCheck TryUpgrade(bool isAuto);
  void Unlock(bool isAuto);
  // Lock while the grade is below GetUnlcokLevel().
  void Refresh();

  bool IsShowSuperUpgrade() const;
  float GetSuperAttribute() const { return m_isSuperRefit ? static_cast<float>(SUPER_MUL) : 0.0f; }
  // Decoration elements shown for the level: one more for every ViewLevel levels begun,
  // so the first level bought already shows one (level 0 shows none).
  int GetViewCount() const;
  // The worlds whose refit art differs from the common one.
  bool IsSpecialRefit() const;

  std::string GetTitleDes() const;
  std::string GetAttributeDes() const;
  std::string GetUpgradeDes() const;
  std::string GetUpgradeResult() const;
  std::string GetCostDes() const;
  std::string GetIconDes() const;

 private:
  RefRefit refRefit_;
  WorldId worldID_;
  int refitIndex_;
  RefitItemState itemState_ = RefitItemState::Lock;
  int m_curLevel = 0;
  bool m_isSuperRefit = false;
  bool m_isTip = true;
  std::string saveKey;
  std::string superKey_;
  std::string tipKey_;
};

}  // namespace lapyard
