/*
 * Simulates an app store behind the purchase interface, with its own clock, prices and saved
 * ledger. Requests are decided first and answered later: results go through Queue into one list,
 * which Tick delivers to the listener in order. Start must come first, since its answer is what
 * makes products and purchases available. A paid purchase stays in the ledger as unfinished until
 * Complete removes it or marks it owned, and changes to the ledger are saved before the game hears
 * of them.
 */
#include "services/SimStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/save/LocalSave.h"
#include "core/tool/NumberText.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "services/Receipt.h"

namespace lapyard {
namespace {

struct Currency {
  std::string_view code;
  double rate;
  int decimals;
  std::string_view prefix;
  std::string_view suffix;
  char separator;
};

constexpr std::array<Currency, 4> kCurrencies = {{
    {"USD", 1.0, 2, "$", "", '.'},
    {"EUR", 0.92, 2, "", " \xE2\x82\xAC", ','},
    {"GBP", 0.79, 2, "\xC2\xA3", "", '.'},
    {"JPY", 150.0, 0, "\xC2\xA5", "", '.'},
}};

const Currency* FindCurrency(std::string_view code) {
  for (const Currency& c : kCurrencies) {
    if (c.code == code) return &c;
  }
  return nullptr;
}

// The price point at or above the converted dollar price: x.99, or whole tens without cents.
double PricePoint(const Currency& c, double usd) {
  const double converted = usd * c.rate;
  if (converted <= 0) return 0;
  // Rounds up to whole tens: 0.99 dollars at 150 is 148.5, which becomes 150. The 1e-9 keeps a
  // tiny floating-point excess over an exact ten from costing another ten.
  if (c.decimals == 0) return std::ceil(converted / 10.0 - 1e-9) * 10.0;
  // 4.99 dollars at 0.92 is 4.5908, which rounds up to 5 and gives 4.99.
  return std::ceil(converted - 1e-9) - 0.01;
}

std::string PriceText(const Currency& c, double price) {
  NumberBuffer buf;
  std::string digits(FormatFixed(buf, price, c.decimals));
  if (c.separator != '.') std::replace(digits.begin(), digits.end(), '.', c.separator);
  std::string out(c.prefix);
  out += digits;
  out += c.suffix;
  return out;
}

// These names are written into the saved ledger and read back by LoadLedger, so renaming one
// changes how old saves read.
std::string_view StateName(SimStore::EntryState s) {
  switch (s) {
    case SimStore::EntryState::Pending:
      return "pending";
    case SimStore::EntryState::Owned:
      return "owned";
    case SimStore::EntryState::Purchased:
      break;
  }
  return "purchased";
}

int64_t NowMs() {
  const int64_t us = engine::Clock::Current().UtcMicros();
  // Rounds down also before 1970, where division alone rounds towards zero: -1500 microseconds
  // gives -1 - 1 = -2, while -2000 stays -2.
  return us / 1000 - (us % 1000 < 0 ? 1 : 0);
}

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out += p;
  return out;
}

struct OutcomeName {
  std::string_view name;
  StoreOutcome outcome;
};
constexpr OutcomeName kOutcomeNames[] = {
    {"player", StoreOutcome::Player},
    {"ok", StoreOutcome::Ok},
    {"cancel", StoreOutcome::Cancel},
    {"fail", StoreOutcome::Fail},
    {"pending", StoreOutcome::Pending},
    {"crash-before-complete", StoreOutcome::CrashBeforeComplete},
    {"hang", StoreOutcome::Hang},
};

}  // namespace

std::string_view StoreKindName(StoreKind kind) {
  switch (kind) {
    case StoreKind::GooglePlay:
      return "GooglePlay";
    case StoreKind::AppleAppStore:
      return "AppleAppStore";
    case StoreKind::Other:
      break;
  }
  return "Other";
}

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::Cancelled:
      return "Cancelled";
    case PurchaseFailureReason::Network:
      return "Network";
    case PurchaseFailureReason::Declined:
      return "Declined";
    case PurchaseFailureReason::UnknownProduct:
      return "UnknownProduct";
    case PurchaseFailureReason::AnotherInProgress:
      return "AnotherInProgress";
    case PurchaseFailureReason::AlreadyOwned:
      return "AlreadyOwned";
    case PurchaseFailureReason::NotInitialised:
      break;
  }
  return "NotInitialised";
}

std::string_view StoreOutcomeName(StoreOutcome outcome) {
  for (const OutcomeName& o : kOutcomeNames) {
    if (o.outcome == outcome) return o.name;
  }
  return "player";
}

std::optional<StoreOutcome> StoreOutcomeFromName(std::string_view name) {
  for (const OutcomeName& o : kOutcomeNames) {
    if (o.name == name) return o.outcome;
  }
  return std::nullopt;
}

void SimStore::Start(PurchaseServiceListener* listener, std::vector<StoreProductDef> products) {
  listener_ = listener;
  defs_ = std::move(products);
  initialized_ = false;
  // The key comes before the ledger, because LoadLedger signs a new receipt for each entry with
  // it.
  if (key_.empty()) LoadSigningKey();
  LoadLedger();
  Answer a;
  switch (initMode_) {
    case StoreInitMode::Ok:
    case StoreInitMode::Delayed:
      a.kind = AnswerKind::Initialized;
      // Even without a delay the answer waits for a Tick; until it is delivered, initialized_
      // stays false and purchases are refused.
      Queue(a, initMode_ == StoreInitMode::Delayed ? kDelayedInitSeconds : 0.0f);
      return;
    case StoreInitMode::BillingDisabled:
      a.initReason = InitFailureReason::BillingDisabled;
      break;
    case StoreInitMode::NoProducts:
      a.initReason = InitFailureReason::NoProductsAvailable;
      break;
    case StoreInitMode::Failed:
      a.initReason = InitFailureReason::Failed;
      break;
  }
  a.kind = AnswerKind::InitFailed;
  Queue(a, 0.0f);
}

// The pointer leads into products_, which PriceProducts rebuilds, so it must not be kept across a
// currency change.
const StoreProduct* SimStore::Product(std::string_view id) const {
  if (!initialized_) return nullptr;
  for (const StoreProduct& p : products_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

void SimStore::PriceProducts() {
  const Currency* c = FindCurrency(currency_);
  if (!c) c = &kCurrencies[0];
  products_.clear();
  products_.reserve(defs_.size());
  for (const StoreProductDef& d : defs_) {
    StoreProduct p;
    p.id = d.id;
    p.type = d.type;
    p.localizedPrice = PricePoint(*c, d.defaultPrice);
    p.priceText = PriceText(*c, p.localizedPrice);
    p.currencyCode = c->code;
    products_.push_back(std::move(p));
  }
}

bool SimStore::SetCurrency(std::string_view code) {
  if (!FindCurrency(code)) return false;
  currency_ = code;
  // Before the store has initialised only the code is kept, and prices are made when that answer
  // is delivered. Afterwards the listener is called inside this call, not from a Tick.
  if (initialized_) {
    PriceProducts();
    // The store's state changed: the game hears it as it hears the first prices.
    if (listener_) listener_->OnInitialized();
  }
  return true;
}

// Refusals are queued like other answers, so the listener does not hear them inside this call. The
// first failing check gives the reason: an open dialog hides an unknown product.
void SimStore::Purchase(std::string_view productId) {
  const std::string id(productId);
  Answer fail;
  fail.kind = AnswerKind::Failed;
  fail.tx.productId = id;
  if (!initialized_) {
    fail.reason = PurchaseFailureReason::NotInitialised;
  } else if (dialog_.open) {
    fail.reason = PurchaseFailureReason::AnotherInProgress;
  } else if (!Product(id)) {
    fail.reason = PurchaseFailureReason::UnknownProduct;
  } else if (TypeOf(id) != ProductType::Consumable && Owns(id)) {
    // An unfinished purchase counts as owned here, a pending one does not. Consumables skip this
    // check and can be bought again while one is unfinished.
    fail.reason = PurchaseFailureReason::AlreadyOwned;
  } else {
    if (mode_.outcome == StoreOutcome::Player) {
      dialog_.open = true;
      dialog_.productId = id;
      engine::Log::Info(Join({"[Store]confirm ", id, " for ", Product(id)->priceText}));
      return;
    }
    // A scripted mode serves one purchase: it is copied, and the standing mode takes its place
    // before the decision.
    const Mode m = mode_;
    mode_ = standing_;
    Decide(id, m);
    return;
  }
  Queue(fail);
}

bool SimStore::Confirm(bool pay) {
  if (!dialog_.open) return false;
  Mode m;
  m.outcome = pay ? StoreOutcome::Ok : StoreOutcome::Cancel;
  const std::string id = dialog_.productId;
  dialog_ = Dialog{};
  Decide(id, m);
  return true;
}

// With a dialog open, an outcome other than Player answers that dialog at once and is used up,
// which returns true. Otherwise it waits in mode_ for the next purchase.
bool SimStore::SetMode(Mode mode) {
  if (dialog_.open && mode.outcome != StoreOutcome::Player) {
    const std::string id = dialog_.productId;
    dialog_ = Dialog{};
    Decide(id, mode);
    return true;
  }
  mode_ = mode;
  return false;
}

void SimStore::SetStandingMode(Mode mode) {
  standing_ = mode;
  mode_ = mode;
}

void SimStore::Decide(const std::string& productId, const Mode& m) {
  Answer a;
  a.tx.productId = productId;
  switch (m.outcome) {
    case StoreOutcome::Player:
    case StoreOutcome::Ok:
    case StoreOutcome::CrashBeforeComplete: {
      Entry e{NewTransaction(productId, std::max(1, m.quantity)), EntryState::Purchased};
      // The purchase is delivered as usual, but Complete will ignore its id. The entry therefore
      // stays Purchased and a later Restore brings it again, as after a crash.
      if (m.outcome == StoreOutcome::CrashBeforeComplete) dropComplete_.push_back(e.tx.transactionId);
      a.kind = AnswerKind::Purchased;
      a.tx = e.tx;
      ledger_.push_back(std::move(e));
      // Saved before the answer is queued, so a paid purchase is in the ledger even if the game
      // stops before hearing of it.
      SaveLedger();
      break;
    }
    case StoreOutcome::Pending: {
      Entry e{NewTransaction(productId, std::max(1, m.quantity)), EntryState::Pending};
      a.kind = AnswerKind::Deferred;
      a.tx = e.tx;
      ledger_.push_back(std::move(e));
      SaveLedger();
      break;
    }
    case StoreOutcome::Cancel:
      a.kind = AnswerKind::Failed;
      a.reason = PurchaseFailureReason::Cancelled;
      break;
    case StoreOutcome::Fail:
      a.kind = AnswerKind::Failed;
      a.reason = m.reason;
      break;
    case StoreOutcome::Hang:
      engine::Log::Info(Join({"[Store]", productId, ": no answer will come"}));
      // Leaves before Queue and without a ledger entry, so the listener hears nothing of this
      // purchase.
      return;
  }
  Queue(std::move(a));
}

StoreTransaction SimStore::NewTransaction(const std::string& productId, int quantity) {
  // The counter is kept in the save, so ids go on rising from run to run and do not meet those
  // already in the ledger.
  const int32_t seq = LocalSave::GetInt(NEXT_ORDER_KEY, 1);
  LocalSave::SetInt(NEXT_ORDER_KEY, seq + 1);
  NumberBuffer buf;
  StoreTransaction tx;
  tx.productId = productId;
  tx.orderId = "GPA.3300-0000-";
  tx.orderId += FormatFixed(buf, seq, 0, 5);
  tx.transactionId = "sim-tx-";
  tx.transactionId += FormatFixed(buf, seq, 0, 5);
  tx.purchaseTimeMs = NowMs();
  tx.quantity = quantity;
  tx.receipt = MakeReceipt(kind_, tx, key_);
  return tx;
}

int SimStore::ApprovePending(bool approve) {
  int n = 0;
  // The index moves on only past entries that stay. A refused one is erased and the next slides
  // into its place: with two pending entries refused, i stays 0 and both are settled.
  for (size_t i = 0; i < ledger_.size();) {
    Entry& e = ledger_[i];
    if (e.state != EntryState::Pending) {
      ++i;
      continue;
    }
    ++n;
    Answer a;
    a.tx = e.tx;
    if (approve) {
      e.state = EntryState::Purchased;
      a.kind = AnswerKind::Purchased;
      ++i;
    } else {
      a.kind = AnswerKind::Failed;
      a.reason = PurchaseFailureReason::Declined;
      ledger_.erase(ledger_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    Queue(std::move(a));
  }
  if (n > 0) SaveLedger();
  return n;
}

void SimStore::Complete(std::string_view transactionId) {
  const auto dropped = std::find(dropComplete_.begin(), dropComplete_.end(), transactionId);
  if (dropped != dropComplete_.end()) {
    engine::Log::Info(Join({"[Store]", transactionId, " was never completed: the game died first"}));
    return;
  }
  Entry* e = Find(transactionId);
  // Unknown, pending and already owned ids are passed over, so completing twice changes nothing.
  if (!e || e->state != EntryState::Purchased) return;
  if (TypeOf(e->tx.productId) == ProductType::Consumable) {
    // A consumable leaves the ledger, so Restore does not bring it again; other products stay as
    // owned.
    ledger_.erase(ledger_.begin() + (e - ledger_.data()));
  } else {
    e->state = EntryState::Owned;
  }
  if (completed_.size() >= kCompletedKept) completed_.erase(completed_.begin());
  completed_.emplace_back(transactionId);
  ++completedCount_;
  SaveLedger();
}

void SimStore::Restore() {
  if (!initialized_) {
    Answer a;
    a.kind = AnswerKind::RestoreDone;
    a.flag = false;
    Queue(a);
    return;
  }
  if (mode_.outcome == StoreOutcome::Hang) {
    mode_ = standing_;
    engine::Log::Info("[Store]restore: no answer will come");
    return;
  }
  bool any = false;
  for (const Entry& e : ledger_) {
    // Pending entries are not paid yet. Owned and unfinished ones both come as Purchased, and
    // RestoreDone is queued after them so that it closes the list.
    if (e.state == EntryState::Pending) continue;
    Answer a;
    a.kind = AnswerKind::Purchased;
    a.tx = e.tx;
    a.tx.restored = kind_ == StoreKind::AppleAppStore;
    Queue(std::move(a));
    any = true;
  }
  Answer done;
  done.kind = AnswerKind::RestoreDone;
  done.flag = any;
  Queue(done);
}

void SimStore::Queue(Answer answer, float delay) {
  // Answers stay in the order queued, not by due time. Tick looks at the front alone, so a delayed
  // one holds back those behind it: a purchase refused during a delayed start is heard after the
  // start's answer.
  answer.at = now_ + delay;
  answers_.push_back(std::move(answer));
}

void SimStore::Tick(float seconds) {
  now_ += seconds;
  if (answers_.empty()) return;
  // Delivered in the order asked; a listener may ask again while hearing one.
  while (!answers_.empty() && answers_.front().at <= now_) {
    // Taken out before delivery, because a listener's new request appends to answers_ and may move
    // its storage. Such a request can be answered in this same Tick, so asking again on every
    // answer keeps the loop running.
    const Answer a = std::move(answers_.front());
    answers_.erase(answers_.begin());
    Deliver(a);
  }
}

void SimStore::Deliver(const Answer& a) {
  switch (a.kind) {
    case AnswerKind::Initialized:
      // Set and priced before the listener is told, so it can look up products and buy from inside
      // OnInitialized.
      initialized_ = true;
      PriceProducts();
      // Other stores than the Google-like one hand over unfinished transactions themselves.
      if (kind_ != StoreKind::GooglePlay) {
        // Queued, so they arrive after OnInitialized although this stands before it. With
        // GooglePlay the game gets them by calling Restore.
        for (const Entry& e : ledger_) {
          if (e.state == EntryState::Purchased) {
            Answer r;
            r.kind = AnswerKind::Purchased;
            r.tx = e.tx;
            Queue(std::move(r), 0.0f);
          }
        }
      }
      if (listener_) listener_->OnInitialized();
      return;
    case AnswerKind::InitFailed:
      if (listener_) listener_->OnInitializeFailed(a.initReason, "the simulated store is set to fail");
      return;
    case AnswerKind::Deferred:
      if (listener_) listener_->OnPurchaseDeferred(a.tx);
      return;
    case AnswerKind::Purchased:
      if (listener_) listener_->OnPurchase(a.tx);
      return;
    case AnswerKind::Failed:
      if (listener_) listener_->OnPurchaseFailed(a.tx.productId, a.reason, PurchaseFailureReasonName(a.reason));
      return;
    case AnswerKind::RestoreDone:
      if (listener_) listener_->OnRestoreFinished(a.flag);
      return;
  }
}

// The pointer leads into ledger_ and may go stale once an entry is added or erased.
SimStore::Entry* SimStore::Find(std::string_view transactionId) {
  for (Entry& e : ledger_) {
    if (e.tx.transactionId == transactionId) return &e;
  }
  return nullptr;
}

bool SimStore::Owns(std::string_view productId) const {
  return std::any_of(ledger_.begin(), ledger_.end(),
                     [&](const Entry& e) { return e.tx.productId == productId && e.state != EntryState::Pending; });
}

ProductType SimStore::TypeOf(std::string_view productId) const {
  for (const StoreProductDef& d : defs_) {
    if (d.id == productId) return d.type;
  }
  // A product that is not defined counts as consumable, so completing an old entry for it removes
  // the entry.
  return ProductType::Consumable;
}

void SimStore::LoadSigningKey() {
  const std::optional<std::string> text = engine::Resources::LoadText("store.json");
  if (text) {
    // Parsed without exceptions: broken text gives a discarded value, which is not an object, and
    // the key stays empty.
    const nlohmann::json config = nlohmann::json::parse(*text, nullptr, false);
    if (config.is_object() && config.contains("signingKey") && config["signingKey"].is_string()) {
      key_ = config["signingKey"].get<std::string>();
    }
  }
  if (key_.empty()) engine::Log::Error("[Store]store.json gives no signingKey; receipts cannot be checked and purchases wait");
}

void SimStore::LoadLedger() {
  ledger_.clear();
  const std::string text = LocalSave::GetString(LEDGER_KEY, "[]");
  try {
    const nlohmann::json all = nlohmann::json::parse(text);
    for (const nlohmann::json& j : all) {
      Entry e;
      // The ids, the product and the time are required; a single entry without one throws and the
      // whole ledger starts empty. A missing quantity counts as 1 and a missing or unknown state
      // as purchased.
      e.tx.transactionId = j.at("transaction").get<std::string>();
      e.tx.orderId = j.at("order").get<std::string>();
      e.tx.productId = j.at("product").get<std::string>();
      e.tx.purchaseTimeMs = j.at("time").get<int64_t>();
      e.tx.quantity = std::max(1, j.value("quantity", 1));
      const std::string state = j.value("state", "purchased");
      e.state = state == "pending" ? EntryState::Pending : state == "owned" ? EntryState::Owned : EntryState::Purchased;
      // Receipts are not saved but made anew, so they carry the present key and store kind.
      e.tx.receipt = MakeReceipt(kind_, e.tx, key_);
      ledger_.push_back(std::move(e));
    }
  } catch (const nlohmann::json::exception& ex) {
    // The store's own record is unreadable: it starts empty, and the text stays for a look.
    engine::Log::Error(Join({"[Store]ledger ", LEDGER_KEY, " does not read (", ex.what(), "); it starts empty"}));
    LocalSave::SetString(Join({LEDGER_KEY, ".unreadable"}), text);
    // Drops the entries read before the failing one, so that no half ledger is used.
    ledger_.clear();
  }
}

void SimStore::SaveLedger() {
  nlohmann::ordered_json all = nlohmann::ordered_json::array();
  for (const Entry& e : ledger_) {
    nlohmann::ordered_json j;
    j["transaction"] = e.tx.transactionId;
    j["order"] = e.tx.orderId;
    j["product"] = e.tx.productId;
    j["time"] = e.tx.purchaseTimeMs;
    j["quantity"] = e.tx.quantity;
    j["state"] = StateName(e.state);
    all.push_back(std::move(j));
  }
  LocalSave::SetString(LEDGER_KEY, all.dump());
  // The store is a server of its own: what it took money for is on its disk at once.
  LocalSave::SaveData();
}

}  // namespace lapyard
