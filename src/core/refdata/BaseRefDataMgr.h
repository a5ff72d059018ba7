#pragma once
// Loading of one reference table into its row type's cacheMap, as a timed routine: the
// table is read and stored at once, then the routine waits at least one frame and until
// every table started has been stored. `pendings` counts tables started and not yet
// stored; it is brought back down on every path, so a missing or broken table can never
// keep loading waiting.

#include <exception>
#include <string>

#include "core/refdata/D2TableMgr.h"
#include "core/refdata/LocalAssetMgr.h"
#include "core/refdata/RefTable.h"
#include "core/base/Singleton.h"
#include "engine/base/Log.h"
#include "engine/routine/Routine.h"

namespace lapyard {

template <class T>
class BaseRefDataMgr : public Singleton<T> {
 public:
  inline static int pendings = 0;

  // Reads "refdata/" + the table's file name and stores its rows now.
  template <class TKey, class TValue>
  static void LoadGenericNow(RefTable<TKey, TValue>& _table);

  template <class TKey, class TValue>
  static engine::Routine Co_LoadGeneric(RefTable<TKey, TValue>& _table);
};

template <class T>
template <class TKey, class TValue>
void BaseRefDataMgr<T>::LoadGenericNow(RefTable<TKey, TValue>& _table) {
  pendings += 1;
  bool stored = false;
  try {
    LocalAssetMgr::Load_RefData(TableFileName(TValue::kName), [&](const TextAsset* asset) {
      const ParsedTable parsed = D2TableMgr::LoadTable(asset, 2, 3);
      if (D2TableMgr::LoadByTable(_table, parsed)) {
        pendings -= 1;
        stored = true;
      }
    });
  } catch (const std::exception& e) {
    engine::Log::Error("RefDataMgr: loading " + TableFileName(TValue::kName) + " failed: " + e.what());
  }
  if (!stored) pendings -= 1;
}

template <class T>
template <class TKey, class TValue>
engine::Routine BaseRefDataMgr<T>::Co_LoadGeneric(RefTable<TKey, TValue>& _table) {
  LoadGenericNow(_table);
  do {
    co_await engine::NextFrame{};
  } while (pendings > 0);
}

}  // namespace lapyard
