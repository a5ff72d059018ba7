// The shop from a script: how the store answers the next purchase (or the dialog that is
// open), a shop entry's buy button, a restore, and what the store and the game hold.
#include <string>

#include "app/ScriptCommands.h"
#include "app/ScriptWords.h"
#include "core/tool/NumberText.h"
#include "economy/IAPManager.h"
#include "economy/PurchMgr.h"
#include "services/SimStore.h"
#include "services/VexaIAPManager.h"

namespace lapyard::script {
namespace {

// Adjacent literals join into one string, so the later pieces start with their own space and bar.
constexpr const char* kStoreUsage =
    "store ok [N]|cancel|fail [network|declined]|pending|crash-before-complete|hang|player"
    " | store approve|decline | store restore | store currency USD|EUR|GBP|JPY"
    " | store validator check|accept|reject|throw";

struct ValidatorWord {
  std::string_view word;
  ReceiptValidator::Mode mode;
};
constexpr ValidatorWord kValidatorWords[] = {{"check", ReceiptValidator::Mode::Check},
                                             {"accept", ReceiptValidator::Mode::Accept},
                                             {"reject", ReceiptValidator::Mode::Reject},
                                             {"throw", ReceiptValidator::Mode::Throw}};

// Serves both "restore" and "store restore"; the words are used only for the echo. The answer says
// that the store was asked, not that anything came back, since the outcome is not waited for here.
Outcome RestoreEntry(const Words& words) {
  const PurchInfo* entry = PurchMgr::Instance().RestoreEntry();
  if (!entry) return Done(Echo(words) + ": the shop has no restore entry");
  if (!VexaIAPManager::Instance().IsInitialized()) return Done(Echo(words) + ": the store is not initialised");
  entry->TryBuy();
  return Done(Echo(words) + ": asked the store");
}

// Sets how the simulated store answers. Only ok and fail may carry a third word, a quantity or a
// reason; another outcome with an extra word gets the usage. A plain "store ok" passes all three
// tests and keeps the mode's default quantity.
Outcome Mode(const Words& words, StoreOutcome outcome) {
  SimStore::Mode m;
  m.outcome = outcome;
  if (outcome == StoreOutcome::Ok && words.size() == 3) {
    const auto n = ParseNumber(words[2]);
    // The range is tested before the cast, so a number too large for an int is refused without
    // being converted. The last test keeps out fractions: 2.5 casts to 2, which differs from 2.5.
    if (!n || *n < 1 || *n > 99 || *n != static_cast<int>(*n)) {
      return Bad("store ok needs a quantity from 1 to 99, not '" + words[2] + "'");
    }
    m.quantity = static_cast<int>(*n);
  } else if (outcome == StoreOutcome::Fail && words.size() == 3) {
    if (words[2] == "network") {
      m.reason = PurchaseFailureReason::Network;
    } else if (words[2] != "declined") {
      // "declined" is accepted without setting a reason, so it stands for the reason a new
      // SimStore::Mode starts with.
      return Bad("store fail needs network or declined, not '" + words[2] + "'");
    }
  } else if (words.size() != 2) {
    return Usage(kStoreUsage);
  }
  const bool answered = SimStore::Instance().SetMode(m);
  return Done(Echo(words) + (answered ? ": the open dialog is answered" : ": the next purchase"));
}

}  // namespace

// The fixed subcommands are tried first, each with its exact word count. What matches none of them
// goes on to the outcome lookup, so a new subcommand belongs above that lookup.
Outcome StoreCommand(const Words& words) {
  if (words.size() < 2) return Usage(kStoreUsage);
  const std::string& w = words[1];
  SimStore& store = SimStore::Instance();
  if (w == "restore" && words.size() == 2) return RestoreEntry(words);
  if ((w == "approve" || w == "decline") && words.size() == 2) {
    // Approve and decline are one call with true or false, and the number it returns goes into the
    // answer.
    const int n = store.ApprovePending(w == "approve");
    return Done(Echo(words) + ": " + IntText(n) + " pending");
  }
  if (w == "currency" && words.size() == 3) {
    if (!store.SetCurrency(words[2])) return Bad("store currency needs USD, EUR, GBP or JPY, not '" + words[2] + "'");
    return Done(Echo(words));
  }
  if (w == "validator" && words.size() == 3) {
    for (const ValidatorWord& v : kValidatorWords) {
      if (v.word != words[2]) continue;
      VexaIAPManager::Instance().SetValidatorMode(v.mode);
      return Done(Echo(words));
    }
    // Reached when the loop has found no matching word, so the validator keeps the mode it had.
    return Bad("store validator needs check, accept, reject or throw, not '" + words[2] + "'");
  }
  const std::optional<StoreOutcome> outcome = StoreOutcomeFromName(w);
  if (!outcome) return Usage(kStoreUsage);
  return Mode(words, *outcome);
}

Outcome RestoreCommand(const Words& words) {
  if (words.size() != 1) return Usage("restore");
  return RestoreEntry(words);
}

// Presses the buy button of a shop entry. An unknown id is a bad command, while a store that is
// not initialised is a state of the game and is answered through Done.
Outcome BuyProduct(const Words& words, const std::string& productId) {
  const PurchInfo* entry = PurchMgr::Instance().Find(productId);
  if (!entry) return Bad("buy product needs a product id of the shop, not '" + productId + "'");
  if (!VexaIAPManager::Instance().IsInitialized()) return Done(Echo(words) + ": the store is not initialised");
  entry->TryBuy();
  // The dialog is looked at after TryBuy, because the press may have opened it. The product id is
  // compared as well, since a dialog open for another product says nothing about this purchase.
  const SimStore::Dialog& d = SimStore::Instance().dialog();
  if (d.open && d.productId == productId) {
    const StoreProduct* p = SimStore::Instance().Product(productId);
    return Done(Echo(words) + ": the store asks to confirm " + (p ? p->priceText : std::string("?")));
  }
  return Done(Echo(words) + ": asked the store");
}

// Builds one line from two sources: the purchase layer gives the state word, the simulated store
// gives the rest. The dialog part is left out when none is open, so the number of comma-separated
// parts is not fixed.
std::string StoreText() {
  const SimStore& store = SimStore::Instance();
  const VexaIAPManager& layer = VexaIAPManager::Instance();
  std::string text;
  switch (layer.state()) {
    case VexaIAPManager::State::Uninitialised:
      text = "uninitialised";
      break;
    case VexaIAPManager::State::Initialising:
      text = "initialising";
      break;
    case VexaIAPManager::State::Initialised:
      text = "initialised";
      break;
    case VexaIAPManager::State::Failed:
      text = "failed";
      break;
  }
  text += ", ";
  text += store.currency();
  text += ", next ";
  text += StoreOutcomeName(store.mode().outcome);
  if (store.dialog().open) {
    text += ", dialog ";
    text += store.dialog().productId;
  }
  int pending = 0, purchased = 0, owned = 0;
  // An entry adds to one count at most, as it has a single state. Purchased entries are reported
  // as "unfinished", apart from the owned ones, and the completed count comes from the store and
  // not from this loop.
  for (const SimStore::Entry& e : store.Ledger()) {
    pending += e.state == SimStore::EntryState::Pending ? 1 : 0;
    purchased += e.state == SimStore::EntryState::Purchased ? 1 : 0;
    owned += e.state == SimStore::EntryState::Owned ? 1 : 0;
  }
  text += ", pending ";
  text += IntText(pending);
  text += ", unfinished ";
  text += IntText(purchased);
  text += ", owned ";
  text += IntText(owned);
  text += ", completed ";
  text += IntText(store.CompletedCount());
  return text;
}

// The count comes first and the ids follow in the layer's own order, so with nothing granted the
// text is "0 granted".
std::string PurchText() {
  const auto& ids = VexaIAPManager::Instance().GrantedIds();
  std::string text = IntText(static_cast<int64_t>(ids.size()));
  text += " granted";
  for (const std::string& id : ids) {
    text += " ";
    text += id;
  }
  return text;
}

}  // namespace lapyard::script
