// What each answer of the store gives in a whole game: the grant, and the messages the shop
// and the panels hear, from a script as a player's purchase goes.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "economy/CurrencyMgr.h"
#include "economy/IAPManager.h"
#include "services/VexaAdManager.h"
#include "support/GameHarness.h"
#include "support/ScriptRun.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::Recorder;
using testing::RunConsole;

struct Outcome {
  const char* name;
  const char* script;  // after the store is up
  double diamonds;
  bool plus;
  // The store's first restore, right after the start, answers before any purchase.
  std::vector<std::string> heard = {"msg PurchaseRestoreResult"};
};

void PrintTo(const Outcome& o, std::ostream* os) { *os << o.name; }

class StoreOutcome : public ::testing::TestWithParam<Outcome> {};

TEST_P(StoreOutcome, GrantsAndTellsAsTheStoreAnswers) {
  const Outcome& o = GetParam();
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  Recorder rec;
  rec.Hear({SendType::PurchasePending, SendType::PurchaseSuccess, SendType::PurchaseFail, SendType::RemoveAd,
            SendType::PurchaseRestoreResult});
  const testing::ScriptRun run = RunConsole(h, std::string("advance 1\n") + o.script);
  ASSERT_EQ(run.code, 0) << run.Failures();
  // The store's first restore, right after the start, answers before any purchase.
  std::vector<std::string> heard = {"msg PurchaseRestoreResult"};
  for (const std::string& m : o.heard) heard.push_back("msg " + m);
  EXPECT_EQ(rec.With("msg "), heard);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), o.diamonds);
  EXPECT_EQ(VexaAdManager::Instance().IsRemoveADPlus(), o.plus);
}

const Outcome kOutcomes[] = {
    {"ok", "store ok\nbuy product lapyard.diamonds.small\nadvance 1\n", 100, false, {"PurchaseSuccess"}},
    {"quantity", "store ok 3\nbuy product lapyard.diamonds.small\nadvance 1\n", 300, false, {"PurchaseSuccess"}},
    {"cancel", "store cancel\nbuy product lapyard.diamonds.small\nadvance 1\n", 0, false, {"PurchaseFail"}},
    {"declined", "store fail\nbuy product lapyard.diamonds.small\nadvance 1\n", 0, false, {"PurchaseFail"}},
    {"network", "store fail network\nbuy product lapyard.diamonds.small\nadvance 1\n", 0, false, {"PurchaseFail"}},
    {"pending then ok", "store pending\nbuy product lapyard.diamonds.small\nadvance 1\nstore approve\nadvance 1\n",
     100, false, {"PurchasePending", "PurchaseSuccess"}},
    {"plus", "store ok\nbuy product lapyard.removeads.plus\nadvance 1\n", 0, true, {"RemoveAd", "PurchaseSuccess"}},
    {"rejected", "store validator reject\nstore ok\nbuy product lapyard.diamonds.small\nadvance 1\n", 0, false,
     {"PurchaseFail"}},
    // A validator that cannot be reached: the purchase waits with the store, and the next
    // restore grants it.
    {"validator down, then restore",
     "store validator throw\nstore ok\nbuy product lapyard.diamonds.small\nadvance 1\n"
     "expect diamond 0\nstore validator check\nrestore\nadvance 1\n",
     100, false, {"PurchaseFail", "PurchaseSuccess", "PurchaseRestoreResult"}},
};

INSTANTIATE_TEST_SUITE_P(Shop, StoreOutcome, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

}  // namespace
}  // namespace lapyard

namespace lapyard {
namespace {

// What a delivered product grants, by its reward kind's name: a name that does not parse,
// or a pack without diamonds, grants nothing and says so (the purchase then fails).
TEST(ShopGrants, EachRewardKindGrantsAsNamedAndNothingElseCounts) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  IAPManager& shop = IAPManager::Instance();
  VexaAdManager& ads = VexaAdManager::Instance();
  const int64_t paidAt = 1766000000;  // some days before the harness's clock
  EXPECT_FALSE(shop.OnReward({"x", ProductType::Consumable, 1, "", "Sparkles", 5, ""}, 1, paidAt));
  EXPECT_FALSE(shop.OnReward({"x", ProductType::Consumable, 1, "", "Restore", 5, ""}, 1, paidAt));
  EXPECT_FALSE(shop.OnReward({"x", ProductType::Consumable, 1, "", "Diamond", 0, ""}, 1, paidAt));
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);
  EXPECT_TRUE(shop.OnReward({"x", ProductType::Consumable, 1, "", "Diamond", 100, ""}, 2, paidAt));
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 200);

  EXPECT_TRUE(shop.OnReward({"x", ProductType::NonConsumable, 1, "", "RemoveAds", 0, ""}, 1, paidAt));
  EXPECT_TRUE(ads.IsOlderRemoveAD());
  EXPECT_FALSE(ads.IsRemoveAllAD());
  // The seven days run from the payment, however late the delivery.
  EXPECT_TRUE(shop.OnReward({"x", ProductType::Consumable, 1, "", "RemoveAdsLimit", 0, ""}, 1, paidAt));
  EXPECT_EQ(ads.LastRemoveADTime(), paidAt);
  EXPECT_EQ(ads.RemoveADTime(), paidAt + 7 * 86400);
  EXPECT_TRUE(shop.OnReward({"x", ProductType::NonConsumable, 1, "", "RemoveAdsPlus", 0, ""}, 1, paidAt));
  EXPECT_TRUE(ads.IsRemoveADPlus());
}

TEST(ShopGrants, TheSevenDayRemovalIsAlwaysAConsumable) {
  struct Case {
    IAPRewardType reward;
    ProductType declared, registered;
  };
  for (const Case& c : {Case{IAPRewardType::RemoveAdsLimit, ProductType::NonConsumable, ProductType::Consumable},
                        Case{IAPRewardType::RemoveAdsLimit, ProductType::Subscription, ProductType::Consumable},
                        Case{IAPRewardType::RemoveAdsPlus, ProductType::NonConsumable, ProductType::NonConsumable},
                        Case{IAPRewardType::Diamond, ProductType::Consumable, ProductType::Consumable}}) {
    RefPurch row;
    row.IAPRewardType = c.reward;
    row.ProductType = c.declared;
    row.ProductAndroidID = "p";
    row.Price = 1.99f;
    const IAPData d = MakeIAPData(PurchInfo(row));
    EXPECT_EQ(d.productType, c.registered) << EnumName(c.reward) << " " << EnumName(c.declared);
    EXPECT_EQ(d.rewardType, EnumName(c.reward));
    EXPECT_EQ(d.desc, "$1.99");
  }
}

}  // namespace
}  // namespace lapyard
