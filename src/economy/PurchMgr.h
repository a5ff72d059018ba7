#pragma once
// The shop's entries, one per row of the product table in table order: diamond packs, the
// three remove-ads kinds and the restore entry. A purchase's end, good or bad, refreshes
// the shop.

#include <vector>

#include "core/base/Singleton.h"
#include "core/bus/MsgArgs.h"
#include "economy/PurchInfo.h"

namespace lapyard {

class PurchMgr : public Singleton<PurchMgr> {
 public:
  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }

  const std::vector<PurchInfo>& PurchInfoList() const { return purchInfoList; }
  // The entry with that store id; null for none.
  const PurchInfo* Find(std::string_view productId) const;
  // The entry that restores earlier purchases; null for a table without one.
  const PurchInfo* RestoreEntry() const;

 private:
  friend class Singleton<PurchMgr>;
  PurchMgr() = default;
  void OnPurchaseEnd(const MsgArgs& args);

  std::vector<PurchInfo> purchInfoList;
};

}  // namespace lapyard
