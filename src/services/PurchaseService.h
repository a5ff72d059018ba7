#pragma once
// What the purchase layer needs of an app store's in-app purchase service: products
// registered by id and kind, an initialisation that comes back with localised prices or a
// reason, a purchase that the store delivers (or defers, or fails) later, a receipt per
// transaction, completing a transaction, and restoring earlier ones. A service answers
// through the listener on its own time, never from inside the call that asked.
//
//   service.Start(&listener, {{"lapyard.diamonds.small", ProductType::Consumable, 0.99}});
//   service.Purchase("lapyard.diamonds.small");
//   // later: listener.OnPurchase(tx) ... service.Complete(tx.transactionId)

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/refdata/RefEnums.h"

namespace lapyard {

// Which store the game was installed from: it decides how receipts read and whether they
// can be validated.
enum class StoreKind : int32_t { GooglePlay = 0, AppleAppStore = 1, Other = 2 };
std::string_view StoreKindName(StoreKind kind);

enum class InitFailureReason : int32_t { BillingDisabled = 0, NoProductsAvailable = 1, Failed = 2 };

enum class PurchaseFailureReason : int32_t {
  Cancelled = 0,          // the player cancelled in the store's dialog
  Network = 1,            // the store could not be reached
  Declined = 2,           // the payment was declined
  UnknownProduct = 3,     // the store does not sell it
  AnotherInProgress = 4,  // a purchase already waits for the player
  AlreadyOwned = 5,       // a non-consumable bought before
  NotInitialised = 6,
};
std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);

struct StoreProductDef {
  std::string id;
  ProductType type = ProductType::Consumable;
  double defaultPrice = 0;  // US dollars
};

// A product as the store sells it to this player.
struct StoreProduct {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::string priceText;      // "$0.99", "0,99 €"
  std::string currencyCode;   // "USD"
  double localizedPrice = 0;  // in that currency
};

struct StoreTransaction {
  std::string transactionId;
  std::string orderId;
  std::string productId;
  int64_t purchaseTimeMs = 0;  // UTC, ms since 1970
  int quantity = 1;
  bool restored = false;  // the store marks it as given back by a restore (Apple-like stores)
  std::string receipt;
};

class PurchaseServiceListener {
 public:
  virtual ~PurchaseServiceListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitFailureReason reason, std::string_view message) = 0;
  // The store holds the purchase until the payment is approved (a parent's consent, a
  // cash payment); it is delivered later through OnPurchase, or fails.
  virtual void OnPurchaseDeferred(const StoreTransaction& tx) = 0;
  // Paid for: to be granted and then completed. Delivered again (at the next start or a
  // restore) until completed.
  virtual void OnPurchase(const StoreTransaction& tx) = 0;
  virtual void OnPurchaseFailed(std::string_view productId, PurchaseFailureReason reason, std::string_view message) = 0;
  // restored: the store gave back at least one transaction.
  virtual void OnRestoreFinished(bool restored) = 0;
};

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  // Registers the products and initialises; the listener (not owned) hears the answer.
  virtual void Start(PurchaseServiceListener* listener, std::vector<StoreProductDef> products) = 0;
  virtual bool IsInitialized() const = 0;
  virtual StoreKind Kind() const = 0;
  // The registered product with the store's price; null before initialisation or for an id
  // the store does not sell.
  virtual const StoreProduct* Product(std::string_view id) const = 0;
  virtual void Purchase(std::string_view productId) = 0;
  // The grant is done: the store may consume (or keep as owned) the transaction.
  virtual void Complete(std::string_view transactionId) = 0;
  virtual void Restore() = 0;
  // The key a receipt's signature is checked against.
  virtual std::string_view VerificationKey() const = 0;
  // The store's own time goes on by this many real seconds; answers come here.
  virtual void Tick(float seconds) = 0;
};

}  // namespace lapyard
