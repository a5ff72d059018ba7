/*
 * Loads the nine reference tables in a fixed order, either spread over frames by Init or in one
 * blocking call by LoadAllNow. Both use the same per-table loader and fill the same cacheMaps, so
 * a new table belongs in both lists.
 */
#include "core/refdata/RefDataMgr.h"

#include "core/refdata/RefFacility.h"
#include "core/refdata/RefLanguage.h"
#include "core/refdata/RefOffline.h"
#include "core/refdata/RefPurch.h"
#include "core/refdata/RefRefit.h"
#include "core/refdata/RefSign.h"
#include "core/refdata/RefSpin.h"
#include "core/refdata/RefTeach.h"
#include "core/refdata/RefUnits.h"
#include "engine/base/Log.h"

namespace lapyard {

engine::Routine RefDataMgr::Init() {
  engine::Log::Info("RefDataMgr Init Start!!!");
  // Each await ends only after a frame has passed and `pendings` is back to zero, so a table is
  // stored before the next one starts.
  co_await Co_LoadGeneric(RefSign::cacheMap);
  co_await Co_LoadGeneric(RefRefit::cacheMap);
  co_await Co_LoadGeneric(RefTeach::cacheMap);
  co_await Co_LoadGeneric(RefUnits::cacheMap);
  co_await Co_LoadGeneric(RefOffline::cacheMap);
  co_await Co_LoadGeneric(RefLanguage::cacheMap);
  co_await Co_LoadGeneric(RefSpin::cacheMap);
  co_await Co_LoadGeneric(RefPurch::cacheMap);
  co_await Co_LoadGeneric(RefFacility::cacheMap);
  engine::Log::Info("RefDataMgr Init End!!!");
}

// Needs no running routine: the loading work is finished when the call returns.
void RefDataMgr::LoadAllNow() {
  engine::Log::Info("RefDataMgr Init Start!!!");
  LoadGenericNow(RefSign::cacheMap);
  LoadGenericNow(RefRefit::cacheMap);
  LoadGenericNow(RefTeach::cacheMap);
  LoadGenericNow(RefUnits::cacheMap);
  LoadGenericNow(RefOffline::cacheMap);
  LoadGenericNow(RefLanguage::cacheMap);
  LoadGenericNow(RefSpin::cacheMap);
  LoadGenericNow(RefPurch::cacheMap);
  LoadGenericNow(RefFacility::cacheMap);
  engine::Log::Info("RefDataMgr Init End!!!");
}

}  // namespace lapyard
