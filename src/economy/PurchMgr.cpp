/*
 * Turns the product table into the shop's list of entries and looks entries up by walking that
 * list. Both purchase outcomes reach one handler over the message bus, and it posts the message
 * that refreshes the shop view.
 */
#include "economy/PurchMgr.h"

#include "core/bus/Send.h"

namespace lapyard {

void PurchMgr::Init() {
  // Find returns pointers into this list, so a second Init ends those handed out earlier.
  purchInfoList.clear();
  purchInfoList.reserve(RefPurch::cacheMap.size());
  for (const RefPurch& row : RefPurch::cacheMap) purchInfoList.emplace_back(row);
  InitMsg();
}

void PurchMgr::InitMsg() {
  Send::RegisterMsg<&PurchMgr::OnPurchaseEnd>(SendType::PurchaseSuccess, this);
  Send::RegisterMsg<&PurchMgr::OnPurchaseEnd>(SendType::PurchaseFail, this);
}

void PurchMgr::ClearMsg() {
  Send::UnregisterMsg<&PurchMgr::OnPurchaseEnd>(SendType::PurchaseSuccess, this);
  Send::UnregisterMsg<&PurchMgr::OnPurchaseEnd>(SendType::PurchaseFail, this);
}

const PurchInfo* PurchMgr::Find(std::string_view productId) const {
  for (const PurchInfo& p : purchInfoList) {
    if (p.GetProductID() == productId) return &p;
  }
  return nullptr;
}

const PurchInfo* PurchMgr::RestoreEntry() const {
  for (const PurchInfo& p : purchInfoList) {
    if (p.GetRewardIAPType() == IAPRewardType::Restore) return &p;
  }
  return nullptr;
}

void PurchMgr::OnPurchaseEnd(const MsgArgs&) { Send::SendMsg(SendType::RefreshPurchView); }

}  // namespace lapyard
