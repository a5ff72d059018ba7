#pragma once
// Our app store. It behaves as a real one does for the game: it sells the registered
// products at prices in the player's currency, asks the player to confirm each purchase in
// a dialog of its own (pay or cancel), may hold a purchase until its payment is approved,
// fails purchases for a cancel, a network fault or a declined payment, signs a receipt for
// each transaction, and keeps every transaction that was paid for but not yet completed -
// in its own keys of the preference store, so a game that died before completing one gets
// it again at its next start. Owned non-consumables come back on a restore. It reports as a
// Google-like store by default, so its receipts are validated.
//
// Answers come a moment after the request (kAnswerSeconds of real time), as from a server.
//
// What the next purchase does can be scripted (`store MODE`): left to the player's dialog,
// paid at once (with a quantity), cancelled, failed with a reason, held pending, paid but
// never completed (the game "dies" before completing it), or never answered. A scripted
// mode answers an open dialog at once.
//
// Prices in the player's currency come from a fixed table: the dollar price converted at a
// fixed rate and rounded up to the currency's usual price point (x.99, or whole tens of yen).
//   USD  $0.99     rate 1
//   EUR  0,99 €    rate 0.92
//   GBP  £0.99     rate 0.79
//   JPY  ¥150      rate 150

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Singleton.h"
#include "services/PurchaseService.h"

namespace lapyard {

enum class StoreInitMode : int32_t { Ok = 0, BillingDisabled = 1, NoProducts = 2, Failed = 3, Delayed = 4 };

// How the next purchase goes.
enum class StoreOutcome : int32_t {
  Player = 0,               // the confirm dialog waits for the player
  Ok = 1,                   // paid (with the mode's quantity)
  Cancel = 2,               // the player cancels in the dialog
  Fail = 3,                 // the store fails it with the mode's reason
  Pending = 4,              // held until `approve` (or `decline`)
  CrashBeforeComplete = 5,  // paid and delivered, but its completion never reaches the store
  Hang = 6,                 // no answer ever comes (a server that never replies)
};
std::string_view StoreOutcomeName(StoreOutcome outcome);
std::optional<StoreOutcome> StoreOutcomeFromName(std::string_view name);

class SimStore final : public PurchaseService, public Singleton<SimStore> {
 public:
  static constexpr float kAnswerSeconds = 0.5f;
  static constexpr float kDelayedInitSeconds = 3.0f;
  static constexpr std::string_view LEDGER_KEY = "SimStore.Ledger";
  static constexpr std::string_view NEXT_ORDER_KEY = "SimStore.NextOrder";
  // The completed transactions remembered for inspection.
  static constexpr size_t kCompletedKept = 32;

  struct Mode {
    StoreOutcome outcome = StoreOutcome::Player;
    int quantity = 1;
    PurchaseFailureReason reason = PurchaseFailureReason::Declined;
  };

  // The player's dialog: open while a purchase waits for pay or cancel.
  struct Dialog {
    bool open = false;
    std::string productId;
  };

  enum class EntryState : int32_t { Pending = 0, Purchased = 1, Owned = 2 };
  // A transaction the store keeps: held, paid but not completed, or an owned non-consumable.
  struct Entry {
    StoreTransaction tx;
    EntryState state = EntryState::Purchased;
  };

  // Public so that a test can have a store of its own.
  SimStore() = default;

  void Start(PurchaseServiceListener* listener, std::vector<StoreProductDef> products) override;
  bool IsInitialized() const override { return initialized_; }
  StoreKind Kind() const override { return kind_; }
  const StoreProduct* Product(std::string_view id) const override;
  void Purchase(std::string_view productId) override;
  void Complete(std::string_view transactionId) override;
  void Restore() override;
  std::string_view VerificationKey() const override { return key_; }
  void Tick(float seconds) override;

  // The player's answer in the dialog; false when none is open.
  bool Confirm(bool pay);
  const Dialog& dialog() const { return dialog_; }
  // A scripted mode that answers an open dialog at once (true), or else the next purchase.
  bool SetMode(Mode mode);
  // How every purchase goes once the scripted one is used (the command line's --store);
  // the player's dialog by default.
  void SetStandingMode(Mode mode);
  const Mode& mode() const { return mode_; }
  // Held purchases: approved ones are delivered, declined ones fail. The number affected.
  int ApprovePending(bool approve);

  void SetInitMode(StoreInitMode mode) { initMode_ = mode; }
  void SetKind(StoreKind kind) { kind_ = kind; }
  // The key receipts are signed with comes from the shipped "store.json" ("signingKey") at
  // Start unless one was set here; without one, receipts go out unsigned and no validator
  // can be made for them, so purchases wait.
  void SetSigningKey(std::string key) { key_ = std::move(key); }
  // The player's currency (USD, EUR, GBP, JPY); false for another. Known prices follow at once.
  bool SetCurrency(std::string_view code);
  std::string_view currency() const { return currency_; }

  const std::vector<Entry>& Ledger() const { return ledger_; }
  // Completed transaction ids, oldest first (the latest kCompletedKept), and how many in all.
  const std::vector<std::string>& Completed() const { return completed_; }
  long CompletedCount() const { return completedCount_; }
  // The transactions whose completion was dropped (crash-before-complete) this run.
  size_t DroppedCompletions() const { return dropComplete_.size(); }

 private:
  enum class AnswerKind { Initialized, InitFailed, Deferred, Purchased, Failed, RestoreDone };
  struct Answer {
    double at = 0;
    AnswerKind kind = AnswerKind::Initialized;
    StoreTransaction tx;
    PurchaseFailureReason reason = PurchaseFailureReason::Declined;
    InitFailureReason initReason = InitFailureReason::Failed;
    bool flag = false;
  };

  void Decide(const std::string& productId, const Mode& mode);
  void Queue(Answer answer, float delay = kAnswerSeconds);
  void Deliver(const Answer& a);
  StoreTransaction NewTransaction(const std::string& productId, int quantity);
  void PriceProducts();
  Entry* Find(std::string_view transactionId);
  bool Owns(std::string_view productId) const;
  ProductType TypeOf(std::string_view productId) const;
  void LoadLedger();
  void LoadSigningKey();
  void SaveLedger();

  PurchaseServiceListener* listener_ = nullptr;
  std::vector<StoreProductDef> defs_;
  std::vector<StoreProduct> products_;
  bool initialized_ = false;
  StoreInitMode initMode_ = StoreInitMode::Ok;
  StoreKind kind_ = StoreKind::GooglePlay;
  std::string key_;
  std::string currency_ = "USD";
  Mode mode_;
  Mode standing_;
  Dialog dialog_;
  std::vector<Entry> ledger_;
  std::vector<Answer> answers_;
  std::vector<std::string> completed_;
  long completedCount_ = 0;
  std::vector<std::string> dropComplete_;
  double now_ = 0;
};

}  // namespace lapyard
