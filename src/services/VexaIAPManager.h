#pragma once
// The purchase layer between the game's shop and the store. It registers the products,
// takes the store's prices into the products' texts, and processes every purchase the
// store delivers: the receipt is read and validated, and only a receipt the validator
// passes, naming this transaction's product and order, is granted - once: the order ids
// that granted something are kept, so a transaction delivered again (after a start that
// died before completing it, or by a restore) grants nothing more. A purchase that cannot
// be validated now is left with the store for a later try; the game hears a failure.
//
//   VexaIAPManager::Instance().SetListener(&shop);
//   VexaIAPManager::Instance().Init(products);
//   VexaIAPManager::Instance().Purchase("lapyard.diamonds.small");
//
// Log lines carry the prefix "[Vexa_IAP]".

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Singleton.h"
#include "services/IAPData.h"
#include "services/PurchaseService.h"
#include "services/Receipt.h"

namespace lapyard {

// What the layer tells the game.
class IAPListener {
 public:
  virtual ~IAPListener() = default;
  // Initialised, or the prices changed.
  virtual void OnStateChanged() = 0;
  virtual void OnPurchasePending(std::string_view productId) = 0;
  virtual void OnPurchaseSuccess(std::string_view productId, int count) = 0;
  virtual void OnPurchaseFailed(std::string_view productId) = 0;
  // Grants count units; purchaseTime is the store's (Unix seconds). False when nothing was
  // granted.
  virtual bool OnReward(const IAPData& data, int count, int64_t purchaseTime) = 0;
  virtual void OnRestoreResult(bool restored) = 0;
};

class VexaIAPManager final : public PurchaseServiceListener, public Singleton<VexaIAPManager> {
 public:
  static constexpr std::string_view GRANTED_KEY = "IAP_GRANTED_IDS";
  // A receipt older than this counts as given back by a restore: no revenue is reported.
  static constexpr int64_t kRestoredAfterMs = 86399999;

  enum class State : int32_t { Uninitialised = 0, Initialising = 1, Initialised = 2, Failed = 3 };

  // Public so that a test can have a layer of its own.
  VexaIAPManager() = default;

  // The store to use; set before Init (null: our simulated one).
  void UseService(PurchaseService* service) { service_ = service; }
  PurchaseService& service() const;
  void SetListener(IAPListener* listener) { listener_ = listener; }

  void Init(std::vector<IAPData> list);
  // Again, after a failure or before any.
  void Retry();
  State state() const { return state_; }
  bool IsInitialized() const { return state_ == State::Initialised; }

  void Purchase(std::string_view productId);
  void RestorePurchase();

  std::vector<IAPData>& List() { return list_; }
  const std::vector<IAPData>& List() const { return list_; }
  const IAPData* Find(std::string_view productId) const;
  // The validator, from initialisation on the stores that have one; null otherwise.
  ReceiptValidator* validator() const { return validator_.get(); }
  // How the validator answers, now and once it is made.
  void SetValidatorMode(ReceiptValidator::Mode mode);
  const std::set<std::string, std::less<>>& GrantedIds() const { return granted_; }

  void OnInitialized() override;
  void OnInitializeFailed(InitFailureReason reason, std::string_view message) override;
  void OnPurchaseDeferred(const StoreTransaction& tx) override;
  void OnPurchase(const StoreTransaction& tx) override;
  void OnPurchaseFailed(std::string_view productId, PurchaseFailureReason reason, std::string_view message) override;
  void OnRestoreFinished(bool restored) override;

 private:
  // Fails the purchase without completing it: the store delivers it again later.
  void KeepForRetry(const StoreTransaction& tx, std::string_view why);
  void ReportRevenue(const IAPData& data, int count);
  void LoadGranted();
  void StoreGranted(const std::string& orderId);

  PurchaseService* service_ = nullptr;
  IAPListener* listener_ = nullptr;
  std::vector<IAPData> list_;
  State state_ = State::Uninitialised;
  bool restoredOnce_ = false;
  std::unique_ptr<ReceiptValidator> validator_;
  ReceiptValidator::Mode validatorMode_ = ReceiptValidator::Mode::Check;
  std::set<std::string, std::less<>> granted_;
};

}  // namespace lapyard
