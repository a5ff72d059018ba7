// The saboteur and the two timed modes from a script: a tap on the saboteur as the
// player's touch reports it, and the facility panels' diamond buttons.
#include <cmath>

#include "app/ScriptCommands.h"
#include "app/ScriptWords.h"
#include "boosters/SaboteurMgr.h"
#include "boosters/SuperManagerMgr.h"
#include "boosters/UltraMgr.h"
#include "core/bus/Send.h"
#include "core/tuning/JsonMgr.h"
#include "economy/CurrencyMgr.h"

namespace lapyard::script {
namespace {

// Read when called, so after a purchase it gives the balance that is left.
std::string Diamonds() { return NumberText(CurrencyMgr::Instance().Diamond()); }

}  // namespace

// Having nothing to tap is an ordinary answer, not a fault, so the script goes on. A missing
// saboteur is treated as state None.
Outcome SaboteurCommand(const Words& words) {
  if (words.size() != 2 || words[1] != "tap") return Usage("saboteur tap");
  const SaboteurInfo* info = SaboteurMgr::Instance().CurSaboteurInfo();
  const SaboteurState state = info ? info->CurState() : SaboteurState::None;
  if (state != SaboteurState::Move && state != SaboteurState::Wait) {
    return Done(Echo(words) + ": nothing to tap (" + std::string(SaboteurStateName(state)) + ")");
  }
  Send::SendMsg(SendType::ClickSaboteur);
  return Done(Echo(words) + ": chased away");
}

Outcome Buy(const Words& words) {
  if (words.size() == 3 && words[1] == "product") return BuyProduct(words, words[2]);
  // A dot marks a product ID, so the word product may be left out; an ID without a dot needs the
  // longer form.
  if (words.size() == 2 && words[1].find('.') != std::string::npos) return BuyProduct(words, words[1]);
  if (words.size() != 2 || (words[1] != "manager" && words[1] != "ultra")) {
    return Usage("buy manager|ultra | buy product ID");
  }
  const bool manager = words[1] == "manager";
  const JsonInfo& tuning = JsonMgr::Instance().CurJsonInfo();
  const bool enabled = manager ? tuning.super_manager_enable : tuning.ultra_enable;
  // First and cost are read before TryBuy, because a purchase can change them and the answer
  // describes the one just made. The time left is read after it, to include what was bought.
  const bool first = manager ? SuperManagerMgr::Instance().FirstSuperMgr() : UltraMgr::Instance().FirstUltra();
  const double cost = manager ? SuperManagerMgr::Instance().costNum() : UltraMgr::Instance().costNum();
  const bool bought = manager ? SuperManagerMgr::Instance().TryBuy() : UltraMgr::Instance().TryBuy();
  const float left = manager ? SuperManagerMgr::Instance().SuperMgrTime() : UltraMgr::Instance().UltraTime();
  if (bought) {
    // Whole seconds, as `get manager` and the timer tips count them.
    const double whole = left > 0 ? std::ceil(static_cast<double>(left)) : 0.0;
    // Rounding up turns 299.2 s into 300.
    return Done(Echo(words) + ": " + (first ? "free, " : "") + NumberText(whole) + " s left, diamonds " + Diamonds());
  }
  // TryBuy gives no reason for a refusal, so it is worked out here: the tuning switch is named
  // first, and otherwise the diamonds are.
  if (!enabled) return Done(Echo(words) + ": switched off by the tuning");
  return Done(Echo(words) + ": not enough diamonds (" + Diamonds() + " < " + NumberText(cost) + ")");
}

}  // namespace lapyard::script
