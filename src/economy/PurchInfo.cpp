/*
 * Builds one product row's shop texts and starts its purchase; the row's reward type decides
 * between the restore path and a normal buy.
 */
#include "economy/PurchInfo.h"

#include <charconv>

#include "core/refdata/RefLanguage.h"
#include "economy/IAPManager.h"
#include "economy/ScreenLinks.h"

namespace lapyard {

std::string PurchInfo::GetPriceDes() const {
  if (GetRewardIAPType() == IAPRewardType::Restore) return RefLanguage::GetValue("Restore");
  char buf[32];
  // to_chars adds no terminating zero, so r.ptr marks the end to append; it gives the shortest
  // digits, "0.99" for 0.99f.
  const auto r = std::to_chars(buf, buf + sizeof buf, GetPrice());
  std::string out = "$";
  out.append(buf, r.ptr);
  return out;
}

std::string PurchInfo::GetDisPlay() const { return RefLanguage::GetValue(refPurch->Display); }

void PurchInfo::TryBuy() const {
  if (GetRewardIAPType() == IAPRewardType::Restore) {
    ScreenLinks::Get().OpenRestoreTip();
    IAPManager::Instance().RestorePurchase();
    return;
  }
  IAPManager::Instance().Purchase(GetProductID());
}

}  // namespace lapyard
