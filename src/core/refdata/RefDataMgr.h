#pragma once
// The nine reference tables, loaded once at start-up before any manager's Init and only
// read afterwards. Rows are reached through their row types:
//
//   const RefRefit* r = RefRefit::GetRef(1002);        // nullptr (logged) when absent
//   for (const RefSpin& s : RefSpin::cacheMap) ...     // file order
//   engine::Routines::Main().Start(RefDataMgr::Instance().Init(), "RefDataMgr.Init");

#include "core/refdata/BaseRefDataMgr.h"
#include "engine/routine/Routine.h"

namespace lapyard {

class RefDataMgr : public BaseRefDataMgr<RefDataMgr> {
 public:
  // Loads the tables one after another, each taking at least one frame.
  engine::Routine Init();
  // The same tables at once, without frames (tools and tests).
  void LoadAllNow();

 private:
  friend class Singleton<RefDataMgr>;
  RefDataMgr() = default;
};

}  // namespace lapyard
