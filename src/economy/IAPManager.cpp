/*
 * Connects the shop's product table to the purchase layer and turns the layer's answers into bus
 * messages and rewards. Init copies the products into the layer's own list and starts it. Calls
 * from the shop go straight down to the layer, and its reports come back through the listener
 * methods. The state lives in the layer, so this class holds no fields of its own.
 */
#include "economy/IAPManager.h"

#include <string>

#include "core/bus/Send.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "economy/CurrencyMgr.h"
#include "economy/PurchMgr.h"
#include "services/VexaAdManager.h"

namespace lapyard {
namespace {

VexaIAPManager& Layer() { return VexaIAPManager::Instance(); }

// The seven-day removal's days.
constexpr double kLimitDays = 7;

}  // namespace

IAPData MakeIAPData(const PurchInfo& info) {
  IAPData d;
  d.id = info.GetProductID();
  d.productType = info.GetProductType();
  d.defaultPrice = info.GetPrice();
  d.desc = info.GetPriceDes();
  // The reward travels as its enum name; OnReward parses it back, so both sides must use the same
  // names.
  d.rewardType = EnumName(info.GetRewardIAPType());
  d.rewardNum = info.GetRewardNum();
  if (info.GetRewardIAPType() == IAPRewardType::RemoveAdsLimit && d.productType != ProductType::Consumable) {
    std::string line = "[Vexa_IAP]";
    line += d.id;
    line += " gives seven days without ads: registered as Consumable, not ";
    line += EnumName(d.productType);
    engine::Log::Warning(line);
    d.productType = ProductType::Consumable;
  }
  return d;
}

void IAPManager::Init() {
  InitData();
  // The listener is in place before the layer starts, so a report made during the start already
  // reaches it.
  Layer().SetListener(this);
  Layer().Init(Layer().List());
}

void IAPManager::InitData() {
  std::vector<IAPData>& list = Layer().List();
  // Emptied first, so that a second Init does not list the products twice.
  list.clear();
  for (const PurchInfo& info : PurchMgr::Instance().PurchInfoList()) {
    // A Restore entry sells nothing and OnReward has no reward for it, so the layer never gets it
    // as a product.
    if (info.GetRewardIAPType() == IAPRewardType::Restore) continue;
    list.push_back(MakeIAPData(info));
  }
}

void IAPManager::Clear() { Layer().SetListener(nullptr); }

void IAPManager::Update() { Layer().service().Tick(engine::Time().unscaledDeltaTime); }

void IAPManager::CheckIAPInit() { Layer().Retry(); }

void IAPManager::Purchase(std::string_view productID) { Layer().Purchase(productID); }

void IAPManager::RestorePurchase() { Layer().RestorePurchase(); }

const IAPData* IAPManager::GetIAPData(std::string_view productID) const { return Layer().Find(productID); }

const std::vector<IAPData>& IAPManager::GetIAPList() const { return Layer().List(); }

void IAPManager::OnStateChanged() { Send::SendMsg(SendType::RefreshPurchView); }

void IAPManager::OnPurchasePending(std::string_view productId) { Send::SendMsg(SendType::PurchasePending, productId); }

// The count is not passed on: the message names only the product.
void IAPManager::OnPurchaseSuccess(std::string_view productId, int) {
  Send::SendMsg(SendType::PurchaseSuccess, productId);
}

void IAPManager::OnPurchaseFailed(std::string_view productId) { Send::SendMsg(SendType::PurchaseFail, productId); }

void IAPManager::OnRestoreResult(bool restored) { Send::SendMsg(SendType::PurchaseRestoreResult, restored); }

// Returns true once the reward is granted and false when there is nothing to give. A reward name
// that does not parse is treated as None, so it ends in the logged error.
bool IAPManager::OnReward(const IAPData& data, int count, int64_t purchaseTime) {
  const std::optional<IAPRewardType> type = ParseEnum<IAPRewardType>(data.rewardType);
  VexaAdManager& ads = VexaAdManager::Instance();
  switch (type.value_or(IAPRewardType::None)) {
    case IAPRewardType::RemoveAds:
      ads.SetOlderRemoveAD(true);
      break;
    case IAPRewardType::RemoveAdsLimit:
      // From the moment it was paid for: a delivery that comes late (a restore, a start
      // after a crash) does not stretch the seven days.
      ads.SetRemoveADLimitDay(true);
      ads.SetLimitFrom(purchaseTime, kLimitDays);
      break;
    case IAPRewardType::RemoveAdsPlus:
      ads.SetRemoveADPlus(true);
      break;
    case IAPRewardType::Diamond: {
      if (data.rewardNum <= 0) {
        engine::Log::Error("[Vexa_IAP]" + data.id + " gives no diamonds");
        return false;
      }
      // Multiplied as a double: 500 diamonds bought 3 times add 1500.
      CurrencyMgr::Instance().AddGold(static_cast<double>(data.rewardNum) * count, GoldType::Diamond);
      return true;
    }
    case IAPRewardType::None:
    case IAPRewardType::Restore: {
      std::string line = "[Vexa_IAP]";
      line += data.id;
      line += " has no reward for '";
      line += data.rewardType;
      line += "'";
      engine::Log::Error(line);
      return false;
    }
  }
  // Only the three remove-ads kinds get here, since the other cases return inside the switch; that
  // is why type surely holds a value.
  Send::SendMsg(SendType::RemoveAd, static_cast<int32_t>(*type));
  return true;
}

}  // namespace lapyard
