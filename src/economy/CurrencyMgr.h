#pragma once
// The player's two balances: gold, earned by the station and spent on every upgrade, and
// diamonds, bought in the shop. Both are kept whole; every change is announced on the bus.
// Whoever spends compares the balance with the price before calling MinusGold.
//
//   if (CurrencyMgr::Instance().Gold() >= cost) CurrencyMgr::Instance().MinusGold(cost, GoldType::Gold);

#include <cstdint>
#include <string_view>

#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"

namespace lapyard {

enum class GoldType : int32_t { Gold = 0, Diamond = 1 };

class CurrencyMgr : public Singleton<CurrencyMgr> {
 public:
  static constexpr std::string_view GOLD = "CURRENT_NAME";
  static constexpr std::string_view DIAMOND_KEY = "SUPER_NAME";

  double Gold() const { return m_gold; }
  // Clamped at 0 and rounded half to even; posts GoldChange [requested - old, new]. Written
  // to the save only on SaveData, so frequent earnings cost no store write.
  void SetGold(double value);
  double Diamond() const { return m_diamond; }
  // Rounded half to even, written at once, then DiamondChange.
  void SetDiamond(double value);

  // Ignored unless the amount is greater than 0.
  void AddGold(double addGold, GoldType type);
  // Ignored when the amount is 0; a negative amount adds.
  void MinusGold(double minusGold, GoldType type);
  // GoldChange or DiamondChange without arguments.
  void GoldChange(GoldType type);

  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear();

 private:
  friend class Singleton<CurrencyMgr>;
  CurrencyMgr() = default;

  void OnSaveData(const MsgArgs& args);
  void SetBalance(GoldType type, double value);
  double Balance(GoldType type) const { return type == GoldType::Gold ? m_gold : m_diamond; }

  double m_gold = 0;
  double m_diamond = 0;
};

// Nearest whole number, an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

}  // namespace lapyard
