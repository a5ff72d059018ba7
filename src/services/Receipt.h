#pragma once
// A store receipt: the outer record names the store and the transaction and carries a
// "Payload", whose "json" member is the store's purchase record (orderId, productId,
// purchaseTime, quantity ...) and whose "signature" is the store's signature of that text.
//
//   std::string r = MakeReceipt(StoreKind::GooglePlay, tx, key);
//   std::optional<ReceiptRecord> rec = DecodeReceipt(r);   // nullopt: it does not decode

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "services/PurchaseService.h"

namespace lapyard {

struct ReceiptRecord {
  std::string orderId;
  std::string productId;
  int64_t purchaseTimeMs = 0;
  int quantity = 1;
  std::string json;       // the signed text, as it stands
  std::string signature;  // hex
};

// The signature of a purchase record under a store key: hex of a keyed 64-bit hash.
std::string SignPurchaseRecord(std::string_view json, std::string_view key);
std::string MakeReceipt(StoreKind kind, const StoreTransaction& tx, std::string_view key);
std::optional<ReceiptRecord> DecodeReceipt(std::string_view receipt);

// Checks a receipt against the store's key and against the transaction it came with, so a
// receipt of a cheap product cannot be passed off for a dear one. It can be told to accept
// everything, reject everything or fail (throw), as a remote validator would.
class ReceiptValidator {
 public:
  // Check: the signature and the ids; Accept: the ids only; Reject: nothing passes.
  enum class Mode : int32_t { Check = 0, Accept = 1, Reject = 2, Throw = 3 };
  enum class Verdict : int32_t { Valid = 0, Rejected = 1 };

  explicit ReceiptValidator(std::string key) : key_(std::move(key)) {}
  // Throws std::runtime_error in Mode::Throw, as a validator that cannot be reached does.
  Verdict Validate(const ReceiptRecord& record, const StoreTransaction& tx) const;
  void SetMode(Mode mode) { mode_ = mode; }
  Mode mode() const { return mode_; }

 private:
  std::string key_;
  Mode mode_ = Mode::Check;
};

}  // namespace lapyard
