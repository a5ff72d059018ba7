/*
 * Describes the order manager's state as one line of text and acts on it through bus messages.
 * Each action checks its words, then the order's state, sends its message and reads the managers
 * again, so the answer shows what the handlers did and relies on them having run when SendMsg
 * returns. A wrong word stops the script, but a refusal because of the state is a Done answer and
 * lets it go on.
 */
#include "app/ScriptOrder.h"

#include <cmath>

#include "app/ScriptWords.h"
#include "boosters/OrderMgr.h"
#include "core/bus/Send.h"
#include "economy/CurrencyMgr.h"

namespace lapyard::script {
namespace {

std::string Num(double v) { return NumberText(v); }

// Each task starts with its own comma, so the text can follow the order's type directly and an
// empty list adds nothing.
void AppendTasks(std::string& out, const OrderMgr& orders) {
  for (const auto& task : orders.CurOrderInfo().taskInfoList()) {
    out += ", world ";
    out += Num(task->WorldID());
    out += ": ";
    out += Num(task->TaskCount());
    out += '/';
    out += Num(task->TargetCount());
    out += " laps";
  }
}

void AppendOffer(std::string& out, const OrderShowInfo& offer) {
  out += OrderTypeName(offer.CurOrderType);
  out += ' ';
  out += Num(offer.OrderTime);
  out += " s (";
  // Keys and values are parallel lists; stopping at the shorter one avoids reading past its end,
  // so 3 keys with 2 values print 2 tasks.
  for (size_t i = 0; i < offer.taskKey.size() && i < offer.taskValue.size(); ++i) {
    if (i > 0) out += ", ";
    out += "world ";
    out += Num(offer.taskKey[i]);
    out += ": ";
    out += Num(static_cast<double>(offer.taskValue[i]));
    out += offer.taskValue[i] == 1 ? " lap" : " laps";
  }
  out += ')';
}

// The caller passes what was wrong; the state is added from the manager, so a failed script shows
// both.
std::string Refused(const Words& words, std::string_view want) {
  std::string out = Echo(words);
  out += ": refused, ";
  out += want;
  out += " (the order is ";
  out += OrderStateName(OrderMgr::Instance().State());
  out += ')';
  return out;
}

}  // namespace

std::string OrderText() {
  const OrderMgr& orders = OrderMgr::Instance();
  const OrderShowInfo& cur = orders.CurOrderShowInfo();
  std::string out(OrderStateName(cur.CurOrderState));
  if (cur.CurOrderState == OrderState::None) {
    out += ", offers:";
    int n = 0;
    for (const OrderShowInfo& offer : orders.OrderShowInfoList()) {
      out += n == 0 ? " " : " | ";
      // Numbers start at 1 to match what order select takes: the offer printed as 1 is index 0 in
      // the list.
      out += Num(++n);
      out += ' ';
      AppendOffer(out, offer);
    }
    return out;
  }
  out += ' ';
  out += OrderTypeName(cur.CurOrderType);
  AppendTasks(out, orders);
  // A finished order shows its reward, and the other states reached here show the time left,
  // rounded up: 283.2 s reads as 284.
  if (cur.CurOrderState == OrderState::Done) {
    out += ", reward ";
    out += Num(orders.RewardNum());
  } else {
    out += ", ";
    out += Num(std::ceil(static_cast<double>(orders.OrderTime())));
    out += " s left";
  }
  return out;
}

Outcome Order(const Words& words) {
  const std::string_view usage = "order select N | order collect [MUL] | order cancel";
  if (words.size() < 2) return Usage(std::string(usage));
  OrderMgr& orders = OrderMgr::Instance();
  const std::string& verb = words[1];
  if (verb == "select") {
    if (words.size() != 3) return Usage("order select N");
    const auto n = ParseWhole(words[2]);
    // With no offers the count is 0, so every number is refused and the index below stays within
    // the list.
    const auto count = static_cast<int64_t>(orders.OrderShowInfoList().size());
    if (!n || *n < 1 || *n > count) {
      return Bad("order select needs an offer from 1 to " + Num(static_cast<double>(count)) + ", not '" + words[2] +
                 "'");
    }
    if (orders.State() != OrderState::None) return Done(Refused(words, "an order is taken already"));
    // Sends the address of the manager's own entry, not a copy, so the entry is valid for a
    // handler just as long as that list is unchanged.
    Send::SendMsg(SendType::SelectOrder, &orders.OrderShowInfoList()[static_cast<size_t>(*n - 1)]);
    return Done(Echo(words) + ": " + OrderText());
  }
  if (verb == "collect") {
    if (words.size() > 3) return Usage("order collect [MUL]");
    int32_t mul = 1;
    if (words.size() == 3) {
      const auto m = ParseWhole(words[2]);
      if (!m || (*m != 1 && *m != 2)) return Bad("order collect needs a multiplier 1 or 2, not '" + words[2] + "'");
      mul = static_cast<int32_t>(*m);
    }
    if (orders.State() != OrderState::Done) return Done(Refused(words, "no finished order"));
    // The payment is the difference between two balances, so the answer gives what was really
    // added, not what the multiplier promised.
    const double before = CurrencyMgr::Instance().Diamond();
    Send::SendMsg(SendType::CollectOrderReward, mul);
    const double after = CurrencyMgr::Instance().Diamond();
    return Done(Echo(words) + ": +" + Num(after - before) + " diamonds, diamond " + Num(after));
  }
  if (verb == "cancel") {
    if (words.size() != 2) return Usage("order cancel");
    // An order still running cannot be cancelled this way; it is refused until its time has run
    // out.
    if (orders.State() != OrderState::OutTime) return Done(Refused(words, "no order out of time"));
    Send::SendMsg(SendType::CancelOrder);
    return Done(Echo(words) + ": " + OrderText());
  }
  return Bad("order: unknown action '" + verb + "'; " + std::string(usage));
}

}  // namespace lapyard::script
