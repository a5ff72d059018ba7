// The developer window's cheats and the player's buttons, as script commands. The buttons
// go through the same purchase commands a button calls, so the game's own check decides,
// and when it refuses, the answer says which of its rules did.
#include "app/ScriptCommands.h"
#include "app/ScriptSettings.h"
#include "app/ScriptValues.h"
#include "app/ScriptWords.h"
#include "economy/Cheats.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/WorldMgr.h"
#include "economy/BottomDataInfo.h"
#include "economy/Purchase.h"

namespace lapyard::script {
namespace {

// The grades a save may hold.
constexpr int kMaxScriptGrade = GradeMgr::kMaxGrade;
// More presses than any statistic has levels.
constexpr int kMaxUpgradeTimes = 1000;

std::string Num(double v) { return NumberText(v); }
std::string Gold() { return Num(CurrencyMgr::Instance().Gold()); }

// The caller has made sure that words[2] exists. The answer reads the balance back after the
// change, so it shows what the game now holds and not merely the number asked for.
Outcome SetBalance(const Words& words, bool gold) {
  const auto v = ParseNumber(words[2]);
  if (!v || *v < 0) return Bad("set " + words[1] + " needs a number from 0 up, not '" + words[2] + "'");
  CurrencyMgr& money = CurrencyMgr::Instance();
  if (gold) {
    Cheats::SetGold(*v);
    return Done(Echo(words) + ": gold = " + Num(money.Gold()));
  }
  Cheats::SetDiamond(*v);
  return Done(Echo(words) + ": diamond = " + Num(money.Diamond()));
}

}  // namespace

Outcome Set(const Words& words) {
  // Settings go first because they take a name and a value, which the three-word check below would
  // refuse.
  if (words.size() >= 2 && words[1] == "setting") return SetSetting(words);
  if (words.size() != 3) return Usage("set gold X | set diamond X | set grade N | set setting NAME VALUE");
  if (words[1] == "gold") return SetBalance(words, true);
  if (words[1] == "diamond") return SetBalance(words, false);
  if (words[1] == "grade") {
    const auto n = ParseWhole(words[2]);
    // The range is tested before the narrowing to int below.
    if (!n || *n < 1 || *n > kMaxScriptGrade) {
      return Bad("set grade needs a whole number from 1 to " + Num(kMaxScriptGrade) + ", not '" + words[2] + "'");
    }
    GradeMgr& grade = GradeMgr::Instance();
    Cheats::SetGrade(static_cast<int>(*n));
    return Done(Echo(words) + ": grade = " + Num(grade.CurGrade()) + ", maxexp = " + Num(grade.MaxExp()));
  }
  return Bad("set: unknown value '" + words[1] + "'; one of gold, diamond, grade, setting");
}

// Buys up to TIMES levels, one when the count is left out. Bad words end the command before
// anything is bought, but a refusal by the game's rules is still a Done answer, since the command
// itself ran.
Outcome Upgrade(const Words& words) {
  if (words.size() != 3 && words.size() != 4) return Usage("upgrade W STAT [TIMES]");
  const auto world = ParseWorld(words[1]);
  if (!world) return Bad(WorldError("upgrade", words[1]));
  const auto stat = StatFromName(words[2]);
  if (!stat) return Bad("upgrade needs a statistic Speed, Price, Car, Customers or Queue, not '" + words[2] + "'");
  int64_t times = 1;
  if (words.size() == 4) {
    const auto n = ParseWhole(words[3]);
    if (!n || *n < 1 || *n > kMaxUpgradeTimes) {
      return Bad("upgrade needs a number of times from 1 to " + Num(kMaxUpgradeTimes) + ", not '" + words[3] + "'");
    }
    times = *n;
  }
  // The words were valid but the game has no record for them, which is a different answer from a
  // bad argument.
  BottomDataInfo* record = StatRecord(*world, *stat);
  if (!record) return Unavailable("the " + words[2] + " statistic of world " + words[1]);

  // One press of the button after another, until one is refused.
  int64_t bought = 0;
  // Outlives the loop so that the refusal and cost of the last press can be explained. With five
  // presses asked for and the third refused, bought stays at 2 and check describes the third.
  PurchaseCheck check;
  for (; bought < times; ++bought) {
    check = record->TryUpgrade(false);
    if (!check) break;
  }
  // Read after the loop, so it includes the levels bought before a refusal.
  const std::string levels = "level " + Num(record->DataLevel()) + ", gold " + Gold();
  if (bought == times) return Done(Echo(words) + ": " + levels);
  std::string why;
  switch (check.refusal) {
    case Refusal::NotCurrentWorld:
      why = "world " + Num(*world) + " is not the current world";
      break;
    case Refusal::AtMax:
      why = "at its maximum level " + Num(record->DataLevel());
      break;
    case Refusal::NotEnoughGold:
      // The cost belongs to the refused press, and the gold is what the earlier presses left.
      why = "not enough gold (" + Gold() + " < " + Num(check.cost) + ")";
      break;
    default:
      why = std::string(RefusalName(check.refusal));
      break;
  }
  // When nothing was bought the level and gold are left out; otherwise both the gain and the
  // reason for stopping are given.
  if (bought == 0) return Done(Echo(words) + ": refused, " + why);
  return Done(Echo(words) + ": " + levels + "; then refused, " + why);
}

// A single world goes through the purchase and can be refused by its rules, while "all" is handed
// to the cheat and answers with the number bought.
Outcome Unlock(const Words& words) {
  if (words.size() != 2) return Usage("unlock W | unlock all");
  if (words[1] == "all") {
    const int bought = Cheats::UnlockAll();
    return Done(Echo(words) + ": " + Num(bought) + " bought, world " + Num(WorldMgr::Instance().WorldID()));
  }
  const auto world = ParseWorld(words[1]);
  if (!world) return Bad(WorldError("unlock", words[1]));
  WorldMgr& worlds = WorldMgr::Instance();
  WorldInfo* info = worlds.GetWorldInfo(*world);
  if (!info) return Unavailable("world " + words[1]);

  const PurchaseCheck check = info->TryUnlcock();
  if (check) {
    // State, current world and gold are all read after the purchase, so the answer shows its
    // effects.
    return Done(Echo(words) + ": bought, state " + std::string(StationStateName(info->State())) + ", world " +
                Num(worlds.WorldID()) + ", gold " + Gold());
  }
  std::string why;
  switch (check.refusal) {
    case Refusal::AlreadyBought:
      why = "already bought";
      break;
    case Refusal::NeedsGrade:
      // Gives the grade asked for next to the one the player has.
      why = "needs grade " + Num(info->GetUnlockLevel()) + " (grade " + Num(GradeMgr::Instance().CurGrade()) + ")";
      break;
    case Refusal::NotEnoughGold:
      why = "not enough gold (" + Gold() + " < " + Num(check.cost) + ")";
      break;
    default:
      // Refusals without wording of their own are explained by the station's state.
      why = "state " + std::string(StationStateName(info->State()));
      break;
  }
  return Done(Echo(words) + ": refused, " + why);
}

Outcome Choose(const Words& words) {
  if (words.size() != 2) return Usage("choose W");
  const auto world = ParseWorld(words[1]);
  if (!world) return Bad(WorldError("choose", words[1]));
  WorldMgr& worlds = WorldMgr::Instance();
  WorldInfo* info = worlds.GetWorldInfo(*world);
  if (!info) return Unavailable("world " + words[1]);

  // The verdict is taken before the attempt, because a successful choice makes the world current
  // and a later check would then see it as already chosen. The attempt is made even after a
  // refusal, as a press of the button would be, and the answer rests on the check alone.
  const PurchaseCheck check = info->CheckChoose();
  info->TryChoose();
  // The world is read back from WorldMgr, not repeated from the argument.
  if (check) return Done(Echo(words) + ": world " + Num(worlds.WorldID()));
  std::string why;
  switch (check.refusal) {
    case Refusal::AlreadyCurrent:
      why = "already the current world";
      break;
    case Refusal::NotBought:
      why = "not bought (state " + std::string(StationStateName(info->State())) + ")";
      break;
    default:
      why = "state " + std::string(StationStateName(info->State()));
      break;
  }
  return Done(Echo(words) + ": refused, " + why);
}

}  // namespace lapyard::script
