/*
 * Takes a store purchase from request to granted reward. Init loads the order ids already granted
 * and starts the store with the product list; the store then answers through the On... callbacks.
 * A delivered transaction is decoded, validated, compared with the granted order ids, offered to
 * the listener for its reward, recorded, saved and only then completed. One that cannot be settled
 * yet stays uncompleted, which leaves it with the store for another delivery. Purchases and
 * restores are refused until the store has reported itself initialised.
 */
#include "services/VexaIAPManager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/save/LocalSave.h"
#include "core/tool/NumberText.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "services/SDKBundle.h"
#include "services/SimStore.h"

namespace lapyard {
namespace {

constexpr std::string_view kPrefix = "[Vexa_IAP]";

// Parts are joined without separators, so callers supply their own spaces: {"Purchase:", "gems"}
// gives "[Vexa_IAP]Purchase:gems".
std::string Line(std::initializer_list<std::string_view> parts) {
  std::string out(kPrefix);
  for (std::string_view p : parts) out += p;
  return out;
}

// Rounds down even before 1970, where integer division would round towards zero: -1500 us gives -1
// with remainder -500, so the result is -2 ms.
int64_t NowMs() {
  const int64_t us = engine::Clock::Current().UtcMicros();
  return us / 1000 - (us % 1000 < 0 ? 1 : 0);
}

}  // namespace

// A store set in service_ takes precedence over the simulated one.
PurchaseService& VexaIAPManager::service() const { return service_ ? *service_ : SimStore::Instance(); }

// The granted ids must be loaded before the store starts, because a delivery checked against an
// empty set would be rewarded a second time.
void VexaIAPManager::Init(std::vector<IAPData> list) {
  list_ = std::move(list);
  LoadGranted();
  Retry();
}

// Does nothing while a start is under way or has succeeded. The list from Init is reused, so a
// failed start can be repeated without passing it again.
void VexaIAPManager::Retry() {
  if (state_ == State::Initialising || state_ == State::Initialised) return;
  // Set before Start, so that an answer given during that call is not overwritten.
  state_ = State::Initialising;
  std::vector<StoreProductDef> defs;
  defs.reserve(list_.size());
  for (const IAPData& d : list_) defs.push_back({d.id, d.productType, static_cast<double>(d.defaultPrice)});
  service().Start(this, std::move(defs));
}

// The mode is remembered as well as applied, since the validator does not exist until
// OnInitialized creates it.
void VexaIAPManager::SetValidatorMode(ReceiptValidator::Mode mode) {
  validatorMode_ = mode;
  if (validator_) validator_->SetMode(mode);
}

// The pointer leads into list_ and is good only until Init replaces the list; null means the id is
// unknown.
const IAPData* VexaIAPManager::Find(std::string_view productId) const {
  for (const IAPData& d : list_) {
    if (d.id == productId) return &d;
  }
  return nullptr;
}

void VexaIAPManager::Purchase(std::string_view productId) {
  engine::Log::Info(Line({"Purchase:", productId}));
  if (!IsInitialized()) {
    engine::Log::Info(Line({"Purchase FAIL. Not initialized."}));
    return;
  }
  service().Purchase(productId);
}

void VexaIAPManager::RestorePurchase() {
  if (!IsInitialized()) {
    engine::Log::Info(Line({"RestorePurchases FAIL. Not initialized."}));
    return;
  }
  engine::Log::Info(Line({"RestorePurchases started ..."}));
  service().Restore();
}

void VexaIAPManager::OnInitialized() {
  state_ = State::Initialised;
  for (IAPData& d : list_) {
    // A product the store does not offer keeps the text it had.
    if (const StoreProduct* p = service().Product(d.id)) d.desc = p->priceText;
  }
  const StoreKind kind = service().Kind();
  if (!validator_ && (kind == StoreKind::GooglePlay || kind == StoreKind::AppleAppStore)) {
    // No key, no check: a validator that compared against an empty key would pass anything.
    if (service().VerificationKey().empty()) {
      engine::Log::Error("[Vexa_IAP]the store gives no verification key; purchases wait for a validator");
    } else {
      validator_ = std::make_unique<ReceiptValidator>(std::string(service().VerificationKey()));
      validator_->SetMode(validatorMode_);
    }
  }
  if (listener_) listener_->OnStateChanged();
  // The Google-like store hands over what was paid but never completed only on a restore.
  if (kind == StoreKind::GooglePlay && !restoredOnce_) {
    // Set before the call, so a repeated initialisation does not ask for a second restore.
    restoredOnce_ = true;
    service().Restore();
  }
}

void VexaIAPManager::OnInitializeFailed(InitFailureReason reason, std::string_view message) {
  state_ = State::Failed;
  switch (reason) {
    case InitFailureReason::BillingDisabled:
      engine::Log::Info(Line({"Billing disabled!"}));
      break;
    case InitFailureReason::NoProductsAvailable:
      engine::Log::Info(Line({"No products available for purchase!"}));
      break;
    case InitFailureReason::Failed:
      engine::Log::Info(Line({"Billing failed to initialize!"}));
      engine::Log::Info(Line({"Is your App correctly uploaded on the relevant publisher console?"}));
      break;
  }
  engine::Log::Warning(Line({"second init fail :", message}));
}

void VexaIAPManager::OnPurchaseDeferred(const StoreTransaction& tx) {
  engine::Log::Info(Line({"Purchase pending: ", tx.productId}));
  if (listener_) listener_->OnPurchasePending(tx.productId);
}

// Leaves out Complete on purpose: the store goes on holding the transaction, while the listener is
// told that this attempt failed.
void VexaIAPManager::KeepForRetry(const StoreTransaction& tx, std::string_view why) {
  engine::Log::Warning(Line({"Purchase kept for a later try: ", tx.productId, " (", why, ")"}));
  if (listener_) listener_->OnPurchaseFailed(tx.productId);
}

// Complete is called on three exits only: a rejected receipt, an order already granted and a
// successful grant. Every other exit goes through KeepForRetry.
void VexaIAPManager::OnPurchase(const StoreTransaction& tx) {
  const StoreKind kind = service().Kind();
  const std::optional<ReceiptRecord> record = DecodeReceipt(tx.receipt);
  if (!record) {
    SDKBundle::TrackCustomEvent("UserPurchaseError", {tx.productId});
    KeepForRetry(tx, "the receipt does not decode");
    return;
  }
  int count = 1;
  bool restored = false;
  if (kind == StoreKind::GooglePlay) {
    count = record->quantity;
    // An old payment counts as restored. That only keeps it out of the revenue report; the reward
    // is still given.
    restored = record->purchaseTimeMs < NowMs() - kRestoredAfterMs;
  } else if (kind == StoreKind::AppleAppStore) {
    restored = tx.restored;
  }
  // A receipt quantity of 0 or less counts as one unit.
  count = std::max(1, count);
  if (!validator_) {
    SDKBundle::TrackCustomEvent("UserPurchaseError", {tx.productId});
    KeepForRetry(tx, "no receipt validator for this store");
    return;
  }
  ReceiptValidator::Verdict verdict = ReceiptValidator::Verdict::Rejected;
  try {
    verdict = validator_->Validate(*record, tx);
  } catch (const std::exception& e) {
    SDKBundle::TrackCustomEvent("UserPurchaseError", {tx.productId});
    KeepForRetry(tx, e.what());
    return;
  }
  if (verdict == ReceiptValidator::Verdict::Rejected) {
    // A definite rejection: nothing to try again, so the store may let it go.
    engine::Log::Warning(Line({"Receipt rejected: ", tx.productId}));
    SDKBundle::TrackCustomEvent("UserPurchaseError", {tx.productId});
    service().Complete(tx.transactionId);
    if (listener_) listener_->OnPurchaseFailed(tx.productId);
    return;
  }
  // Catches a delivery repeated after its completion was lost: it is completed without a second
  // reward.
  if (granted_.count(record->orderId) > 0) {
    engine::Log::Info(Line({"Already granted: ", record->orderId}));
    service().Complete(tx.transactionId);
    return;
  }
  const IAPData* data = Find(tx.productId);
  if (!data) {
    engine::Log::Error(Line({"No product data for ", tx.productId}));
    KeepForRetry(tx, "unknown product");
    return;
  }
  for (int i = 0; i < count; ++i) SDKBundle::TrackCustomEvent("UserPurchase", {tx.productId});
  engine::Log::Info(Line({"Purchase OK: ", tx.productId}));
  engine::Log::Info(Line({"Receipt: ", tx.receipt}));
  engine::Log::Info(Line({"Count: ", IntText(count)}));
  // Without a listener nothing is granted and the purchase is kept. The payment time goes over in
  // whole seconds: 1700000000500 ms becomes 1700000000.
  const bool grantedNow = listener_ && listener_->OnReward(*data, count, record->purchaseTimeMs / 1000);
  if (!grantedNow) {
    KeepForRetry(tx, "nothing was granted");
    return;
  }
  StoreGranted(record->orderId);
  if (!restored) ReportRevenue(*data, count);
  // The grant and its order id reach the disk together, before the store hears of it.
  LocalSave::SaveData();
  if (listener_) listener_->OnPurchaseSuccess(tx.productId, count);
  // If the game dies just before this, the next delivery finds the saved order id and is merely
  // completed.
  service().Complete(tx.transactionId);
}

void VexaIAPManager::OnPurchaseFailed(std::string_view productId, PurchaseFailureReason reason,
                                      std::string_view message) {
  engine::Log::Info(Line({"Purchase failure description message: ", message}));
  engine::Log::Info(Line({"Store specific error code: ", PurchaseFailureReasonName(reason)}));
  if (listener_) listener_->OnPurchaseFailed(productId);
}

void VexaIAPManager::OnRestoreFinished(bool restored) {
  engine::Log::Info(Line({"RestorePurchases result: ", restored ? "restored" : "nothing"}));
  if (listener_) listener_->OnRestoreResult(restored);
}

void VexaIAPManager::ReportRevenue(const IAPData& data, int count) {
  const StoreProduct* p = service().Product(data.id);
  // Currency and price fall back together, so a default dollar price is never reported under
  // another currency.
  const std::string currency = p ? p->currencyCode : "USD";
  const double price = p ? p->localizedPrice : static_cast<double>(data.defaultPrice);
  const int64_t amount = static_cast<int64_t>(std::floor(price * 100.0 * SDKBundle::PRICE_MUL));
  // The amount is for one unit, so a quantity of 3 sends three events.
  for (int i = 0; i < count; ++i) {
    SDKBundle::TrackBusinessEvent(currency, amount, data.rewardType, data.id, "shopwindow", data.defaultPrice);
  }
}

void VexaIAPManager::LoadGranted() {
  granted_.clear();
  const std::string text = LocalSave::GetString(GRANTED_KEY, "[]");
  try {
    // An element that is not a string throws too: ["a", 5] inserts "a" and then fails, which is
    // why the handler clears the set again.
    for (const nlohmann::json& id : nlohmann::json::parse(text)) granted_.insert(id.get<std::string>());
  } catch (const nlohmann::json::exception& e) {
    // Without the list a delivery could grant twice; keep the text for a look and start over.
    engine::Log::Error(Line({GRANTED_KEY, " does not read (", e.what(), "); it starts empty"}));
    std::string aside(GRANTED_KEY);
    aside += ".unreadable";
    LocalSave::SetString(aside, text);
    granted_.clear();
  }
}

// Rewrites the whole list in memory; OnPurchase follows it with SaveData.
void VexaIAPManager::StoreGranted(const std::string& orderId) {
  granted_.insert(orderId);
  nlohmann::json all = nlohmann::json::array();
  for (const std::string& id : granted_) all.push_back(id);
  LocalSave::SetString(GRANTED_KEY, all.dump());
}

}  // namespace lapyard
