#include "economy/CurrencyMgr.h"

#include <cmath>
#include <string>

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/save/Util.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

// A non-finite amount would stick in the balance for good (every later price check fails
// and the save holds "NaN"), so it is refused where it enters.
bool Finite(double value, std::string_view what) {
  if (std::isfinite(value)) return true;
  engine::Log::Error(std::string("CurrencyMgr: ") + std::string(what) + " " + Util::FormatDouble(value) +
                     " is not a finite number and is ignored");
  return false;
}

}  // namespace

double RoundHalfEven(double value) {
  // Flooring keeps the remainder in [0, 1) for negative values too: -2.5 splits into -3 and 0.5,
  // and as -3 is odd the result is -2.
  const double down = std::floor(value);
  const double rest = value - down;
  if (rest > 0.5) return down + 1;
  if (rest < 0.5) return down;
  return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

void CurrencyMgr::SetGold(double value) {
  if (!Finite(value, "gold")) return;
  if (value <= 0) value = 0;
  const double previous = m_gold;
  m_gold = RoundHalfEven(value);
  // The difference uses the clamped but unrounded value: going from 10 to 12.4 posts 2.4 and 12,
  // and asking for -5 from 10 posts -10 and 0.
  Send::SendMsg(SendType::GoldChange, value - previous, m_gold);
}

void CurrencyMgr::SetDiamond(double value) {
  if (!Finite(value, "diamonds")) return;
  m_diamond = RoundHalfEven(value);
  LocalSave::SetGold(DIAMOND_KEY, m_diamond);
  Send::SendMsg(SendType::DiamondChange);
}

void CurrencyMgr::SetBalance(GoldType type, double value) {
  if (type == GoldType::Gold) {
    SetGold(value);
  } else {
    SetDiamond(value);
  }
}

void CurrencyMgr::AddGold(double addGold, GoldType type) {
  if (!Finite(addGold, "an added amount")) return;
  if (!(addGold > 0)) return;
  const double sum = Balance(type) + addGold;
  // Two finite numbers can still add up to infinity, so the sum is checked as well; the old
  // balance then stays.
  if (!Finite(sum, "a balance")) return;
  SetBalance(type, sum);
  GoldChange(type);
}

void CurrencyMgr::MinusGold(double minusGold, GoldType type) {
  if (!Finite(minusGold, "a spent amount")) return;
  if (minusGold == 0) return;
  // Spending more gold than there is ends at 0 through the clamp in SetGold: 15 from 10 leaves 0,
  // not -5.
  const double rest = Balance(type) - minusGold;
  if (!Finite(rest, "a balance")) return;
  SetBalance(type, rest);
  GoldChange(type);
}

void CurrencyMgr::GoldChange(GoldType type) {
  Send::SendMsg(type == GoldType::Gold ? SendType::GoldChange : SendType::DiamondChange);
}

void CurrencyMgr::Init() {
  // GetDouble reads through Util::TryDoubleParse, which refuses non-finite texts: a damaged
  // balance loads as 0 with its log line.
  m_gold = LocalSave::GetDouble(GOLD, 0);
  m_diamond = LocalSave::GetDouble(DIAMOND_KEY, 0);
  // Every spending is checked against the balance first, so a balance below 0 is damage.
  for (auto [key, value] : {std::pair{GOLD, &m_gold}, std::pair{DIAMOND_KEY, &m_diamond}}) {
    if (*value >= 0) continue;
    engine::Log::Warning("CurrencyMgr: the stored balance " + Util::FormatDouble(*value) + " of " + std::string(key) +
                         " is below 0; 0 is used");
    *value = 0;
    LocalSave::SetGold(key, 0);
  }
  InitMsg();
}

// Registers this object's handler with the bus; ClearMsg must name the same handler and object to
// remove it.
void CurrencyMgr::InitMsg() { Send::RegisterMsg<&CurrencyMgr::OnSaveData>(SendType::SaveData, this); }
void CurrencyMgr::ClearMsg() { Send::UnregisterMsg<&CurrencyMgr::OnSaveData>(SendType::SaveData, this); }
void CurrencyMgr::Clear() { ClearMsg(); }

void CurrencyMgr::OnSaveData(const MsgArgs&) { LocalSave::SetGold(GOLD, m_gold); }

}  // namespace lapyard
