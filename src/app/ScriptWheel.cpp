// The lucky wheel and the daily sign-in from a script: the spin window's buttons and the
// result window's close, and the sign-in page's two collect buttons.
#include "app/ScriptCommands.h"
#include "app/ScriptWords.h"
#include "boosters/SignMgr.h"
#include "boosters/SpinMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefEnums.h"
#include "economy/CurrencyMgr.h"

namespace lapyard::script {
namespace {

// IndexOf gets the address of info, which is why the manager's own entry is taken by reference; a
// copy would have another address.
std::string SegmentText(const SpinInfo& info) {
  std::string out = "segment ";
  out += NumberText(static_cast<double>(SpinMgr::Instance().IndexOf(&info)));
  out += " (";
  out += EnumName(info.Row().RewardType);
  out += ')';
  return out;
}

}  // namespace

// The order of the branches matters: pay needs a waiting spin, while ad and diamond are both
// refused as long as one waits. A script has to get the waiting spin paid before it can start
// another.
Outcome Spin(const Words& words) {
  if (words.size() != 2 || (words[1] != "ad" && words[1] != "diamond" && words[1] != "pay")) {
    return Usage("spin ad|diamond|pay");
  }
  SpinMgr& spin = SpinMgr::Instance();
  if (words[1] == "pay") {
    const SpinInfo* waiting = spin.PendingSpin();
    if (!waiting) return Done(Echo(words) + ": nothing waiting");
    // Built before the message goes out, so the reply names the segment that waited, whatever the
    // receivers do to the pending spin.
    const std::string what = SegmentText(*waiting);
    Send::SendMsg(SendType::RewardSpinResult, &waiting->Row());
    return Done(Echo(words) + ": paid " + what);
  }
  if (const SpinInfo* waiting = spin.PendingSpin()) {
    return Done(Echo(words) + ": refused, " + SegmentText(*waiting) + " waits to be paid");
  }
  if (words[1] == "ad") {
    if (!spin.IsDailyFree()) return Done(Echo(words) + ": refused, no advert spins left today");
    spin.TryFreeUnLcok();
    return Done(Echo(words) + ": advert asked");
  }
  // Read before the spin, because the cost is printed as the drop in the balance: 50 before and 30
  // after give "cost 20". A refusal prints this same figure.
  const double before = CurrencyMgr::Instance().Diamond();
  const SpinInfo* won = spin.TryDiamondUnLock();
  if (!won) return Done(Echo(words) + ": refused, diamonds " + NumberText(before));
  return Done(Echo(words) + ": " + SegmentText(*won) + ", cost " +
              NumberText(before - CurrencyMgr::Instance().Diamond()));
}

// Both forms act on the day CanSignInfo returns, so a script cannot choose one; null ends the
// command before either form runs.
Outcome Sign(const Words& words) {
  if (words.size() > 2 || (words.size() == 2 && words[1] != "double")) return Usage("sign [double]");
  SignMgr& sign = SignMgr::Instance();
  SignInfo* day = sign.CanSignInfo();
  if (!day) return Done(Echo(words) + ": nothing to sign today");
  const std::string dayText = NumberText(static_cast<double>(day->Row().DayID));
  if (words.size() == 2) {
    sign.SignByAdvert(day->Row().DayID);
    return Done(Echo(words) + ": advert asked for day " + dayText);
  }
  sign.TrySign(day, 1);
  return Done(Echo(words) + ": signed day " + dayText);
}

}  // namespace lapyard::script
