// The purchase layer over our store, on their own: a save in memory, a hand-moved clock and
// a listener that writes down what the game would hear and grants what it is told to. A
// restart is a new store and a new layer on the same save.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/LocalSave.h"
#include "engine/base/Clock.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/res/Resources.h"
#include "services/Receipt.h"
#include "services/SDKBundle.h"
#include "services/SimStore.h"
#include "services/VexaIAPManager.h"
#include "support/TempDir.h"

namespace lapyard {
namespace {

constexpr int64_t kStartMs = 1766491200000;  // 2025-12-23 12:00:00 UTC
constexpr const char* kSmall = "diamonds.small";
constexpr const char* kPlus = "removeads.plus";
constexpr const char* kWeek = "removeads.week";

class Shop : public IAPListener {
 public:
  void OnStateChanged() override { heard.push_back("state"); }
  void OnPurchasePending(std::string_view id) override { heard.push_back("pending " + std::string(id)); }
  void OnPurchaseSuccess(std::string_view id, int count) override {
    heard.push_back("success " + std::string(id) + " x" + std::to_string(count));
  }
  void OnPurchaseFailed(std::string_view id) override { heard.push_back("fail " + std::string(id)); }
  bool OnReward(const IAPData& data, int count, int64_t purchaseTime) override {
    if (data.rewardType == "Diamond") {
      diamonds += data.rewardNum * count;
      return true;
    }
    if (data.rewardType == "RemoveAdsPlus" || data.rewardType == "RemoveAdsLimit") {
      rewards.push_back(data.rewardType + "@" + std::to_string(purchaseTime));
      return true;
    }
    return false;
  }
  void OnRestoreResult(bool restored) override { heard.push_back(restored ? "restored" : "nothing restored"); }

  std::vector<std::string> heard;
  std::vector<std::string> rewards;
  int diamonds = 0;
};

std::vector<IAPData> Products() {
  return {{kSmall, ProductType::Consumable, 0.99f, "$0.99", "Diamond", 100, ""},
          {kPlus, ProductType::NonConsumable, 9.99f, "$9.99", "RemoveAdsPlus", 0, ""},
          {kWeek, ProductType::Consumable, 1.99f, "$1.99", "RemoveAdsLimit", 0, ""},
          {"odd.thing", ProductType::Consumable, 0.99f, "$0.99", "Sparkles", 1, ""}};
}

int Events(std::string_view name) {
  int n = 0;
  for (const AnalyticsEvent& e : SDKBundle::Events()) n += e.name == name ? 1 : 0;
  return n;
}

class PurchaseLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    LocalSave::UseStore(&save);
    clock.SetUtcMicros(kStartMs * 1000);
    engine::Clock::SetCurrent(&clock);
    SDKBundle::ClearEvents();
    Start();
  }
  void TearDown() override {
    engine::Clock::SetCurrent(nullptr);
    LocalSave::UseStore(nullptr);
  }
  // A (re)start of the game: a store and a layer of their own on the same save.
  void Start(StoreKind kind = StoreKind::GooglePlay) {
    store = std::make_unique<SimStore>();
    store->SetKind(kind);
    layer = std::make_unique<VexaIAPManager>();
    layer->UseService(store.get());
    shop = Shop{};
    layer->SetListener(&shop);
    layer->Init(Products());
    Wait();
  }
  void Wait(float seconds = 1.0f) {
    for (int i = 0; i < 4; ++i) store->Tick(seconds / 4);
  }
  void Buy(StoreOutcome outcome, const char* id, int quantity = 1) {
    SimStore::Mode m;
    m.outcome = outcome;
    m.quantity = quantity;
    store->SetMode(m);
    layer->Purchase(id);
    Wait();
  }
  void Later(int64_t ms) { clock.SetUtcMicros(clock.UtcMicros() + ms * 1000); }

  engine::MemoryPrefStore save;
  engine::ManualClock clock{kStartMs * 1000};
  std::unique_ptr<SimStore> store;
  std::unique_ptr<VexaIAPManager> layer;
  Shop shop;
};

TEST_F(PurchaseLayer, StartsWithTheStoresPricesAndAValidator) {
  EXPECT_TRUE(layer->IsInitialized());
  ASSERT_NE(layer->validator(), nullptr);
  EXPECT_EQ(layer->Find(kSmall)->desc, "$0.99");
  EXPECT_EQ(shop.heard, (std::vector<std::string>{"state", "nothing restored"}));
}

TEST_F(PurchaseLayer, PricesFollowThePlayersCurrency) {
  struct Case {
    const char* code;
    const char* small;
    const char* plus;
  };
  for (const Case& c : {Case{"EUR", "0,99 \xE2\x82\xAC", "9,99 \xE2\x82\xAC"}, Case{"GBP", "\xC2\xA3" "0.99", "\xC2\xA3" "7.99"},
                        Case{"JPY", "\xC2\xA5" "150", "\xC2\xA5" "1500"}, Case{"USD", "$0.99", "$9.99"}}) {
    ASSERT_TRUE(store->SetCurrency(c.code));
    EXPECT_EQ(layer->Find(kSmall)->desc, c.small) << c.code;
    EXPECT_EQ(layer->Find(kPlus)->desc, c.plus) << c.code;
    EXPECT_EQ(store->Product(kSmall)->currencyCode, c.code);
  }
  EXPECT_FALSE(store->SetCurrency("XYZ"));
}

TEST_F(PurchaseLayer, AQuantityIsGrantedPerUnitAndReportedAsRevenuePerUnit) {
  shop.heard.clear();
  Buy(StoreOutcome::Ok, kSmall, 2);
  EXPECT_EQ(shop.diamonds, 200);
  EXPECT_EQ(shop.heard, (std::vector<std::string>{"success diamonds.small x2"}));
  EXPECT_EQ(Events("UserPurchase"), 2);
  ASSERT_EQ(Events("business"), 2);
  const AnalyticsEvent& revenue = SDKBundle::Events().back();
  EXPECT_EQ(revenue.properties[0], (std::pair<std::string, std::string>{"currency", "USD"}));
  EXPECT_EQ(revenue.properties[1].second, "79");  // 0.99 x 100 x 0.8
  EXPECT_EQ(revenue.properties[4].second, "shopwindow");
  EXPECT_EQ(store->CompletedCount(), 1);
  EXPECT_TRUE(store->Ledger().empty());
}

// Validation that cannot be done keeps the purchase with the store for another try, and
// the shop hears of the failure; only a definite rejection lets it go without a grant.
TEST_F(PurchaseLayer, ValidationThatCannotBeDoneKeepsThePurchaseForRetry) {
  shop.heard.clear();
  layer->SetValidatorMode(ReceiptValidator::Mode::Throw);
  Buy(StoreOutcome::Ok, kSmall);
  EXPECT_EQ(shop.diamonds, 0);
  EXPECT_EQ(shop.heard, (std::vector<std::string>{"fail diamonds.small"}));
  EXPECT_EQ(Events("UserPurchaseError"), 1);
  ASSERT_EQ(store->Ledger().size(), 1u);
  EXPECT_EQ(store->CompletedCount(), 0);

  // The validator is back at the next start: the purchase comes again and is granted.
  layer->SetValidatorMode(ReceiptValidator::Mode::Check);
  Start();
  EXPECT_EQ(shop.diamonds, 100);
  EXPECT_EQ(store->CompletedCount(), 1);
}

TEST_F(PurchaseLayer, AStoreWithoutAValidatorGrantsNothingAndKeepsThePurchase) {
  Start(StoreKind::Other);
  ASSERT_EQ(layer->validator(), nullptr);
  Buy(StoreOutcome::Ok, kSmall);
  EXPECT_EQ(shop.diamonds, 0);
  EXPECT_EQ(shop.heard.back(), "fail diamonds.small");
  EXPECT_EQ(store->Ledger().size(), 1u);
}

// The signing key is shipped content, not code: without it no receipt can be checked, and a
// validator comparing against an empty key would pass any forgery.
TEST_F(PurchaseLayer, WithoutItsShippedSigningKeyNoValidatorIsMadeAndPurchasesWait) {
  const std::filesystem::path root = engine::Resources::Root();
  lapyard::test::TempDir empty;
  engine::Resources::SetRoot(empty.Path());
  Start();
  engine::Resources::SetRoot(root);
  EXPECT_TRUE(store->VerificationKey().empty());
  EXPECT_EQ(layer->validator(), nullptr);
  Buy(StoreOutcome::Ok, kSmall);
  EXPECT_EQ(shop.diamonds, 0);
  EXPECT_EQ(store->Ledger().size(), 1u);

  Start();  // the content is back: the purchase comes again and is granted
  EXPECT_FALSE(store->VerificationKey().empty());
  EXPECT_EQ(shop.diamonds, 100);
}

TEST_F(PurchaseLayer, ARejectedReceiptIsCompletedWithoutAGrantAndFails) {
  layer->SetValidatorMode(ReceiptValidator::Mode::Reject);
  Buy(StoreOutcome::Ok, kSmall);
  EXPECT_EQ(shop.diamonds, 0);
  EXPECT_EQ(shop.heard.back(), "fail diamonds.small");
  EXPECT_EQ(Events("UserPurchaseError"), 1);
  EXPECT_EQ(Events("UserPurchase"), 0);
  EXPECT_TRUE(store->Ledger().empty());
}

// A receipt, however well signed, must be this transaction's: another product's or another
// order's is rejected, and one that does not decode is kept for another try.
TEST_F(PurchaseLayer, AReceiptMustNameThisTransactionsProductAndOrder) {
  StoreTransaction cheap{"t1", "order-1", kSmall, kStartMs, 1, false, ""};
  cheap.receipt = MakeReceipt(StoreKind::GooglePlay, cheap, store->VerificationKey());
  struct Case {
    const char* name;
    StoreTransaction tx;
    const char* heard;
  };
  StoreTransaction otherProduct = cheap;
  otherProduct.productId = kPlus;
  StoreTransaction otherOrder = cheap;
  otherOrder.orderId = "order-2";
  StoreTransaction forged = cheap;
  forged.receipt = MakeReceipt(StoreKind::GooglePlay, cheap, "another key");
  StoreTransaction garbled = cheap;
  garbled.receipt = "{\"Payload\":\"not json";
  for (const Case& c : {Case{"other product", otherProduct, "fail removeads.plus"},
                        Case{"other order", otherOrder, "fail diamonds.small"},
                        Case{"forged", forged, "fail diamonds.small"},
                        Case{"garbled", garbled, "fail diamonds.small"}}) {
    shop.heard.clear();
    layer->OnPurchase(c.tx);
    EXPECT_EQ(shop.heard, (std::vector<std::string>{c.heard})) << c.name;
    EXPECT_TRUE(shop.rewards.empty()) << c.name;
    EXPECT_EQ(shop.diamonds, 0) << c.name;
  }
  layer->OnPurchase(cheap);
  EXPECT_EQ(shop.diamonds, 100);
}

TEST_F(PurchaseLayer, AProductWithoutAGrantFailsAndIsNeverReportedAsSuccess) {
  shop.heard.clear();
  Buy(StoreOutcome::Ok, "odd.thing");
  EXPECT_EQ(shop.heard, (std::vector<std::string>{"fail odd.thing"}));
  EXPECT_EQ(Events("business"), 0);
  EXPECT_EQ(store->Ledger().size(), 1u);

  // A product the store sells but the game does not know.
  StoreTransaction legacy{"t9", "order-9", "legacy.pack", kStartMs, 1, false, ""};
  legacy.receipt = MakeReceipt(StoreKind::GooglePlay, legacy, store->VerificationKey());
  shop.heard.clear();
  layer->OnPurchase(legacy);
  EXPECT_EQ(shop.heard, (std::vector<std::string>{"fail legacy.pack"}));
}

// The game dies after granting and saving but before the store hears the purchase is
// complete: the next start gets it again and grants nothing more.
TEST_F(PurchaseLayer, APurchaseNotCompletedBeforeADeathIsGrantedOnceOverRestarts) {
  Buy(StoreOutcome::CrashBeforeComplete, kSmall);
  EXPECT_EQ(shop.diamonds, 100);
  ASSERT_EQ(store->Ledger().size(), 1u);
  const int given = shop.diamonds;
  for (int run = 0; run < 2; ++run) {
    Start();
    EXPECT_EQ(shop.diamonds + given, 100) << "run " << run;
  }
  EXPECT_TRUE(store->Ledger().empty());
  EXPECT_EQ(layer->GrantedIds().size(), 1u);
}

TEST_F(PurchaseLayer, APendingPurchaseIsGrantedWhenApprovedEvenAfterARestart) {
  shop.heard.clear();
  Buy(StoreOutcome::Pending, kSmall);
  EXPECT_EQ(shop.heard, (std::vector<std::string>{"pending diamonds.small"}));
  EXPECT_EQ(shop.diamonds, 0);
  Start();
  EXPECT_EQ(shop.diamonds, 0);
  EXPECT_EQ(store->ApprovePending(true), 1);
  Wait();
  EXPECT_EQ(shop.diamonds, 100);
  EXPECT_EQ(shop.heard.back(), "success diamonds.small x1");
}

TEST_F(PurchaseLayer, ADeclinedPendingPurchaseFails) {
  Buy(StoreOutcome::Pending, kSmall);
  EXPECT_EQ(store->ApprovePending(false), 1);
  Wait();
  EXPECT_EQ(shop.heard.back(), "fail diamonds.small");
  EXPECT_TRUE(store->Ledger().empty());
}

TEST_F(PurchaseLayer, TheConfirmDialogWaitsForThePlayer) {
  layer->Purchase(kSmall);
  Wait(5);
  ASSERT_TRUE(store->dialog().open);
  EXPECT_EQ(store->dialog().productId, kSmall);
  layer->Purchase(kPlus);  // a second purchase while the dialog is up
  Wait();
  EXPECT_EQ(shop.heard.back(), "fail removeads.plus");
  ASSERT_TRUE(store->Confirm(false));
  Wait();
  EXPECT_EQ(shop.heard.back(), "fail diamonds.small");
  layer->Purchase(kSmall);
  ASSERT_TRUE(store->Confirm(true));
  Wait();
  EXPECT_EQ(shop.diamonds, 100);
  EXPECT_FALSE(store->Confirm(true));
}

// Restoring on a fresh install (the game's keys gone, the store's kept) gives back every
// non-consumable; a time-limited removal left unfinished comes back with its own purchase
// time, and an owned one cannot be bought twice.
TEST_F(PurchaseLayer, RestoreGivesBackEachKindOnceAndWithItsPurchaseTime) {
  Buy(StoreOutcome::Ok, kPlus);
  Buy(StoreOutcome::CrashBeforeComplete, kWeek);
  const std::string weekBought = "RemoveAdsLimit@" + std::to_string(kStartMs / 1000);
  EXPECT_EQ(shop.rewards, (std::vector<std::string>{"RemoveAdsPlus@" + std::to_string(kStartMs / 1000), weekBought}));
  Buy(StoreOutcome::Ok, kPlus);
  EXPECT_EQ(shop.heard.back(), "fail removeads.plus");

  Later(3 * 86400000LL);
  save.DeleteKey(VexaIAPManager::GRANTED_KEY);
  SDKBundle::ClearEvents();
  Start();
  EXPECT_EQ(shop.rewards.size(), 2u);
  EXPECT_EQ(shop.rewards.back(), weekBought);
  EXPECT_EQ(Events("business"), 0);  // older than a day: a restore, not new revenue
  EXPECT_EQ(shop.heard.back(), "restored");

  shop.rewards.clear();
  layer->RestorePurchase();
  Wait();
  EXPECT_TRUE(shop.rewards.empty());
  EXPECT_EQ(shop.heard.back(), "restored");
}

TEST_F(PurchaseLayer, InitialisationFailuresAreLoggedAndRetried) {
  for (StoreInitMode mode : {StoreInitMode::BillingDisabled, StoreInitMode::NoProducts, StoreInitMode::Failed}) {
    store = std::make_unique<SimStore>();
    store->SetInitMode(mode);
    layer = std::make_unique<VexaIAPManager>();
    layer->UseService(store.get());
    layer->SetListener(&shop);
    layer->Init(Products());
    Wait();
    EXPECT_EQ(layer->state(), VexaIAPManager::State::Failed);
    layer->Purchase(kSmall);
    EXPECT_FALSE(store->dialog().open);
    store->SetInitMode(StoreInitMode::Ok);
    layer->Retry();
    Wait();
    EXPECT_TRUE(layer->IsInitialized());
  }
}

TEST_F(PurchaseLayer, AnUnreadableGrantedListIsSetAsideNotTrusted) {
  Buy(StoreOutcome::Ok, kSmall);
  save.SetString(VexaIAPManager::GRANTED_KEY, "[\"GPA");
  Start();
  EXPECT_TRUE(layer->GrantedIds().empty());
  EXPECT_EQ(save.GetString(std::string(VexaIAPManager::GRANTED_KEY) + ".unreadable", ""), "[\"GPA");
}

}  // namespace
}  // namespace lapyard
