#pragma once
// The game's side of the store: hands the shop's products to the purchase layer, relays
// what the layer reports as bus messages (RefreshPurchView, PurchasePending,
// PurchaseSuccess, PurchaseFail, PurchaseRestoreResult) and grants what a purchase gives:
// diamonds, or one of the three remove-ads kinds through the ads door (then RemoveAd).
//
//   IAPManager::Instance().CheckIAPInit();               // the shop opens
//   IAPManager::Instance().Purchase("lapyard.diamonds.small");

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/base/Singleton.h"
#include "economy/PurchInfo.h"
#include "services/VexaIAPManager.h"

namespace lapyard {

// The purchase layer's record of a shop entry. The seven-day removal is always registered
// as a consumable: owned for good, the store would hand it back at every start and the seven
// days would never end.
IAPData MakeIAPData(const PurchInfo& info);

class IAPManager : public Singleton<IAPManager>, public IAPListener {
 public:
  void Init();
  void Clear();
  // The store's own time: its answers arrive here, once a frame.
  void Update();
  // The layer starts again when it is neither up nor starting.
  void CheckIAPInit();
  void Purchase(std::string_view productID);
  void RestorePurchase();
  const IAPData* GetIAPData(std::string_view productID) const;
  const std::vector<IAPData>& GetIAPList() const;

  void OnStateChanged() override;
  void OnPurchasePending(std::string_view productId) override;
  void OnPurchaseSuccess(std::string_view productId, int count) override;
  void OnPurchaseFailed(std::string_view productId) override;
  bool OnReward(const IAPData& data, int count, int64_t purchaseTime) override;
  void OnRestoreResult(bool restored) override;

 private:
  friend class Singleton<IAPManager>;
  IAPManager() = default;
  void InitData();
};

}  // namespace lapyard
