/*
 * Carries out the developer commands through the currency, grade and world managers. Commands that
 * raise a value read the current one and pass the sum to the matching setter here, so limits are
 * applied in one place.
 */
#include "economy/Cheats.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/WorldInfo.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"

namespace lapyard::Cheats {

// A NaN becomes 0, because std::max keeps its first argument when the comparison is false.
void SetGold(double gold) { CurrencyMgr::Instance().SetGold(std::max(0.0, gold)); }

void SetDiamond(double diamonds) { CurrencyMgr::Instance().SetDiamond(std::max(0.0, diamonds)); }

void SetGrade(int grade) { GradeMgr::Instance().SetCurGrade(std::clamp(grade, 1, GradeMgr::kMaxGrade)); }

void AddGoldPower(int power) {
  // Clamped before logging, so the line shows the power really used.
  power = std::clamp(power, 0, kMaxGoldPower);
  engine::Log::Warning("cheat: gold + 10^" + std::to_string(power));
  SetGold(CurrencyMgr::Instance().Gold() + std::pow(10.0, power));
}

void AddDiamonds(double diamonds) { SetDiamond(CurrencyMgr::Instance().Diamond() + diamonds); }

void GradeUp(int levels) { SetGrade(GradeMgr::Instance().CurGrade() + levels); }

int UnlockAll() {
  WorldMgr& worlds = WorldMgr::Instance();
  int bought = 0;
  for (int w = 0; w < worlds.WorldCount(); ++w) {
    WorldInfo* info = worlds.GetWorldInfo(w);
    // Worlds already owned are skipped and not counted, so a second call returns 0 once all are
    // unlocked.
    if (!info || info->IsUnlcok()) continue;
    info->Unlock();
    ++bought;
  }
  return bought;
}

}  // namespace lapyard::Cheats
