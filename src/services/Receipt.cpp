/*
 * Packs a store transaction into nested JSON with a keyed signature, unpacks it again and judges
 * the result. The purchase record is dumped to text, that text is signed, and text and signature
 * travel as strings inside the payload, itself a string inside the outer record. Decoding peels
 * the same layers without judging the signature; that is left to the validator, which signs the
 * decoded text anew and compares.
 */
#include "services/Receipt.h"

#include <array>
#include <nlohmann/json.hpp>

namespace lapyard {
namespace {

// FNV-1a over the key, a separator and the text: enough for a store of our own to tell its
// receipts from altered ones.
uint64_t KeyedHash(std::string_view text, std::string_view key) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::string_view s) {
    for (unsigned char c : s) {
      h ^= c;
      h *= 1099511628211ull;
    }
  };
  mix(key);
  mix(std::string_view("\x1f", 1));
  mix(text);
  mix(key);
  return h;
}

}  // namespace

std::string SignPurchaseRecord(std::string_view json, std::string_view key) {
  static constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  const uint64_t h = KeyedHash(json, key);
  std::string out(16, '0');
  // Digits are filled from the right: i = 0 puts the lowest four bits into place 15. A hash of
  // 0x2f gives fourteen zeros and then "2f", so the text has 16 characters for any hash.
  for (int i = 0; i < 16; ++i) out[static_cast<size_t>(15 - i)] = kHex[(h >> (4 * i)) & 0xF];
  return out;
}

std::string MakeReceipt(StoreKind kind, const StoreTransaction& tx, std::string_view key) {
  nlohmann::ordered_json record;
  record["orderId"] = tx.orderId;
  record["packageName"] = "lapyard";
  record["productId"] = tx.productId;
  record["purchaseTime"] = tx.purchaseTimeMs;
  record["purchaseState"] = 0;
  record["purchaseToken"] = tx.transactionId;
  record["quantity"] = tx.quantity;
  // Dumped once, because the signature covers these exact bytes; a second dump with other spacing
  // or member order would not match it.
  const std::string json = record.dump();
  nlohmann::ordered_json payload;
  payload["json"] = json;
  payload["signature"] = SignPurchaseRecord(json, key);
  nlohmann::ordered_json outer;
  outer["store"] = StoreKindName(kind);
  outer["transaction"] = tx.transactionId;
  outer["Payload"] = payload.dump();
  return outer.dump();
}

std::optional<ReceiptRecord> DecodeReceipt(std::string_view receipt) {
  // A missing member, a wrong type or broken JSON at any layer throws and ends in nullopt. Only
  // quantity may be absent and then counts as 1.
  try {
    const nlohmann::json outer = nlohmann::json::parse(receipt);
    const nlohmann::json payload = nlohmann::json::parse(outer.at("Payload").get<std::string>());
    ReceiptRecord r;
    r.json = payload.at("json").get<std::string>();
    r.signature = payload.at("signature").get<std::string>();
    const nlohmann::json record = nlohmann::json::parse(r.json);
    r.orderId = record.at("orderId").get<std::string>();
    r.productId = record.at("productId").get<std::string>();
    r.purchaseTimeMs = record.at("purchaseTime").get<int64_t>();
    r.quantity = record.value("quantity", 1);
    return r;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

ReceiptValidator::Verdict ReceiptValidator::Validate(const ReceiptRecord& record, const StoreTransaction& tx) const {
  if (mode_ == Mode::Throw) throw std::runtime_error("the receipt validator could not be reached");
  if (mode_ == Mode::Reject) return Verdict::Rejected;
  // Even a validator that trusts every signature holds the receipt to its own transaction.
  if (record.productId != tx.productId || record.orderId != tx.orderId) return Verdict::Rejected;
  if (mode_ == Mode::Check && record.signature != SignPurchaseRecord(record.json, key_)) return Verdict::Rejected;
  return Verdict::Valid;
}

}  // namespace lapyard
